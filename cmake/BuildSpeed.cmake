# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Building in less time, with the same code: the test programs and the
# window's library are compiled in batches of files (unity builds), so that
# the headers they share (Qt's, GoogleTest's) are read and their templates
# compiled once per batch instead of once per file.
#
# A unity build is safe only while no file's own names (an anonymous
# namespace, static) can meet another file's: CheckUnityNames.cmake checks
# that before every build of such a target, whether or not the unity build
# is on, so a clash fails the build loudly in every configuration instead of
# compiling into a call of the wrong function in one. docs/TESTING.md says
# how to add a file.
#
# (Precompiled headers were measured too: with -g each one is a file of
# 100-260 MB, and reading it back costs about what parsing the headers
# does, so they are not used.)

# Compiles go through ccache where it is installed (scripts/setup.sh
# installs it), so that a build in another folder with the same options
# (scripts/run.sh's build-release and the plain build, say) reuses what was
# compiled once. base_dir lets the folders share: paths inside the source
# tree count relative to the build folder. Depend mode takes the headers a
# compile read from its own dependency file instead of running the
# preprocessor once more, so that a compile not found costs next to
# nothing extra. The Debian package is built without it (debian/rules).
option(KELVARA_CCACHE "Compile through ccache when it is installed" ON)
if(KELVARA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(KELVARA_CCACHE_PROGRAM ccache)
  if(KELVARA_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_DEPEND=1 ${KELVARA_CCACHE_PROGRAM})
  endif()
endif()

# Where CheckUnityNames.cmake is, for the function below.
set(KELVARA_BUILD_SPEED_DIR ${CMAKE_CURRENT_LIST_DIR})

option(KELVARA_UNITY_BUILD "Compile the test programs and the window's library in batches of files" ON)

# Compiles target's .cpp files batch_size at a time (in a unity build), and
# checks before each build that they can share a translation unit. Call it
# after the target's sources are all given. A file that cannot share one
# (and cannot be made to) is left out of the batches with
#   set_source_files_properties(File.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# before this call; the check then leaves it out too.
function(kelvara_unity_build target batch_size)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batched "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND batched ${path})
  endforeach()

  if(KELVARA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                               UNITY_BUILD_BATCH_SIZE ${batch_size})
  endif()

  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_sources.txt)
  list(JOIN batched "\n" text)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}\n")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_names.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${list_file} -DSTAMP=${stamp} -P
            ${KELVARA_BUILD_SPEED_DIR}/CheckUnityNames.cmake
    DEPENDS ${batched} ${list_file} ${KELVARA_BUILD_SPEED_DIR}/CheckUnityNames.cmake
    COMMENT "Checking that the sources of ${target} can share a unity build"
    VERBATIM)
  add_custom_target(${target}_unity_names DEPENDS ${stamp})
  add_dependencies(${target} ${target}_unity_names)
endfunction()
