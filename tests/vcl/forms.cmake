# forms tests
