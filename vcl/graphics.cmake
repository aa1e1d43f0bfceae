# graphics sources: target_sources(vcl PRIVATE ...)
