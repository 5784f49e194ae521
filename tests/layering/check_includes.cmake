# Fails, naming each file and line, when a source outside src/ui and src/app
# includes a Qt header, when a source under src/platform includes a header
# of an area, when an area includes a header of an area above it in AREAS
# (the order of src/areas.cmake, lowest first; the shell is last), or when
# an include's path goes up a folder ("../").
# Run as: cmake -DSOURCE_DIR=<src> -DAREAS=<a;b;...> -P check_includes.cmake
if(NOT AREAS)
  message(FATAL_ERROR "check_includes.cmake: AREAS (the area order) not given")
endif()
list(JOIN AREAS "|" area_pattern)
file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults)
foreach(file ${files})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  string(REGEX MATCH "^[^/]+" own "${relative}")
  list(FIND AREAS "${own}" own_rank)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    if(NOT relative MATCHES "^(ui|app)/" AND line MATCHES "[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>\"]|qt[a-z]*[./])")
      list(APPEND faults "${relative}: Qt outside the front end: ${line}")
    endif()
    # A path up from the file's folder is found beside the file, past the
    # include folders of what its library links.
    if(line MATCHES "[<\"]([^>\"]*/)?\\.\\./")
      list(APPEND faults "${relative}: an include by a path up from its folder: ${line}")
    endif()
    if(line MATCHES "[<\"](${area_pattern})/")
      set(included ${CMAKE_MATCH_1})
      list(FIND AREAS "${included}" included_rank)
      if(relative MATCHES "^platform/")
        list(APPEND faults "${relative}: the platform includes an area: ${line}")
      elseif(own_rank GREATER_EQUAL 0 AND included_rank GREATER own_rank)
        list(APPEND faults "${relative}: ${own} includes ${included}, an area above it: ${line}")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  list(LENGTH faults fault_count)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}\n${fault_count} includes against the layering")
endif()
list(LENGTH files count)
message(STATUS "${count} files checked")
