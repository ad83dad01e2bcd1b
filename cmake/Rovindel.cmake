# rovindel_separate_units(<files...>)
# Builds each named file of the calling folder as a unit of its own rather
# than in a batch with others: for a file whose file-local names would clash
# with those of another file of its target.
function(rovindel_separate_units)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${file} does not exist")
    endif()
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# rovindel_library(<name> DEPS <targets...> [SEPARATE <files...>])
# Builds every .cpp of the calling folder into one static library named
# rovindel_<name>, several files to a unit (CMAKE_UNITY_BUILD); a file named
# under SEPARATE, whose file-local names clash with another's, is a unit of
# its own. A folder that holds only headers gives an interface
# library. The library's include path is a folder of its own in the build
# tree that links only its own source folder and those of the libraries it
# links, directly or through others, so a header of a library above it, or
# of one beside it that it does not link, fails to compile.
function(rovindel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SEPARATE;SHARDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  rovindel_separate_units(${ARG_SEPARATE})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(folders ${folder})
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      get_target_property(dep_folders ${dep} ROVINDEL_FOLDERS)
      if(dep_folders)
        list(APPEND folders ${dep_folders})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_dir})
  foreach(linked IN LISTS folders)
    get_filename_component(parent ${include_dir}/${linked} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${linked} ${include_dir}/${linked} SYMBOLIC)
  endforeach()
  if(sources)
    add_library(rovindel_${name} STATIC ${sources})
    target_include_directories(rovindel_${name} PUBLIC ${include_dir})
    target_link_libraries(rovindel_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(rovindel_${name} INTERFACE)
    target_include_directories(rovindel_${name} INTERFACE ${include_dir})
    target_link_libraries(rovindel_${name} INTERFACE ${ARG_DEPS})
  endif()
  set_target_properties(rovindel_${name} PROPERTIES ROVINDEL_FOLDERS "${folders}")
endfunction()

# rovindel_test(<name> DEPS <targets...> [SEPARATE <files...>])
# One GoogleTest program per library, built from every .cpp of the calling
# folder of tests/ together with the shared fixtures of tests/support,
# several files to a unit as the libraries are (SEPARATE likewise). It links
# its library and the layers its cases drive, named in DEPS, and nothing
# else.
# A program that links the CAD layer (its cases load the geometry kernel and
# build solids) is one ctest test a test suite, each suite in one process,
# so a solid its suite or the program builds once serves every case; any
# other program is one ctest test a case, each in a process of its own.
# SHARDS names suites of such a program, each followed by a count, that are
# too long for one test: each becomes that many tests, each running its
# share of the suite's cases (GoogleTest's shards), so that no test needs
# minutes. The limits each test runs within allow for a machine loaded
# several times over.
# In the sanitized build only the programs of ROVINDEL_SANITIZED_TESTS are
# built by default, and listed in test_programs.txt: the others add nothing
# the sanitizers look for that those programs and the fuzz replays do not
# cover.
function(rovindel_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SEPARATE;SHARDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  rovindel_separate_units(${ARG_SEPARATE})
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(exclude "")
  if(ROVINDEL_SANITIZE AND NOT folder IN_LIST ROVINDEL_SANITIZED_TESTS)
    set(exclude EXCLUDE_FROM_ALL)
  else()
    set_property(GLOBAL APPEND PROPERTY ROVINDEL_TEST_PROGRAMS ${name}_tests)
  endif()
  add_executable(${name}_tests ${exclude} ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Only the layers the program names, so a call that points the wrong way
  # fails to link here as it does in the libraries.
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  # The cases' own code is not what a designer runs: fully optimised it takes
  # up to twice the compile time, and the runs spend theirs in the libraries.
  target_compile_options(${name}_tests PRIVATE $<$<CONFIG:Release>:-O1>)
  set(loads_kernel FALSE)
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      get_target_property(dep_folders ${dep} ROVINDEL_FOLDERS)
      if("platform/cad" IN_LIST dep_folders)
        set(loads_kernel TRUE)
      endif()
    endif()
  endforeach()
  set(test_data "${PROJECT_SOURCE_DIR}/tests/data")
  # A test that hangs fails at its timeout instead of stalling the run. The
  # label lets a run leave the test programs' cases to a run of the programs
  # themselves.
  if(loads_kernel)
    set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    # Suite and count pairs, as suite=count joined by commas.
    set(shards "")
    list(LENGTH ARG_SHARDS count)
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET ARG_SHARDS ${i} suite)
        list(GET ARG_SHARDS ${j} parts)
        list(APPEND shards "${suite}=${parts}")
      endforeach()
    endif()
    string(REPLACE ";" "," shards "${shards}")
    add_custom_command(TARGET ${name}_tests POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}_tests> -DOUT=${suites}
              -DTIMEOUT=1800 -DTEST_DATA=${test_data} "-DSHARDS=${shards}"
              -P ${PROJECT_SOURCE_DIR}/cmake/RovindelSuites.cmake
      BYPRODUCTS ${suites} VERBATIM)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
    file(WRITE ${include_file}
      "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\n"
      "else()\n  add_test(${name}_tests_NOT_BUILT ${name}_tests_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 600
      PROPERTIES ENVIRONMENT "ROVINDEL_TEST_DATA=${test_data}" TIMEOUT 600 LABELS unit)
  endif()
endfunction()
