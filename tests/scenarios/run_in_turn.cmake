# Runs the scenario scripts SCRIPTS ("|" between them) one after the other in one data folder, as
# later launches of one install, each headless with run_scenario.cmake; stops at the first that
# fails.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(keep OFF)
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${PROGRAM}" "-DSCRIPT=${script}" "-DDATA_DIR=${DATA_DIR}"
            "-DKEEP_DATA=${keep}" -DWINDOW=OFF -DEXIT_CODE=0 -P "${CMAKE_CURRENT_LIST_DIR}/run_scenario.cmake"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (after the runs before it in the same data folder)")
  endif()
  set(keep ON)
endforeach()
