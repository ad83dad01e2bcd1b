# Runs `rovindel build --stl --png` on one design file and checks that it
# printed what its part kind prints and left every part it lists, each with
# its solid (STEP named after the part, binary STL, a PNG picture) and its
# sketches, in the output folder.
# Expects ROVINDEL, DESIGN and OUT; with STEP_SOLIDS (a program that prints
# what a STEP file holds) each STEP file must read back as one valid solid;
# with STL_FAULTS (a program that prints what keeps an STL file from being
# one closed surface) each STL file must be one closed surface.
# With SAVED (a folder) each part's document and solid must be the ones saved
# there; with SAVE as well they are saved there instead.
# With UNWRITABLE a folder stands where the
# part belongs, and the run must say it cannot write the part and end with 1.
get_filename_component(stem "${DESIGN}" NAME_WE)
file(REMOVE_RECURSE "${OUT}")
if(UNWRITABLE)
  file(MAKE_DIRECTORY "${OUT}/${stem}.json")
endif()
execute_process(COMMAND "${ROVINDEL}" build "${DESIGN}" --out "${OUT}" --stl --png
                RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE messages)
if(UNWRITABLE)
  string(FIND "${messages}" "Cannot write ${OUT}/${stem}.json: it is a folder" at)
  if(NOT status EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "a part that cannot be written ended with ${status}:\n${messages}")
  endif()
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rovindel build ${DESIGN} ended with ${status}:\n${messages}")
endif()

# The lines each part kind's printout shows, by the design's "ProductType".
file(STRINGS "${DESIGN}" kind_line REGEX "^\"ProductType\",")
string(REGEX REPLACE "^\"ProductType\",\"?([^\"]*)\"?.*$" "\\1" kind "${kind_line}")
# What each part's document names: the tooth pattern, where the kind has one.
set(expected_part "\"ProductType\"" "Tooth Pattern")
if(kind STREQUAL "Spur/Helical")
  set(expected_lines "Pitch diameter:" "Center distance:")
  # A rack's teeth are a linear pattern of its tooth space, along a bar of
  # its own length and height, with no centre to stand a distance from.
  string(FIND "${printed}" " rack and pinion, gear built" rack)
  if(NOT rack EQUAL -1)
    set(expected_part "\"ProductType\"" "Rack Base, " "\"type\": \"LPattern\"")
    set(expected_lines "Pitch diameter:" "Rack length:" "Rack height:")
  endif()
elseif(kind STREQUAL "Sprockets")
  # A sprocket has no mate, so no centre distance.
  set(expected_lines "Pitch diameter:" "Outside diameter:" "Caliper diameter:" "Largest hub diameter:")
elseif(kind STREQUAL "Bevel Gears")
  # A bevel set's shafts meet at the apex: no centre distance.
  set(expected_lines "Diametral pitch:" "Shaft angle:" "Cone distance:" "Gear pitch angle:" "Pinion outside diameter:"
                     "Gear face angle:")
  file(STRINGS "${DESIGN}" spiral_line REGEX "^\"Spiral\",\"Yes\"")
  if(spiral_line)
    list(APPEND expected_lines "Spiral angle:" "Pinion hand of spiral:" "Gear hand of spiral:")
  endif()
elseif(kind STREQUAL "Belt Pulleys")
  # The grooves are part of the revolved body: no tooth pattern.
  set(expected_lines "Section:" "Pitch diameter:" "Outside diameter:" "Pulley width:")
  set(expected_part "\"ProductType\"" " P.D.")
elseif(kind STREQUAL "Gear Belt")
  set(expected_lines "Belt:" "Number of teeth:" "Pitch diameter:" "Outside diameter:" "Flange outside diameter:"
                     "Tooth width:" "Pulley width:")
  set(expected_part "\"ProductType\"" "Tooth Pattern, ")
elseif(kind STREQUAL "Spline")
  # Both members' diameters, whichever parts the design builds.
  set(expected_lines "Standard:" "Pitch diameter:" "Base diameter:" "Internal major diameter, min:"
                     "External major diameter, max:" "External form diameter:")
elseif(kind STREQUAL "Worm")
  # The set's pitch, threads and hand, the lead and both members' diameters.
  set(expected_lines "Threads:" "Hand:" "Axial pitch:" "Lead:" "Lead angle:" "Worm pitch diameter:"
                     "Worm outside diameter:" "Gear pitch diameter:" "Gear throat diameter:" "Center distance:")
else()
  message(FATAL_ERROR "${DESIGN}: no printout is known for the part kind '${kind}'")
endif()
# The mounting the design asks for, as the part carries it.
foreach(asked "\"MountingStyle\", *[123] ;Mounting:;Bore:;Keyway:" "\"MountingStyle\", *4 ;Mounting:;Taper bushing:"
              "\"HubSide1\",\"Yes\";Hub 1:" "\"SetScrew\",\"Yes\";Set screw:")
  list(POP_FRONT asked pattern)
  file(STRINGS "${DESIGN}" asked_line REGEX "^${pattern}")
  if(asked_line)
    list(APPEND expected_lines ${asked})
  endif()
endforeach()
list(REMOVE_DUPLICATES expected_lines)
foreach(expected ${expected_lines} "Files written:")
  string(FIND "${printed}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks '${expected}':\n${printed}")
  endif()
endforeach()

# Every part the build lists: one named after the design, or one a member.
string(REGEX MATCHALL "[^\n]*\\.json" listed "${printed}")
if(NOT listed)
  message(FATAL_ERROR "the output lists no part:\n${printed}")
