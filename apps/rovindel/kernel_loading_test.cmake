# The geometry kernel is loaded when a command first needs a solid, and only
# then: the dynamic loader names every library it loads (LD_DEBUG=libs).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(kernel "libTK|librovindel_cad_kernel")
set(ENV{ROVINDEL_SETTINGS} ${OUT}/settings.ini)

function(run_logged name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

run_logged(help ${ROVINDEL} --help)
if(NOT help_status EQUAL 0 OR help_err MATCHES "${kernel}")
  message(FATAL_ERROR "rovindel --help exited with '${help_status}' or loaded the kernel:\n${help_err}")
endif()

# A tooth count the page refuses: the design check answers before any solid.
file(READ ${DESIGN} design)
string(REPLACE "\"Gear Number of Teeth\", 36" "\"Gear Number of Teeth\", 7" refused "${design}")
file(WRITE ${OUT}/refused.rvd "${refused}")
run_logged(refused ${ROVINDEL} build ${OUT}/refused.rvd --out ${OUT}/refused)
if(NOT refused_status EQUAL 1 OR NOT refused_err MATCHES "Invalid number of teeth entered"
   OR refused_err MATCHES "${kernel}")
  message(FATAL_ERROR "the refused design exited with '${refused_status}' or loaded the kernel:\n${refused_err}")
endif()

run_logged(built ${ROVINDEL} build ${DESIGN} --out ${OUT}/built)
if(NOT built_status EQUAL 0 OR NOT built_err MATCHES "librovindel_cad_kernel")
  message(FATAL_ERROR "the build exited with '${built_status}' or loaded no kernel module:\n${built_err}")
endif()
# Its STEP file is printed from the solid: the translator's libraries, a
# third of the kernel's, are left unloaded.
if(built_err MATCHES "libTKSTEP|librovindel_cad_step")
  message(FATAL_ERROR "the build of one part loaded the STEP translator:\n${built_err}")
endif()
# So is an assembly's, placing the solids of its parts.
run_logged(assembled ${ROVINDEL} build ${ASSEMBLY_DESIGN} --assembly --out ${OUT}/assembled)
if(NOT assembled_status EQUAL 0 OR assembled_err MATCHES "libTKSTEP|librovindel_cad_step")
  message(FATAL_ERROR "the worm set's build with its assembly exited with '${assembled_status}' or loaded the STEP "
                      "translator:\n${assembled_err}")
endif()

# A copy of the program beside a module that is no module: the first place
# it looks is beside itself, and a module found there that cannot be loaded
# is named, not passed over.
file(MAKE_DIRECTORY ${OUT}/alone)
file(COPY ${ROVINDEL} DESTINATION ${OUT}/alone)
get_filename_component(program ${ROVINDEL} NAME)
file(WRITE ${OUT}/alone/librovindel_cad_kernel.so "")
execute_process(COMMAND ${OUT}/alone/${program} build ${DESIGN} --out ${OUT}/alone/part
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
if(NOT status EQUAL 1 OR NOT err MATCHES "The geometry kernel cannot be loaded: .*librovindel_cad_kernel.so")
  message(FATAL_ERROR "beside a broken module the build exited with '${status}':\n${err}")
endif()
if(EXISTS ${OUT}/alone/part/spur_gear.step)
  message(FATAL_ERROR "beside a broken module the build still wrote its solid")
endif()
