# Run after a test program links (cmake -P): lists the program's test suites
# and writes OUT, a ctest file with one test a suite that runs the suite's
# cases in one process, so what a suite builds once serves all its cases.
# Takes PROGRAM, OUT, TIMEOUT and TEST_DATA.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
# A suite's line starts in the first column ("Suite." or, typed or with
# parameters, "Prefix/Suite/0.  # TypeParam = ..."); its cases are indented.
# A parameter's text may hold a semicolon, which would split CMake's list.
string(REPLACE ";" "," listing "${listing}")
string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\n?([^ .\n]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT} LABELS unit "
      "ENVIRONMENT [==[ROVINDEL_TEST_DATA=${TEST_DATA}]==])\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${content}")
