# Fails, naming each file and line, when a window file (fra*.cpp) holds SQL
# in a string literal: windows call the records files' named functions. A
# literal counts as SQL when it reads "select ... from", "insert into",
# "update X set", "delete from", "from tbl...", "join tbl...", a select list
# ("select a, b" or "select *"), or a condition with a parameter marker
# ("where X = ?"); letter case aside. Captions such as "Select Menu" pass.
# Run as: cmake -DSOURCE_DIR=<dir> -P check_window_sql.cmake
file(GLOB_RECURSE files ${SOURCE_DIR}/fra*.cpp)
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
set(faults)
foreach(file ${files})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "\"")
      continue()
    endif()
    string(TOLOWER "${line}" lower)
    string(REGEX REPLACE "\\\\\"" "" lower "${lower}")  # escaped quotes inside a literal
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${lower}")
    foreach(literal IN LISTS literals)
      foreach(pattern IN LISTS patterns)
        if(literal MATCHES "${pattern}")
          list(APPEND faults "${relative}:${number}: SQL in a window file: ${literal}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} window files checked")
