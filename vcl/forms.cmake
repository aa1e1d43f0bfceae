# forms sources: target_sources(vcl PRIVATE ...)
