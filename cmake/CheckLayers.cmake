# Checks that no source or header includes a header of a room above its own.
# Run as: cmake -DSOURCE_DIR=<tree> -DLAYERS=<PELKO_LAYERS> -P CheckLayers.cmake
#
# A file's room is the first folder below src/, include/ or
# packages/derav2a/; an include names the room it reaches as its first folder
# ("Rgl700/bus/DataCAN.h", <derav2a/canvas/d2aCanvas.h>). Room folders are
# compared in lower case with the library names of LAYERS.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/LayerIndex.cmake)

function(layer_of room out)
  string(TOLOWER "${room}" room)
  pelko_layer_index("${room}" "${LAYERS}" found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(faults 0)
set(checked 0)
foreach(root src include packages/derav2a)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/${root}
       ${SOURCE_DIR}/${root}/*.cpp ${SOURCE_DIR}/${root}/*.h)
  foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" room "${file}")
    layer_of("${room}" own)
    if(own EQUAL -1)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${root}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "include[ \t]*<derav2a/([^/>]+)/")
        set(target "${CMAKE_MATCH_1}")
      elseif(line MATCHES "include[ \t]*\"([^/\".]+)/")
        set(target "${CMAKE_MATCH_1}")
      else()
        continue()
      endif()
      layer_of("${target}" theirs)
      if(theirs GREATER own)
        message(SEND_ERROR "${root}/${file}: includes a header of ${target}, a room above ${room}: ${line}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} includes point to a room above their own")
endif()
message(STATUS "${checked} files checked: every include points to its own room or one below it")
