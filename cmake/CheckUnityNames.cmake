# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when the sources of one target cannot safely share a translation
# unit, as they do in a unity build (KELVARA_UNITY_BUILD, BuildSpeed.cmake):
#   cmake -DSOURCES=<file listing the .cpp files, one a line> [-DSTAMP=<file>]
#         -P CheckUnityNames.cmake
#
# In a unity build a name that a .cpp file keeps to itself (in an anonymous
# namespace, or static) is seen by the files after it in the same batch.
# Where two files define the same such name with the same signature, the
# compiler stops at the redefinition; but with other parameter types they
# become overloads of each other and a call may quietly take the other
# file's function. So this check fails, whatever the batches are today
# (they change as files are added), when
#   - two files of the target define the same file-local name, or
#   - a file calls, unqualified, a function that another file of the target
#     keeps to itself, without declaring one of that name itself, or
#   - a file says `using namespace` outside any block, or defines a macro it
#     does not #undef again: both would reach the files after it.
# PrintTo and operators are left alone: GoogleTest and the compiler pick
# them by their argument types, which are the file's own.
#
# The sources are read as clang-format leaves them (scripts/check-format.sh):
# a declaration at namespace scope starts at the line's first column, an
# anonymous namespace opens with "namespace {" and closes with
# "} // namespace" there. docs/TESTING.md says how to add a file.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCES)
  message(FATAL_ERROR "usage: cmake -DSOURCES=<list file> [-DSTAMP=<file>] -P CheckUnityNames.cmake")
endif()
file(STRINGS ${SOURCES} files)

# A file's text with comments, string and character literals blanked, and
# with the characters CMake's lists treat specially (; [ ] \) replaced, so
# that splitting it at line ends gives exactly its lines.
function(read_code path out)
  file(READ ${path} text)
  # The end of a namespace at the first column, before comments go.
  string(REGEX REPLACE "\n} // namespace[^\n]*" "\n@end-of-namespace@" text "${text}")
  string(REPLACE "\\\\" "@escaped-backslash@" text "${text}")
  string(REPLACE "\\" "@backslash@" text "${text}")
  string(REGEX REPLACE "R\"\\(([^)]|\\)[^\"])*\\)\"" "\"\"" text "${text}")
  string(REGEX REPLACE "\"(@backslash@.|[^\"\n])*\"" "\"\"" text "${text}")
  string(REGEX REPLACE "'(@backslash@.|[^'\n])*'" "''" text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  string(REPLACE ";" "@semicolon@" text "${text}")
  string(REPLACE "[" "@open@" text "${text}")
  string(REPLACE "]" "@close@" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(faults "")
set(local_names "")
foreach(path IN LISTS files)
  read_code(${path} code)
  set(code_${path} "${code}")
  string(REPLACE "\n" ";" lines "${code}")
  set(anonymous OFF)
  set(names "")
  set(macros "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^namespace {")
      set(anonymous ON)
      continue()
    elseif(line MATCHES "^@end-of-namespace@")
      set(anonymous OFF)
      continue()
    endif()
    if(line MATCHES "^using namespace ([A-Za-z0-9_:]+)")
      list(APPEND faults "${path}: `using namespace ${CMAKE_MATCH_1}` outside a block reaches the files after it in a unity build")
    endif()
    if(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND macros ${CMAKE_MATCH_1})
    elseif(line MATCHES "^#[ \t]*undef[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(REMOVE_ITEM macros ${CMAKE_MATCH_1})
    endif()
    # Declarations at namespace scope inside an anonymous namespace, and
    # static ones anywhere at namespace scope.
    if(NOT anonymous AND NOT line MATCHES "^static ")
      continue()
    endif()
    if(line MATCHES "^[ \t}#/]" OR line STREQUAL "" OR line MATCHES "^template")
      continue()
    endif()
    set(name "")
    # Attributes ([[nodiscard]], ...) say nothing of the name.
    string(REGEX REPLACE "@open@@open@[^@]*@close@@close@[ \t]*" "" line "${line}")
    if(line MATCHES "^(static +)?(class|struct|union|enum class|enum struct|enum) +([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_3})
    elseif(line MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *=")
      set(name ${CMAKE_MATCH_1})
    else()
      # The last word before the first ( { = < [ or ; once template
      # arguments are taken out: a function's or a variable's name.
      set(head "${line}")
      while(head MATCHES "<[^<>]*>")
        string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
      endwhile()
      string(REPLACE "@semicolon@" ";" head "${head}")
      string(REPLACE "@open@" "[" head "${head}")
      string(REGEX MATCH "^[^({=;[]*" head "${head}")
      # A member of a class of the file's, defined out of its class.
      if(head MATCHES "::[ \t]*~?[A-Za-z_][A-Za-z0-9_]*[ \t]*$")
        continue()
      endif()
      if(head MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
        set(name ${CMAKE_MATCH_1})
      endif()
    endif()
    # Macro calls (TEST_P, ...), operators, and the GoogleTest printer.
    if(name STREQUAL "" OR name MATCHES "^[A-Z0-9_]+$" OR name MATCHES "^(operator|PrintTo|static_assert)$")
      continue()
    endif()
    list(APPEND names ${name})
  endforeach()
  list(REMOVE_DUPLICATES macros)
  foreach(macro IN LISTS macros)
    list(APPEND faults "${path}: the macro ${macro} is not #undef'd at the end, so it reaches the files after it in a unity build")
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(names_${path} ${names})
  foreach(name IN LISTS names)
    if(DEFINED owner_${name})
      list(APPEND faults "${path} and ${owner_${name}} both define ${name} for themselves (an anonymous namespace or static): rename one")
    else()
      set(owner_${name} ${path})
      list(APPEND local_names ${name})
    endif()
  endforeach()
endforeach()

# Unqualified calls of another file's own functions.
foreach(path IN LISTS files)
  # Each call with what qualifies it: x.f( and a->f( and T::f( call a
  # member or a function of a named namespace; f( and ::f( may reach an
  # anonymous namespace.
  string(REGEX MATCHALL "((\\.|->|::)[ \t]*)?[A-Za-z_][A-Za-z0-9_]*((\\.|::|->)[A-Za-z_~][A-Za-z0-9_]*)*[ \t]*\\(" calls
         "${code_${path}}")
  set(called "")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^::[ \t]*" "" call "${call}")
    if(NOT call MATCHES "(\\.|::|->)")
      string(REGEX REPLACE "[ \t]*\\($" "" call "${call}")
      list(APPEND called ${call})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES called)
  foreach(name IN LISTS called)
    if(NOT DEFINED owner_${name} OR owner_${name} STREQUAL path OR name IN_LIST names_${path})
      continue()
    endif()
    # A function of that name declared here (a member, say) is the one its
    # calls here find first.
    if("${code_${path}}" MATCHES "(^|\n)[ \t]*[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]${name}[ \t]*\\([^(){}]*\\)[ \t]*(const)?[ \t]*(override)?[ \t]*({|@semicolon@)")
      string(REGEX REPLACE "^(\n)?[ \t]*([A-Za-z_]+).*$" "\\2" first "${CMAKE_MATCH_0}")
      if(NOT first MATCHES "^(return|else|case|throw|new|delete|co_return|co_yield|co_await)$")
        continue()
      endif()
    endif()
    list(APPEND faults "${path} calls ${name}, which ${owner_${name}} keeps to itself: in a unity build the call may reach that one (rename it)")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "These sources cannot share a unity build's translation unit (docs/TESTING.md, adding a file):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
