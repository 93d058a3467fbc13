# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a library's source includes a header of a library it may not
# see: every include points down the layers, and the standard C++
# libraries include no Qt.
#   cmake -DROOT=<source tree> -P CheckIncludes.cmake
#
# The layers, top to bottom (docs/ARCHITECTURE.md draws them):
#   app, cli      the programs
#   ui            the windows (Qt), using plot
#   plot          chart arithmetic
#   report        what the user reads, for ui and cli alike
#   fit           fitting a measurement with the physics
#   results       the files            carriers   the physics
#   platform      number text
# results and carriers know nothing of each other.
cmake_minimum_required(VERSION 3.25)

set(allowed_platform "")
set(allowed_carriers platform)
set(allowed_results platform)
set(allowed_fit carriers platform)
set(allowed_report fit carriers results platform)
set(allowed_plot platform)
set(allowed_cli report fit carriers results platform)
set(allowed_ui plot report fit carriers results platform)
set(allowed_app ui plot report fit carriers results platform)
set(libraries platform carriers results fit report plot cli ui app)
set(without_qt platform carriers results fit report plot cli)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckIncludes.cmake")
endif()

set(faults "")
foreach(library IN LISTS libraries)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${library}/*.h ${ROOT}/${library}/*.cpp ${ROOT}/${library}/*.h.in)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      if(header MATCHES "^([a-z]+)/")
        set(folder ${CMAKE_MATCH_1})
        if(NOT folder STREQUAL library AND folder IN_LIST libraries
           AND NOT folder IN_LIST allowed_${library})
          list(APPEND faults "${source}: ${library}/ may not include ${header}")
        endif()
      endif()
      if(library IN_LIST without_qt AND (header MATCHES "^Q[A-Za-z]" OR header MATCHES "^Qt" OR header MATCHES "^ui_"))
        list(APPEND faults "${source}: ${library}/ is standard C++ and may not include <${header}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point up or sideways:\n  ${text}")
endif()
message(STATUS "Every include points down the layers.")
