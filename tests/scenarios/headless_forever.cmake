# `saltline --headless` without --script or --frames runs until the game quits: it must say so
# and how to stop at once, instead of running silently. The run is stopped after a few seconds.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{XDG_DATA_HOME} "${DATA_DIR}")
execute_process(
  COMMAND "${PROGRAM}" --headless
  TIMEOUT 5
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
string(FIND "${err}" "running headless on the wall clock until the game quits" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no word of what the run does (exit: ${result})")
endif()
string(FIND "${err}" "press Ctrl+C to stop" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no word of how to stop it")
endif()
