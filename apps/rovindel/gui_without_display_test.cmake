# Runs `rovindel gui` where no display can be opened: exit status 2 and one
# line on standard error that matches EXPECT (the missing display named).
# With FREE_DISPLAY, DISPLAY names an X display no server holds, whatever
# servers run on the machine: neither its socket nor its lock file is there,
# nor a server's socket of that name out of the file system; "DISPLAY" in
# EXPECT stands for it.
if(FREE_DISPLAY)
  set(sockets "")
  if(EXISTS /proc/net/unix)
    file(READ /proc/net/unix sockets)
  endif()
  set(free "")
  foreach(n RANGE 77 999)
    string(FIND "${sockets}" "/tmp/.X11-unix/X${n}\n" held)
    if(NOT EXISTS "/tmp/.X11-unix/X${n}" AND NOT EXISTS "/tmp/.X${n}-lock" AND held EQUAL -1)
      set(free ":${n}")
      break()
    endif()
  endforeach()
  if(free STREQUAL "")
    message(FATAL_ERROR "every X display from :77 to :999 is held")
  endif()
  set(ENV{DISPLAY} "${free}")
  string(REPLACE "DISPLAY" "${free}" EXPECT "${EXPECT}")
endif()
execute_process(COMMAND ${ROVINDEL} gui RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "rovindel gui without a display exited with '${status}', not 2\nstdout: ${out}\nstderr: ${err}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected one line matching '${EXPECT}', got:\n${err}")
endif()
