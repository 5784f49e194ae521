# Fails, naming each file and line, when code outside sales reaches the
# sales screen itself: its header, its class or the functions that give it.
# The other areas drive it through the calls of sales/sale_calls.h, which
# pass values, and read the sale as the typed SaleInProgress.
# Run as: cmake -DSOURCE_DIR=<src> -P check_sales_screen.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/check_faults.cmake)

file(GLOB_RECURSE files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
foreach(file IN LISTS files)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "^sales/")
    continue()
  endif()
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX MATCH "\"sales/sales_screen\\.h\"|(^|[^A-Za-z0-9_])(SalesScreen|LoadedSales|CurrentSales)([^A-Za-z0-9_]|$)" use "${line}")
    if(use)
      string(REGEX REPLACE "^[^A-Za-z\"]|[^A-Za-z\"]$" "" use "${use}")
      list(APPEND faults "${relative}:${number}: ${use} reaches the sales screen itself (sale_calls.h holds the calls)")
    endif()
  endforeach()
endforeach()
stop_at_faults()
