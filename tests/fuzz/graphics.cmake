# bitmap and jpeg fuzz targets
