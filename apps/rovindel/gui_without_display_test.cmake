# Runs `rovindel gui` where no display can be opened: exit status 2 and one
# line on standard error that matches EXPECT (the missing display named).
execute_process(COMMAND ${ROVINDEL} gui RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "rovindel gui without a display exited with '${status}', not 2\nstdout: ${out}\nstderr: ${err}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected one line matching '${EXPECT}', got:\n${err}")
endif()
