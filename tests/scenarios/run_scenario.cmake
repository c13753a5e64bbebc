# Runs one scenario script with `saltline --headless --script` in its own data folder and
# checks the exit code and, when MESSAGE is set, that the output matches it.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{XDG_DATA_HOME} "${DATA_DIR}")
execute_process(
  COMMAND "${PROGRAM}" --headless --seed 1 --script "${SCRIPT}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${result}" STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${result}, expected ${EXIT_CODE}")
endif()
if(NOT "${MESSAGE}" STREQUAL "")
  string(REGEX MATCH "${MESSAGE}" found "${out}${err}")
  if(found STREQUAL "")
    message(FATAL_ERROR "the output does not match: ${MESSAGE}")
  endif()
endif()
