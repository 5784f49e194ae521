# The checks that count a use still to be replaced in the files of some
# areas, with an allowed list of file|count (the count of uses the file
# still makes) that only shrinks (check_faults.cmake reads it and ends the
# check). count_uses(pattern skip what [pattern...]): each match of the regex
# `pattern` on a line, and of each further pattern given after `what` (CMake
# regexes hold ten groups at most), is a use, but a match the regex `skip`
# matches too, when not empty;
# a file with uses and no entry, or with more than its entry, fails, naming
# each use's file and line; one with fewer is told to lower its entry. Reads
# SOURCE_DIR, AREAS and ALLOWED, SKIP_DIRS when set (folders under
# SOURCE_DIR whose files are not read) and SKIP_LINES when set (a regex: a
# line it matches makes no use); the including check sets policy CMP0057.
include(${CMAKE_CURRENT_LIST_DIR}/check_faults.cmake)

# The .cpp and .h files of the areas in AREAS under SOURCE_DIR, but those
# under the folders of SKIP_DIRS.
function(area_files out)
  set(files)
  foreach(area IN LISTS AREAS)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${area}/*.cpp ${SOURCE_DIR}/${area}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(dir IN LISTS SKIP_DIRS)
    list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/${dir}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The `count` uses at `places` of the file `relative` held against its entry
# of the allowed list (faults and found_allowed in the caller's scope).
macro(check_count relative count places)
  set(entry)
  foreach(one IN LISTS allowed)
    if(one MATCHES "^${relative}\\|")
      set(entry ${one})
    endif()
  endforeach()
  if(NOT entry)
    list(APPEND faults ${${places}})
  else()
    list(APPEND found_allowed ${entry})
    string(REGEX REPLACE ".*\\|" "" allowed_count "${entry}")
    if(${count} GREATER allowed_count)
      list(APPEND faults ${${places}})
    elseif(${count} LESS allowed_count)
      list(APPEND faults "${ALLOWED}: ${relative} makes ${${count}} now: lower its entry to ${${count}}")
    endif()
  endif()
endmacro()

function(count_uses pattern skip what)
  area_files(files)
  set(total 0)
  foreach(file ${files})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    file(STRINGS ${file} lines)
    set(number 0)
    set(count 0)
    set(places)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(SKIP_LINES AND line MATCHES "${SKIP_LINES}")
        continue()
      endif()
      string(REGEX MATCHALL "${pattern}" uses "${line}")
      foreach(more IN LISTS ARGN)
        string(REGEX MATCHALL "${more}" more_uses "${line}")
        list(APPEND uses ${more_uses})
      endforeach()
      foreach(use IN LISTS uses)
        if(NOT skip STREQUAL "" AND use MATCHES "${skip}")
          continue()
        endif()
        math(EXPR count "${count} + 1")
        list(APPEND places "${relative}:${number}: ${use}… ${what}")
      endforeach()
    endforeach()
    if(count EQUAL 0)
      continue()
    endif()
    math(EXPR total "${total} + ${count}")
    check_count(${relative} count places)
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
  set(found_allowed ${found_allowed} PARENT_SCOPE)
  set(total ${total} PARENT_SCOPE)
endfunction()
