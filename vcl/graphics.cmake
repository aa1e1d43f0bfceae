# Graphics (colours, fonts, canvas, bitmaps with the .bmp decoder) and the JPEG picture.
target_sources(vcl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Graphics.h
  ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Jpeg.h
  ${CMAKE_CURRENT_LIST_DIR}/Jpeg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegDecode.h
  ${CMAKE_CURRENT_LIST_DIR}/JpegDecode.cpp)
