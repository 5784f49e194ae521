# Fails, naming each file and line, when an area reaches a window of an area
# above it by name: a string literal that is the name of a higher area's
# window (letter case aside, as the form registry compares), or a control
# look-up, control("name") or control<Kind>("name") (also controlIfAny and
# findControl), of a control that only windows of higher areas have. Such a tie is invisible to the include check;
# a lower area calls a typed interface that the higher one registers instead.
# A window's area is the folder of the file that registers it
# (registry.add<T>("name")) or names it in its constructor (Form("name"));
# a control's areas are those of the headers that declare it ({this, "name"},
# or {wideOnly(), "name"} for a control of one layout).
# The references in `allowed` (file|literal or file|control:name) are still
# to be replaced by typed calls; the list only shrinks: an entry that no
# longer occurs fails the check too.
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=core;staff;..." [-DALLOWED=<file>]
#         -P check_window_names.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/check_faults.cmake)

# The area of a source file: its first folder under SOURCE_DIR when that is
# an area, else none.
function(area_of file out)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  string(REGEX REPLACE "/.*" "" top "${relative}")
  list(FIND AREAS "${top}" index)
  set(${out} ${index} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)

# The windows by lower-cased name, each with the index of its area; the
# controls by name, each with the lowest area whose windows declare it.
set(window_names)
set(window_areas)
set(control_names)
set(control_areas)
foreach(file ${files})
  area_of(${file} area)
  if(area LESS 0)
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "add<[A-Za-z0-9_:]+>\\(\"[A-Za-z0-9_]+\"\\)|: Form\\(\"[A-Za-z0-9_]+\"\\)|{(this|[A-Za-z]+Only\\(\\)), \"[A-Za-z0-9_]+\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "(add<[A-Za-z0-9_:]+>|: Form)\\(\"[A-Za-z0-9_]+\"\\)" windows "${line}")
    foreach(one IN LISTS windows)
      string(REGEX REPLACE ".*\\(\"([A-Za-z0-9_]+)\"\\)" "\\1" name "${one}")
      string(TOLOWER "${name}" name)
      if(NOT name IN_LIST window_names)
        list(APPEND window_names ${name})
        list(APPEND window_areas ${area})
      endif()
    endforeach()
    string(REGEX MATCHALL "{(this|[A-Za-z]+Only\\(\\)), \"[A-Za-z0-9_]+\"" controls "${line}")
    foreach(one IN LISTS controls)
      string(REGEX REPLACE "{[A-Za-z()]+, \"([A-Za-z0-9_]+)\"" "\\1" name "${one}")
      list(FIND control_names "${name}" at)
      if(at LESS 0)
        list(APPEND control_names ${name})
        list(APPEND control_areas ${area})
      else()
        list(GET control_areas ${at} known)
        if(area LESS known)
          list(REMOVE_AT control_areas ${at})
          list(INSERT control_areas ${at} ${area})
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

set(references 0)

# A reference from the line's file (area `area`) to something of area
# `owner`: counted and, unless allowed, a fault when the owner is higher.
macro(reference what text)
  if(owner GREATER area)
    math(EXPR references "${references} + 1")
    list(GET AREAS ${owner} owner_name)
    if("${relative}|${what}" IN_LIST allowed)
      list(APPEND found_allowed "${relative}|${what}")
    else()
      list(APPEND faults "${relative}:${number}: ${text} ${owner_name}")
    endif()
  endif()
endmacro()
foreach(file ${files})
  area_of(${file} area)
  if(area LESS 0)
    continue()
  endif()
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "\"[A-Za-z0-9_]+\"")
      continue()
    endif()
    # Control look-ups first: their names are not window names.
    set(looked)
    string(REGEX MATCHALL "(control|controlIfAny|findControl)(<[A-Za-z0-9_]+>)?\\(\"[A-Za-z0-9_]+\"" lookups "${line}")
    foreach(lookup IN LISTS lookups)
      string(REGEX REPLACE ".*\\(\"([A-Za-z0-9_]+)\"" "\\1" name "${lookup}")
      list(APPEND looked ${name})
      list(FIND control_names "${name}" at)
      if(at GREATER_EQUAL 0)
        list(GET control_areas ${at} owner)
        reference("control:${name}" "control(\"${name}\") looks up a control only windows of")
      endif()
    endforeach()
    string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" literals "${line}")
    foreach(literal IN LISTS literals)
      string(REGEX REPLACE "\"" "" name "${literal}")
      string(TOLOWER "${name}" lower)
      list(FIND window_names "${lower}" at)
      if(at GREATER_EQUAL 0 AND NOT name IN_LIST looked)
        list(GET window_areas ${at} owner)
        reference("${name}" "\"${name}\" names a window of")
      endif()
    endforeach()
  endforeach()
endforeach()
stop_at_faults()
list(LENGTH window_names windows)
list(LENGTH allowed waiting)
message(STATUS "${windows} windows; ${references} references to higher areas, all in the ${waiting} allowed entries")
