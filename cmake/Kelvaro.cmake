# Helpers for the three kinds of target: a library of one source folder,
# a test executable, a benchmark executable. Each target declares what it
# links; there are no global include directories: a library's headers are
# seen by the library itself and by what links it, nothing else. A helper
# given an argument it does not know stops the configuration.

set(KELVARO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)

function(kelvaro_common_options target)
  target_compile_options(${target} PRIVATE ${KELVARO_WARNINGS})
  if(KELVARO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# kelvaro_sources(OUT GLOB|GLOB_RECURSE [dir...])
# The .cpp files of the folders (default: the current folder), with their
# sub-folders' for GLOB_RECURSE; found again when files come or go.
# Stops the configuration when a helper was given arguments it does not know.
macro(kelvaro_reject_unknown helper)
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${helper}: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(ARG_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${helper}: no value for ${ARG_KEYWORDS_MISSING_VALUES}")
  endif()
endmacro()

function(kelvaro_sources out mode)
  if(NOT mode MATCHES "^(GLOB|GLOB_RECURSE)$")
    message(FATAL_ERROR "kelvaro_sources: GLOB or GLOB_RECURSE expected, not '${mode}'")
  endif()
  set(dirs ${ARGN})
  if(NOT dirs)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir ${dirs})
    file(${mode} found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kelvaro_library(NAME [DIRS dir...] [DEPS target...] [PRIVATE_DEPS target...])
# Collects every .cpp of the listed folders (default: the current folder).
# Headers are included as "platform/value/variant.h", relative to src/: each
# library gets an include folder of its own in the build tree that holds only
# its folders (as links), so that a header of a library it does not link
# cannot be included.
function(kelvaro_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  kelvaro_reject_unknown("kelvaro_library(${name})")
  set(dirs ${ARG_DIRS})
  if(NOT dirs)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  foreach(dir ${dirs})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${dir})
    if(relative MATCHES "^\\.\\.")
      message(FATAL_ERROR "kelvaro_library(${name}): ${dir} is not under src/")
    endif()
    get_filename_component(parent ${include_root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${dir} ${include_root}/${relative} SYMBOLIC)
  endforeach()
  kelvaro_sources(sources GLOB_RECURSE ${dirs})
  if(NOT sources)
    # A folder of headers only (or not yet written).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  # Shared: every test program links the areas, and a static copy in each of
  # them (sanitized, with debug information) filled tens of gigabytes.
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  kelvaro_common_options(${name})
  # Every symbol a library uses comes from what it declares it links: one
  # it does not declare stops its link, not a later program's. (The
  # sanitized build leaves its runtime's symbols to the program.)
  if(NOT KELVARO_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
endfunction()

# kelvaro_test(NAME [DIRS dir...] [DEPS target...] [SERVER])
# One GoogleTest executable from every .cpp of the folders, registered with CTest,
# its connections watched (tests/fixtures/row_write_watch.h).
# SERVER: its tests also run against the test run's private database server
# (tests/fixtures/server_database.h), started before them and stopped after.
function(kelvaro_test name)
  cmake_parse_arguments(ARG "SERVER" "" "DIRS;DEPS" ${ARGN})
  kelvaro_reject_unknown("kelvaro_test(${name})")
  kelvaro_sources(sources GLOB ${ARG_DIRS})
  # Every test program watches its connections: a shop table changed outside
  # a row write or a named reason fails the test (fixtures/row_write_watch.h).
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/fixtures/row_write_watch.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} platform_data GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Golden files are read from the source tree.
  target_compile_definitions(${name} PRIVATE KELVARO_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  kelvaro_common_options(${name})
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_SERVER)
    target_link_libraries(${name} PRIVATE PostgreSQL::PostgreSQL)
    target_compile_definitions(${name} PRIVATE KELVARO_TEST_SERVER_RUN="${KELVARO_TEST_SERVER_RUN}")
    list(APPEND properties FIXTURES_REQUIRED test_server)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# kelvaro_bench(NAME SOURCES file... [DEPS target...])
function(kelvaro_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  kelvaro_reject_unknown("kelvaro_bench(${name})")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  kelvaro_common_options(${name})
endfunction()

# Adds every direct sub-folder that has a CMakeLists.txt, so areas and their
# tests can be added without editing the parent.
function(kelvaro_add_subdirs)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
