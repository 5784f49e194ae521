# Fails, naming each file and line, when window code holds SQL in a string
# literal: windows call the records files' named functions. Window code is
# every window file (fra*.cpp) and every member of a window class, in
# whatever file: the body of the class in its header and each member
# defined outside it (a definition begins at the start of a line with
# "Class::name(" and ends at the first line that is "}" alone). A window
# class derives from Form, directly or through another window class.
# A literal counts as SQL when it reads "select ... from", "insert into",
# "update X set", "delete from", "from tbl...", "join tbl...", a select list
# ("select a, b" or "select *"), or a condition with a parameter marker
# ("where X = ?"); letter case aside. Captions such as "Select Menu" pass.
# The files in `waiting` would hold window SQL yet to move into its table's
# records file; the list is empty and only shrinks.
# Run as: cmake -DSOURCE_DIR=<dir> -P check_window_sql.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/check_faults.cmake)
set(waiting)
file(GLOB_RECURSE files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(word "[a-z0-9_.]+")
set(patterns
    "select[ \t]+[a-z0-9_.*(), \t]+[ \t]from([ \t]|\")"
    "insert[ \t]+into[ \t]"
    "update[ \t]+${word}[ \t]+set[ \t]"
    "delete[ \t]+from[ \t]"
    "(^|[^a-z])from[ \t]+tbl"
    "(^|[^a-z])join[ \t]+tbl"
    "^\"[ \t]*select[ \t]+${word}[ \t]*,"
    "^\"[ \t]*select[ \t]+\\*"
    "(^|[^a-z])where[ \t].*(=|like|in)[ \t]*[?(]")

# The window classes: Form's descendants, found in every header's
# "class X : public Y" lines until no new one turns up.
set(bases)
set(derived)
foreach(file ${files})
  file(STRINGS ${file} heads REGEX "^class [A-Za-z0-9_]+( final)? *: *public ")
  foreach(head IN LISTS heads)
    string(REGEX REPLACE "^class ([A-Za-z0-9_]+).*" "\\1" name "${head}")
    string(REGEX MATCHALL "public +[A-Za-z0-9_:]+" publics "${head}")
    foreach(public IN LISTS publics)
      string(REGEX REPLACE "^public +(kelvaro::)?" "" base "${public}")
      list(APPEND derived ${name})
      list(APPEND bases ${base})
    endforeach()
  endforeach()
endforeach()
set(windows Form)
set(grew TRUE)
while(grew)
  set(grew FALSE)
  list(LENGTH derived pairs)
  if(pairs EQUAL 0)
    break()
  endif()
  math(EXPR last "${pairs} - 1")
  foreach(i RANGE ${last})
    list(GET derived ${i} name)
    list(GET bases ${i} base)
    if(base IN_LIST windows AND NOT name IN_LIST windows)
      list(APPEND windows ${name})
      set(grew TRUE)
    endif()
  endforeach()
endwhile()
list(REMOVE_ITEM windows Form)

set(checked 0)
foreach(file ${files})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative IN_LIST waiting)
    continue()
  endif()
  get_filename_component(leaf ${file} NAME)
  set(whole FALSE)
  if(leaf MATCHES "^fra.*\\.cpp$")
    set(whole TRUE)
  endif()
  # Most files hold no SQL-like word at all: nothing to read line by line.
  file(STRINGS ${file} sqlish REGEX "[Ss][Ee][Ll][Ee][Cc][Tt]|[Ii][Nn][Ss][Ee][Rr][Tt]|[Uu][Pp][Dd][Aa][Tt][Ee]|[Dd][Ee][Ll][Ee][Tt][Ee]|[Ff][Rr][Oo][Mm]|[Jj][Oo][Ii][Nn]|[Ww][Hh][Ee][Rr][Ee]")
  if(NOT sqlish)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${file} lines)
  set(number 0)
  set(inside "")  # the window class whose code the line is in
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(inside STREQUAL "")
      set(opens "")
      if(line MATCHES "^class ([A-Za-z0-9_]+)[^;]*$")
        set(opens "${CMAKE_MATCH_1}")
        set(closing "^};")
      elseif(NOT line MATCHES "[;}]$")  # a one-line definition or a declaration holds no body to follow
        if(line MATCHES "^([A-Za-z].*[^A-Za-z0-9_:])?([A-Za-z0-9_]+)::~?[A-Za-z0-9_]+\\(")
          set(opens "${CMAKE_MATCH_2}")
          set(closing "^}$")
        endif()
      endif()
      if(opens AND opens IN_LIST windows)
        set(inside "${opens}")
      endif()
    elseif(line MATCHES "${closing}")
      set(inside "")
      continue()
    endif()
    if(NOT whole AND inside STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "\"")
      continue()
    endif()
    string(TOLOWER "${line}" lower)
    string(REGEX REPLACE "\\\\\"" "" lower "${lower}")  # escaped quotes inside a literal
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${lower}")
    foreach(literal IN LISTS literals)
      foreach(pattern IN LISTS patterns)
        if(literal MATCHES "${pattern}")
          if(inside STREQUAL "")
            list(APPEND faults "${relative}:${number}: SQL in a window file: ${literal}")
          else()
            list(APPEND faults "${relative}:${number}: SQL in window class ${inside}: ${literal}")
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
stop_at_faults()
list(LENGTH windows count)
message(STATUS "${count} window classes, ${checked} files with SQL-like words checked")
