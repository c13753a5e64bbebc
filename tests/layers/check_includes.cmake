# Fails when a source file includes a layer above its own: the engine includes neither the
# platform backends nor game, server or program code; the shared rules include only the base;
# the trip core only the base, the rules and the tables' rows;
# game code reaches the platform only through engine interfaces and never includes the server
# or the programs.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(engine_forbidden rules platform state data diag scenekit title net fishing lobby shop screens sea server app)
set(game_forbidden platform server app)
set(game_folders state data diag scenekit title net fishing lobby shop screens sea)
# The shared rules link only the base library, so the server can use them without the engine.
set(rules_forbidden engine platform state data diag scenekit title net fishing lobby shop screens sea server app)
# The trip core adds only the tables' rows to them: the server replays trips with it.
set(trip_forbidden engine platform state diag scenekit title net fishing lobby shop screens sea server app)

set(offences "")
function(check folder)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" top "${line}")
      if(top IN_LIST ARGN)
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
        list(APPEND offences "src/${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(offences "${offences}" PARENT_SCOPE)
endfunction()

check(engine ${engine_forbidden})
check(rules ${rules_forbidden})
check(trip ${trip_forbidden})
foreach(folder IN LISTS game_folders)
  check(${folder} ${game_forbidden})
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "includes that point upwards across layers:\n  ${text}")
endif()
