# One helper per kind of test, so every test target gets the same flags and wiring.
find_package(GTest REQUIRED)
find_package(Qt6 COMPONENTS Test)

# valdrin_gtest(NAME sources... LIBS libs...)
function(valdrin_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main valdrin_flags)
  # Shared test helpers are included from the tests' root ("support/...").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# valdrin_qtest(NAME sources... LIBS libs...): a Qt Test program, run offscreen.
function(valdrin_qtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test valdrin_flags)
  # Shared test fixtures are included from the tests' root ("ui/main/...").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
