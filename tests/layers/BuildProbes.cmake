# Configures a tree of the project with the layer probes and builds each one:
# a probe marked REFUSED must fail because its header (an include probe) or
# its function (a link probe) is not found, a probe marked BUILDS must build. Run by the test layers_refuse_includes_against_them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${TREE} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
          -DCMAKE_BUILD_TYPE=Release -DWSP_WITH_GUI=${WITH_GUI} -DWSP_WITH_BENCH=OFF -DWSP_LAYER_PROBES=ON
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the probe tree did not configure:\n${log}")
endif()
include(${TREE}/tests/layers/probes.cmake)
if(NOT probes)
  message(FATAL_ERROR "the probe tree has no probes")
endif()

set(wrong 0)
foreach(probe ${probes})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 name)
  list(GET fields 1 kind)
  list(GET fields 2 subject)
  list(GET fields 3 outcome)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target layer_probe_${name}
                  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(kind STREQUAL "include")
    string(REGEX MATCH "${subject}[^\n]*(No such file or directory|file not found)" missing "${log}")
  else()
    string(REGEX MATCH "undefined reference to [`']?${subject}" missing "${log}")
  endif()
  if(outcome STREQUAL "BUILDS" AND NOT built EQUAL 0)
    message(SEND_ERROR "${name}: ${subject} is allowed, but the probe did not build:\n${log}")
    set(wrong 1)
  elseif(outcome STREQUAL "REFUSED" AND (built EQUAL 0 OR NOT missing))
    message(SEND_ERROR "${name}: ${subject} is not allowed, but the probe did not fail for want of it:\n${log}")
    set(wrong 1)
  else()
    message(STATUS "${name}: ${kind} ${subject} ${outcome}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "an include was not decided as the layers say")
endif()
