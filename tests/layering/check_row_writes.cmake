# Fails, naming each file and line, when code of the areas in AREAS writes an
# UPDATE or a DELETE of a shop table (a tbl... table, or one named at run
# time: the keyword ends its literal) in a string literal, any letter case,
# outside the one write of a row as read (UpdateRowAsRead, DeleteRowAsRead,
# which stand in the platform and are not read). A statement that rests on no
# row a window read (a counter, a key set after its own insert, a clean-up by
# date) is marked so: "rests on no row read:" and why; one that checks what
# it rests on itself, "checks as read in its statement:" (or "in its
# transaction:") and what; in a // comment on its line or in the comments
# just above its statement (the lines of the statement before the
# keyword's line, and the comment block above them). The schema's own
# statements (core/schema) pass. The files in ALLOWED still write back rows
# as read outside the one write: file|count, a list that only shrinks
# (counted_uses.cmake).
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=<areas>" [-DALLOWED=<file>]
#         -P check_row_writes.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
cmake_policy(SET CMP0007 NEW)  # a list's empty elements (empty lines) count
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
set(SKIP_DIRS core/schema)
set(marker "// .*(rests on no row read|checks as read in its (statement|transaction)):")
set(update "[Uu][Pp][Dd][Aa][Tt][Ee]")
set(delete "[Dd][Ee][Ll][Ee][Tt][Ee] +[Ff][Rr][Oo][Mm]")
# The keyword inside a literal, then a tbl... name, a quoted one, or the
# literal's end (the table named at run time).
set(statement "\"([^\"]*[^A-Za-z0-9_\"])?(${update}|${delete}) +([Tt][Bb][Ll]|\\\\?\")")

# Whether line `number` (from 1) of `lines` is marked: the marker on it, or
# on the comment lines just above its statement (code lines above it that end
# no statement or block are the statement's own).
function(row_write_marked lines number out)
  set(${out} FALSE PARENT_SCOPE)
  math(EXPR index "${number} - 1")
  list(GET lines ${index} line)
  if(line MATCHES "${marker}")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  set(in_comments FALSE)
  while(index GREATER 0)
    math(EXPR index "${index} - 1")
    list(GET lines ${index} above)
    if(above MATCHES "^[ \t]*//")
      set(in_comments TRUE)
      if(above MATCHES "${marker}")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    elseif(in_comments OR above MATCHES "[;{}][ \t]*$" OR above MATCHES "^[ \t]*$")
      return()
    endif()
  endwhile()
endfunction()

area_files(files)
set(total 0)
foreach(file ${files})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  # Every line, empty ones too, so that a line's place is its number - 1.
  file(STRINGS ${file} lines)
  set(number 0)
  set(count 0)
  set(places)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(REGEX MATCHALL "${statement}" uses "${line}")
    if(NOT uses)
      continue()
    endif()
    row_write_marked("${lines}" ${number} marked)
    if(marked)
      continue()
    endif()
    foreach(use IN LISTS uses)
      math(EXPR count "${count} + 1")
      list(APPEND places "${relative}:${number}: ${use}… writes a shop row outside the one write of a row as read")
    endforeach()
  endforeach()
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR total "${total} + ${count}")
  check_count(${relative} count places)
endforeach()
stop_at_faults()
list(LENGTH allowed waiting)
message(STATUS "${total} writes outside the one write, all in the ${waiting} allowed files")
