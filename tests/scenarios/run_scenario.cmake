# Runs one scenario script with `saltline --script` in its own data folder, headless unless
# WINDOW is ON, then from OUTPUT_DIR (where relative screenshot files go), and checks the exit code
# and, when MESSAGE is set, that the output matches it. A script line "# options: ..." adds
# program options (e.g. "# options: --screen 1536x2048"); lines "# seed: ..." prepare the account
# first (below). With KEEP_DATA ON the data folder of an earlier run is kept (a later launch of
# the same install).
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
# A line "# seed: ARGS" starts the script from a prepared account: a first run signs in on the
# embedded server (making the account), then SEED_TOOL changes it with ARGS.
file(STRINGS "${SCRIPT}" seed_lines REGEX "^# seed: " ENCODING UTF-8)  # a VIP word may be in any script
if(seed_lines)
  execute_process(COMMAND "${PROGRAM}" --headless --seed 1 --frames 5 WORKING_DIRECTORY "${DATA_DIR}"
    RESULT_VARIABLE signin_result OUTPUT_VARIABLE signin_out ERROR_VARIABLE signin_out)
  if(NOT signin_result EQUAL 0)
    message(FATAL_ERROR "the sign-in before seeding failed (${signin_result}):\n${signin_out}")
  endif()
  foreach(line IN LISTS seed_lines)
    string(REGEX REPLACE "^# seed: " "" line "${line}")
    separate_arguments(line UNIX_COMMAND "${line}")
    execute_process(COMMAND "${SEED_TOOL}" --db "sqlite:${DATA_DIR}/saltline/server.db" ${line}
      RESULT_VARIABLE seed_result OUTPUT_VARIABLE seed_out ERROR_VARIABLE seed_out)
    if(NOT seed_result EQUAL 0)
      message(FATAL_ERROR "seeding the account failed (${seed_result}):\n${seed_out}")
    endif()
  endforeach()
endif()
# Lines "# setting: KEY=VALUE" put text settings into the game's settings store before the run
# (the outside addresses: "# setting: facebook_app_id=4242").
file(STRINGS "${SCRIPT}" setting_lines REGEX "^# setting: " ENCODING UTF-8)
if(setting_lines)
  set(settings_file "${DATA_DIR}/saltline/settings.json")
  set(settings_json "{}")
  if(EXISTS "${settings_file}")
    file(READ "${settings_file}" settings_json)
  endif()
  foreach(line IN LISTS setting_lines)
    string(REGEX MATCH "^# setting: ([^=]+)=(.*)$" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "${SCRIPT}: a setting line reads \"# setting: KEY=VALUE\", not \"${line}\"")
    endif()
    string(JSON settings_json SET "${settings_json}" "${CMAKE_MATCH_1}" "\"${CMAKE_MATCH_2}\"")
  endforeach()
  file(MAKE_DIRECTORY "${DATA_DIR}/saltline")
  file(WRITE "${settings_file}" "${settings_json}")
endif()
set(extra_options "")
file(STRINGS "${SCRIPT}" option_lines REGEX "^# options: ")
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# options: " "" line "${line}")
  separate_arguments(line UNIX_COMMAND "${line}")
  list(APPEND extra_options ${line})
endforeach()
# A script line "# env: NAME=VALUE" sets a variable for the run (e.g. LC_ALL=ko_KR.UTF-8 for a
# Korean player's first sign-in).
file(STRINGS "${SCRIPT}" env_lines REGEX "^# env: [A-Za-z_][A-Za-z0-9_]*=")
foreach(line IN LISTS env_lines)
  string(REGEX REPLACE "^# env: ([A-Za-z_][A-Za-z0-9_]*)=(.*)$" "\\1;\\2" pair "${line}")
  list(GET pair 0 env_name)
  list(GET pair 1 env_value)
  set(ENV{${env_name}} "${env_value}")
endforeach()
# Seed 1 unless the options give another ("# options: --seed 4").
set(seed_option --seed 1)
list(FIND extra_options "--seed" seed_at)
if(NOT seed_at EQUAL -1)
  set(seed_option "")
endif()
execute_process(
  COMMAND "${PROGRAM}" ${run_mode} ${seed_option} ${extra_options} --script "${SCRIPT}"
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
