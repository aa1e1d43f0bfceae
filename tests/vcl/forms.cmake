# Tests of the forms half of the layer: reader, application, forms, controls.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../support ${CMAKE_CURRENT_BINARY_DIR}/support)

add_executable(test_vcl_forms
  ${CMAKE_CURRENT_LIST_DIR}/test_form_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_form_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_form_parser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_form_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_controls.cpp)
qt_add_resources(test_vcl_forms test_forms_data
  PREFIX /forms
  BASE ${CMAKE_CURRENT_LIST_DIR}/data/forms
  FILES ${CMAKE_CURRENT_LIST_DIR}/data/forms/TestForm.dfm)
target_link_libraries(test_vcl_forms PRIVATE vcl vcl_test_main Qt6::Test GTest::gtest)
gtest_discover_tests(test_vcl_forms DISCOVERY_TIMEOUT 30 PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
