# Proves that a library's use of a library it does not declare is refused
# by its own link: the build of a sample project whose user library calls
# the used one's function, without it in its DEPS, fails naming the symbol.
# Run as: cmake -DSAMPLE=<project> -DBUILD=<folder> -DKELVARO_CMAKE_DIR=<cmake>
# -DGENERATOR=<generator> -DCXX=<compiler> -P refuse_undeclared_link.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SAMPLE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                        -DKELVARO_CMAKE_DIR=${KELVARO_CMAKE_DIR}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the sample project did not configure:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target sample_user
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(built EQUAL 0)
  message(FATAL_ERROR "the build linked a library that uses one it does not declare")
endif()
if(NOT out MATCHES "undefined reference to `SampleUsed\\(\\)'")
  message(FATAL_ERROR "the build failed, but not for the undeclared use:\n${out}")
endif()
message(STATUS "the undeclared use was refused by the library's link")
