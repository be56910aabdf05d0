# Helpers that keep each package's CMakeLists.txt to a line or two.
#
#   pelko_library(<name> [DEPS <targets>...] [NO_UNITY <files>...])
#     A static library of every *.cpp in the calling folder and its
#     subfolders. Headers are included as <derav2a/general/d2aObject.h> for
#     framework packages and "common/ZODialog.h" / "Rgl700/bus/DataCAN.h" for
#     the application: the first folder names the room. The library must be
#     listed in PELKO_LAYERS, and each of its DEPS that is listed there must
#     come before it (or share its layer).
#   pelko_test(<library> [DEPS <targets>...] [NO_UNITY <files>...])
#     One GoogleTest binary of every *.cpp in the calling folder and its
#     subfolders, registered with CTest as test_<library>; headers at the top
#     of the folder are on its include path.
#   pelko_bench(<library> [DEPS <targets>...] [NO_UNITY <files>...])
#     One Google Benchmark binary of every *.cpp in the calling folder, with
#     the shared main and allocation counters of bench/harness.
#   Each compiles in unity batches (below); NO_UNITY names files, relative
#   to the calling folder, that are compiled on their own.

# Unity builds: each target compiles its files in batches of this many, one
# compiler run per batch, which saves most of the cost of parsing the wx and
# standard headers again for every file. Files of a batch share one
# translation unit, so file-local helpers (anonymous namespace, static) need
# names no other file of the target uses; a file that cannot join at all is
# named in its target's NO_UNITY list. -DPELKO_UNITY=OFF builds file by file.
option(PELKO_UNITY "Compile each target's files in unity batches" ON)
set(PELKO_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")

set(PELKO_PCH_HEADERS
  <wx/wxprec.h> <wx/wx.h>
  <algorithm> <cstdint> <functional> <map> <memory> <string> <unordered_map> <vector>)

# The precompiled headers are built once and shared: pelko_pch by every
# library and benchmark, pelko_test_pch (with GoogleTest) by every test
# binary. Each costs as much as compiling several files, so one per target
# would cost minutes of a clean build. Sharing needs the same compiler flags
# and definitions in the header's target as in its users: the definitions
# of pelko_wx and the warnings, which every target has.
file(WRITE ${CMAKE_BINARY_DIR}/pelko_pch.cpp "// Translation unit of the shared precompiled headers.\n")
add_library(pelko_pch STATIC ${CMAKE_BINARY_DIR}/pelko_pch.cpp)
target_link_libraries(pelko_pch PRIVATE pelko_wx pelko_warnings)
target_precompile_headers(pelko_pch PRIVATE ${PELKO_PCH_HEADERS})
# The test sources compile at a lower level than the libraries: the tests
# spend their time in the library code, which keeps the build's level, while
# optimising the test code itself took most of a clean build's time. Every
# test binary takes it through the test support library; the tests' shared
# precompiled header must be built at the same level.
set(PELKO_TEST_OPTIMIZE "-O1" CACHE STRING "Optimisation flags of the test sources in the default build type")
add_library(pelko_test_flags INTERFACE)
target_compile_options(pelko_test_flags INTERFACE $<$<CONFIG:RelWithDebInfo>:${PELKO_TEST_OPTIMIZE}>)
add_library(pelko_test_pch STATIC ${CMAKE_BINARY_DIR}/pelko_pch.cpp)
target_link_libraries(pelko_test_pch PRIVATE pelko_wx pelko_warnings pelko_test_flags GTest::gtest)
target_compile_definitions(pelko_test_pch PRIVATE PELKO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
target_precompile_headers(pelko_test_pch PRIVATE ${PELKO_PCH_HEADERS} <gtest/gtest.h>)

macro(pelko_add_optional_subdirectory dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/LayerIndex.cmake)

# Fails the configuration when a library uses one of a layer above its own.
function(pelko_check_layer name)
  pelko_layer_index(${name} "${PELKO_LAYERS}" own)
  if(own EQUAL -1)
    message(FATAL_ERROR "${name}: not listed in PELKO_LAYERS; add it at its layer")
  endif()
  foreach(dep IN LISTS ARGN)
    pelko_layer_index(${dep} "${PELKO_LAYERS}" theirs)
    if(theirs GREATER own)
      message(FATAL_ERROR "${name} uses ${dep}, which lies in a layer above it")
    endif()
  endforeach()
endfunction()

# Unity batches for a target; NO_UNITY names files (relative to the calling
# folder) that are compiled on their own.
function(pelko_unity target)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ${PELKO_UNITY} UNITY_BUILD_BATCH_SIZE ${PELKO_UNITY_BATCH_SIZE})
  if(PELKO_UNITY)
    # gcc warns of a class in an included file that derives from one in an
    # anonymous namespace, because in a header that would be a fault. In a
    # unity batch every source is an included file, so every test fixture
    # of a source's own anonymous namespace would trip it; a file-by-file
    # build (-DPELKO_UNITY=OFF) still checks it.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  foreach(file IN LISTS ARGN)
    set_source_files_properties(${file} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(pelko_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;NO_UNITY" ${ARGN})
  pelko_check_layer(${name} ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A package folder whose code is still to come builds nothing yet.
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC
    ${CMAKE_SOURCE_DIR}/packages ${CMAKE_SOURCE_DIR}/include)
  # A dependency on a package that has no code yet is skipped, so packages
  # can grow in any order.
  set(deps)
  foreach(dep IN LISTS ARG_DEPS)
    list(APPEND deps $<TARGET_NAME_IF_EXISTS:${dep}>)
  endforeach()
  target_link_libraries(${name} PUBLIC pelko_wx ${deps} PRIVATE pelko_warnings)
  target_precompile_headers(${name} REUSE_FROM pelko_pch)
  pelko_unity(${name} ${ARG_NO_UNITY})
endfunction()

# Seconds a whole test binary may run (a sanitizer build takes longer).
set(PELKO_TEST_BINARY_TIMEOUT 900 CACHE STRING "Seconds a test binary may run before CTest stops it")
# Runs a test on a virtual display of its own (the script tells why not
# xvfb-run).
set(PELKO_OWN_DISPLAY ${CMAKE_SOURCE_DIR}/scripts/with-own-display.sh)

# The executable <prefix>_<library> of every source below the calling
# folder, linked to the library, its DEPS and support, with the precompiled
# headers of pch. out names it, or is empty when the folder has no sources or
# the library no code.
function(pelko_library_executable library prefix support pch out)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "" "DEPS;NO_UNITY" ${ARGN})
  set(${out} "" PARENT_SCOPE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources OR NOT TARGET ${library})
    return()
  endif()
  set(target ${prefix}_${library})
  add_executable(${target} ${sources})
  # The library goes through a generator expression: "general" alone is a
  # keyword of target_link_libraries and would swallow the next item.
  target_link_libraries(${target} PRIVATE $<TARGET_NAME:${library}> ${ARG_DEPS} ${support} pelko_warnings)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  pelko_unity(${target} ${ARG_NO_UNITY})
  set(${out} ${target} PARENT_SCOPE)
endfunction()

function(pelko_test library)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "" "DEPS;NO_UNITY" ${ARGN})
  pelko_library_executable(${library} test pelko_testsupport pelko_test_pch target ${ARGN})
  if(NOT target)
    return()
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    PELKO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  # The test main sets up the home, locale and fonts (tests/harness/TestEnvironment.h).
  if(ARG_OWN_DISPLAY)
    # Tests that move the real pointer get a display server of their own:
    # on the shared one a window of another test binary may rise under the
    # pointer between the move and the click.
    add_test(NAME ${target} COMMAND ${PELKO_OWN_DISPLAY}
      $<TARGET_FILE:${target}> --gtest_brief=1)
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  endif()
  # Each test has its own bound in the test main; this one bounds the whole
  # binary, should it hang outside a test.
  set_tests_properties(${target} PROPERTIES TIMEOUT ${PELKO_TEST_BINARY_TIMEOUT})
endfunction()

function(pelko_bench library)
  if(TARGET benchmark::benchmark)
    pelko_library_executable(${library} bench pelko_benchsupport pelko_pch target ${ARGN})
  endif()
endfunction()
