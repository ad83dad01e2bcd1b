# Run after a test program links (cmake -P): lists the program's test suites
# and writes OUT, a ctest file with one test a suite that runs the suite's
# cases in one process, so what a suite builds once serves all its cases.
# A suite SHARDS names (suite=count, joined by commas) is that many tests
# instead, "Suite k/n" running the k-th of n shares of its cases.
# Takes PROGRAM, OUT, TIMEOUT, TEST_DATA and SHARDS.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 600)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
# A suite's line starts in the first column ("Suite." or, typed or with
# parameters, "Prefix/Suite/0.  # TypeParam = ..."); its cases are indented.
# A parameter's text may hold a semicolon, which would split CMake's list.
string(REPLACE ";" "," listing "${listing}")
string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" lines "${listing}")
string(REPLACE "," ";" shards "${SHARDS}")
set(content "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\n?([^ .\n]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(parts 1)
    foreach(shard IN LISTS shards)
      if(shard MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
        set(parts ${CMAKE_MATCH_2})
      endif()
    endforeach()
    foreach(k RANGE 1 ${parts})
      set(test "${suite}")
      set(environment "ROVINDEL_TEST_DATA=${TEST_DATA}")
      if(parts GREATER 1)
        set(test "${suite} ${k}/${parts}")
        math(EXPR index "${k} - 1")
        string(APPEND environment ";GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${index}")
      endif()
      string(APPEND content
        "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES TIMEOUT ${TIMEOUT} LABELS unit "
        "ENVIRONMENT [==[${environment}]==])\n")
    endforeach()
    list(REMOVE_ITEM shards "${suite}=${parts}")
  endif()
endforeach()
# A suite named to be shared out that the program lacks is a mistake of the
# list, not a suite that passes.
foreach(shard IN LISTS shards)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} has no test suite ${shard}, which SHARDS names")
endforeach()
file(WRITE "${OUT}" "${content}")
