# Proves that an include against the layering is refused twice over: the
# build of a sample project whose lower library includes a header of a
# higher one fails (the lower library's include folder lacks it), and the
# include check names the include. Run as: cmake -DSAMPLE=<project>
# -DBUILD=<folder> -DKELVARO_CMAKE_DIR=<cmake> -DCHECK=<check_includes.cmake>
# -DGENERATOR=<generator> -DCXX=<compiler> -P refuse_back_include.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SAMPLE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                        -DKELVARO_CMAKE_DIR=${KELVARO_CMAKE_DIR}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the sample project did not configure:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target sample_high
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(built EQUAL 0)
  message(FATAL_ERROR "the build accepted a lower library's include of a higher one's header")
endif()
if(NOT out MATCHES "high/high\\.h")
  message(FATAL_ERROR "the build failed, but not for the back-include:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SAMPLE}/src "-DAREAS=low;high" -P ${CHECK}
                RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(checked EQUAL 0 OR NOT out MATCHES "low/low\\.cpp: low includes high, an area above it")
  message(FATAL_ERROR "the include check did not name the back-include:\n${out}")
endif()
message(STATUS "the back-include was refused by the build and named by the check")