endif()
# A spline pair is built as two parts, one a member.
file(STRINGS "${DESIGN}" pair_line REGEX "^\"SplineType\",\"Both\"")
if(pair_line)
  foreach(member external internal)
    string(FIND "${printed}" "${stem}-${member}.json" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the spline pair lacks its ${member} part:\n${printed}")
    endif()
  endforeach()
endif()
# A worm set of both members is built as the worm and its gear.
if(kind STREQUAL "Worm")
  foreach(member worm gear)
    string(FIND "${printed}" "${stem}-${member}.json" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the worm set lacks its ${member} part:\n${printed}")
    endif()
  endforeach()
endif()
foreach(json ${listed})
  string(STRIP "${json}" json)
  get_filename_component(part_name "${json}" NAME_WE)
  if(NOT part_name STREQUAL stem AND NOT part_name MATCHES "^${stem}-")
    message(FATAL_ERROR "the part ${json} is not named after ${stem}")
  endif()
  file(READ "${OUT}/${part_name}.json" part)
  foreach(expected ${expected_part})
    string(FIND "${part}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${OUT}/${part_name}.json lacks ${expected}")
    endif()
  endforeach()
  file(READ "${OUT}/${part_name}.step" step LIMIT 4000)
  foreach(expected "ISO-10303-21" "AUTOMOTIVE_DESIGN" "PRODUCT('${part_name}'")
    string(FIND "${step}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${OUT}/${part_name}.step lacks ${expected}")
    endif()
  endforeach()
  # Read back by the kernel's own reader, the part is one valid solid.
  if(STEP_SOLIDS)
    execute_process(COMMAND "${STEP_SOLIDS}" "${OUT}/${part_name}.step"
                    RESULT_VARIABLE read_status OUTPUT_VARIABLE read_back ERROR_VARIABLE read_messages)
    if(NOT read_status EQUAL 0 OR NOT read_back STREQUAL "1 solid, valid\n")
      message(FATAL_ERROR "${OUT}/${part_name}.step read back as ${read_back}${read_messages}")
    endif()
  endif()
  # The same design builds the same part as the files saved beside the
  # tests: its document byte for byte, but for the "InternalID" each Create
  # draws afresh (a value may round one unit in its last place apart where
  # another processor's mathematics library computed it), and its solid of
  # the same volume and faces.
  if(SAVED)
    file(READ "${OUT}/${part_name}.json" document)
    string(REGEX REPLACE "(\"name\": \"InternalID\",[ \n]*\"type\": 30,[ \n]*\"value\": \")[^\"]*\"" "\\1\""
           document "${document}")
    if(SAVE)
      file(WRITE "${SAVED}/${part_name}.json" "${document}")
      execute_process(COMMAND "${STEP_SOLIDS}" "${OUT}/${part_name}.step" --measure
                      OUTPUT_FILE "${SAVED}/${part_name}.step.txt")
    else()
      file(READ "${SAVED}/${part_name}.json" saved_document)
      if(NOT document STREQUAL saved_document)
        file(WRITE "${OUT}/${part_name}.masked.json" "${document}")
        execute_process(COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/same_document.py"
                                "${SAVED}/${part_name}.json" "${OUT}/${part_name}.masked.json"
                        RESULT_VARIABLE document_status OUTPUT_VARIABLE document_read)
        if(NOT document_status EQUAL 0)
          message(FATAL_ERROR "${OUT}/${part_name}.json is not the document saved in ${SAVED}/${part_name}.json: "
                              "${document_read}(compare ${OUT}/${part_name}.masked.json)")
        endif()
        message(STATUS "${part_name}.json: ${document_read}")
      endif()
      execute_process(COMMAND "${STEP_SOLIDS}" "${OUT}/${part_name}.step" --compare "${SAVED}/${part_name}.step.txt"
                      RESULT_VARIABLE same_status OUTPUT_VARIABLE same_read ERROR_VARIABLE same_messages)
      if(NOT same_status EQUAL 0)
        message(FATAL_ERROR "${OUT}/${part_name}.step ${same_read}${same_messages}")
      endif()
    endif()
  endif()
  file(SIZE "${OUT}/${part_name}.stl" stl_size)
  if(stl_size LESS 1084)
    message(FATAL_ERROR "${OUT}/${part_name}.stl holds fewer than 20 triangles")
  endif()
  if(STL_FAULTS)
    execute_process(COMMAND "${STL_FAULTS}" "${OUT}/${part_name}.stl"
                    RESULT_VARIABLE stl_status OUTPUT_VARIABLE stl_read ERROR_VARIABLE stl_messages)
    if(NOT stl_status EQUAL 0 OR NOT stl_read STREQUAL "0 degenerate triangles, 0 open edges, 0 edges used twice one way\n")
      message(FATAL_ERROR "${OUT}/${part_name}.stl is not one closed surface: ${stl_read}${stl_messages}")
    endif()
  endif()
  file(READ "${OUT}/${part_name}.png" png LIMIT 8 HEX)
  if(NOT png STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${OUT}/${part_name}.png is not a PNG picture")
  endif()
  file(GLOB sketches "${OUT}/${part_name}-*.svg")
  if(NOT sketches)
    message(FATAL_ERROR "no sketch of ${part_name} was written")
  endif()
  # A drawing is written of a sketch that holds curves, never of points alone.
  foreach(sketch IN LISTS sketches)
    file(READ "${sketch}" drawing)
    if(NOT drawing MATCHES "class=\"(line|circle|arc|spline)")
      message(FATAL_ERROR "${sketch} holds no curve")
    endif()
  endforeach()
endforeach()
