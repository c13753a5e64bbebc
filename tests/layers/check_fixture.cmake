# Runs check_includes.cmake on the fixture tree and fails unless it reports exactly the
# fixture's offences: an upward include between game folders, the engine reaching the shared
# rules, game code reaching a platform backend, and a folder missing from the layer list.
# Run as: cmake -DCHECK=<check_includes.cmake> -DFIXTURE=<fixture/src> -P check_fixture.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with upward includes:\n${out}")
endif()
set(expected
  "src/net/reply.h: #include \"lobby/gauge.h\" (lobby is above net)"
  "src/engine/core/uses_rules.h: #include \"rules/catch.h\" (engine/core must not include rules)"
  "src/state/uses_platform.h: #include \"platform/sdl/window.h\" (state must not include platform)"
  "src/stray/helper.h: its folder is not in the layer order")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layer check did not report: ${line}\nIt said: ${out}")
  endif()
endforeach()
foreach(allowed lobby/gauge.h state/variables.h engine/core/object.h platform/sdl/window.h rules/catch.h)
  string(FIND "${out}" "src/${allowed}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the layer check reported an allowed include of src/${allowed}:\n${out}")
  endif()
endforeach()
