# Graphics and JPEG tests. They run in data/graphics, so relative picture paths resolve there.
add_executable(test_graphics
  ${CMAKE_CURRENT_LIST_DIR}/test_graphics_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_graphics_bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_jpeg.cpp)
target_link_libraries(test_graphics PRIVATE vcl GTest::gtest JPEG::JPEG)
gtest_discover_tests(test_graphics
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/data/graphics
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
