# rovindel_library(<name> DEPS <targets...>)
# Builds every .cpp of the calling folder into one static library named
# rovindel_<name>, with the source root on the include path. A folder that
# holds only headers gives an interface library.
function(rovindel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(rovindel_${name} STATIC ${sources})
    target_include_directories(rovindel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(rovindel_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(rovindel_${name} INTERFACE)
    target_include_directories(rovindel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(rovindel_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# rovindel_test(<name> DEPS <targets...>)
# One GoogleTest program per library, built from every .cpp of the calling
# folder of tests/ together with the shared fixtures of tests/support.
function(rovindel_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  # A test that hangs fails at its timeout instead of stalling the run.
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ROVINDEL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" TIMEOUT 120)
endfunction()
