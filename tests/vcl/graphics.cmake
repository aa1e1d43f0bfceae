# graphics tests
