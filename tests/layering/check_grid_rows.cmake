# Fails, naming each file and line, when area code fills a grid from tab
# text (Grid::addItem): a stored text holding a TAB would move every cell
# after it. Area code gives a grid its rows as cells (Grid::addRows) and keeps
# what it needs per row beside them. A grid is known by its declared name:
# `Grid name{`, `Grid& name`, `Grid* name`, `ControlArray<Grid> name{`, or a
# function `Grid& name(`; the call is name.addItem(, name->addItem( or
# name(...).addItem(. The calls in `allowed` (file|name) are still to be
# changed; the list only shrinks: an entry that no longer occurs fails the
# check too.
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=core;staff;..." [-DALLOWED=<file>]
#         -P check_grid_rows.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/check_faults.cmake)

set(files)
foreach(area IN LISTS AREAS)
  file(GLOB_RECURSE area_files ${SOURCE_DIR}/${area}/*.cpp ${SOURCE_DIR}/${area}/*.h)
  list(APPEND files ${area_files})
endforeach()

# Every name a grid goes by in the areas.
set(declaration "(ControlArray<Grid>|Grid)[ ]*[&*]?[ ]+([A-Za-z_][A-Za-z0-9_]*)[ ]*[{;,)=(]")
set(grid_names)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "Grid")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${declaration}" found "${line}")
    foreach(one IN LISTS found)
      string(REGEX REPLACE "${declaration}" "\\2" name "${one}")
      list(APPEND grid_names ${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES grid_names)

set(calls "([A-Za-z_][A-Za-z0-9_]*)(\\([^()]*\\))?(\\.|->)addItem\\(")
foreach(file ${files})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "addItem\\(")
      continue()
    endif()
    string(REGEX MATCHALL "${calls}" found "${line}")
    foreach(one IN LISTS found)
      string(REGEX REPLACE "${calls}" "\\1" name "${one}")
      if(NOT name IN_LIST grid_names)
        continue()
      endif()
      if("${relative}|${name}" IN_LIST allowed)
        list(APPEND found_allowed "${relative}|${name}")
      else()
        list(APPEND faults "${relative}:${number}: ${name}.addItem fills a grid from tab text, not cells (addRows)")
      endif()
    endforeach()
  endforeach()
endforeach()
stop_at_faults()
list(LENGTH grid_names names)
list(LENGTH allowed waiting)
message(STATUS "${names} grid names; no grid filled from tab text but the ${waiting} allowed entries")
