# form reader fuzz target: the text parser, no widgets
add_executable(fuzz_form ${CMAKE_CURRENT_LIST_DIR}/fuzz_form.cpp)
target_link_libraries(fuzz_form PRIVATE vcl)
target_link_options(fuzz_form PRIVATE -fsanitize=fuzzer)
