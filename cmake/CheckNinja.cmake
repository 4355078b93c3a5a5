# A test: the tree configures for Ninja, and Ninja accepts the rules (a dry run builds nothing).
# Ninja refuses a build file in which two rules make one path, which Make lets pass.
#   cmake -DSOURCE=<tree> -DWORK=<scratch folder> -DNINJA=<ninja> -P CheckNinja.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja -DCMAKE_MAKE_PROGRAM=${NINJA}
                -DPELIO_TESTS=ON -DPELIO_BENCH=ON
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "cmake -G Ninja failed:\n${err}")
endif()
execute_process(COMMAND ${NINJA} -C ${WORK} -n RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja refuses the build files:\n${err}${out}")
endif()
