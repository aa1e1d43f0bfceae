# Bitmap and JPEG decoder fuzz targets.
foreach(name bitmap jpeg)
  add_executable(fuzz_${name} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE vcl)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
