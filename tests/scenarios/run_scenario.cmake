# Runs one scenario script with `saltline --script` in its own data folder, headless unless
# WINDOW is ON, then from OUTPUT_DIR (where relative screenshot files go), and checks the exit code
# and, when MESSAGE is set, that the output matches it. A script line "# options: ..." adds
# program options (e.g. "# options: --screen 1536x2048"). With KEEP_DATA ON the data folder of an
# earlier run is kept (a later launch of the same install).
if(NOT KEEP_DATA)
  file(REMOVE_RECURSE "${DATA_DIR}")
endif()
file(MAKE_DIRECTORY "${DATA_DIR}")
set(run_mode --headless)
set(work_dir "${DATA_DIR}")
if(WINDOW)
  set(run_mode "")
  set(work_dir "${OUTPUT_DIR}")
  file(REMOVE_RECURSE "${OUTPUT_DIR}")
  file(MAKE_DIRECTORY "${OUTPUT_DIR}")
endif()
set(ENV{XDG_DATA_HOME} "${DATA_DIR}")
set(extra_options "")
file(STRINGS "${SCRIPT}" option_lines REGEX "^# options: ")
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# options: " "" line "${line}")
  separate_arguments(line UNIX_COMMAND "${line}")
  list(APPEND extra_options ${line})
endforeach()
execute_process(
  COMMAND "${PROGRAM}" ${run_mode} --seed 1 ${extra_options} --script "${SCRIPT}"
  WORKING_DIRECTORY "${work_dir}"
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
