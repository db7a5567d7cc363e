# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder of src/ includes a header of a folder above it, so that
# the folders stay a stack without loops. Run as: cmake -DSRC=<src> -P CheckLayers.cmake
#
# The stack, from the bottom: a folder may include its own headers and those of
# folders of a lower level only. A new folder must be given its level here.
set(levels
  "ui=0" "expression=0"
  "files=1" "table=1" "printing=1" "help=1"
  "rtf=2" "calculator=2" "grapher=2"
  "pendulum=3"
  "setup=4"
  "lesson=5"
  "report=6" "classroom=6"
  "exercises=7"
  "laboratory=8" "teacher=8"
  "app=9")
foreach(entry IN LISTS levels)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 level)
  set(level_${name} ${level})
endforeach()

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SRC}/${folder})
    continue()
  endif()
  if(NOT DEFINED level_${folder})
    string(APPEND faults "  src/${folder}/ has no level in CheckLayers.cmake\n")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
      if(target STREQUAL folder OR NOT DEFINED level_${target})
        continue()
      endif()
      if(NOT level_${target} LESS level_${folder})
        file(RELATIVE_PATH shown ${SRC} ${source})
        string(APPEND faults "  ${shown} includes ${target}/, which is not below ${folder}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run up or across the folders' stack:\n${faults}")
endif()
