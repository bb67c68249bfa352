# Plays one seed on the soaks of two builds, and fails unless both end in the same checksum.
#   cmake -DFIRST=soak -DSECOND=other/soak -DSEED=1 -DACTIONS=20000 -P compare_soaks.cmake

# Without the second compiler's build there is nothing to compare with, which the test's output says (ctest counts it as
# skipped).
if(NOT EXISTS ${SECOND})
    message("Skipped: there is no ${SECOND}; `./dev build gcc soak` makes it.")
    return()
endif()

foreach(soak ${FIRST} ${SECOND})
    if(NOT EXISTS ${soak})
        message(FATAL_ERROR "There is no ${soak}. `./dev build gcc soak` makes the second compiler's.")
    endif()
    execute_process(COMMAND ${soak} --seed ${SEED} --actions ${ACTIONS} OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT output MATCHES "(^|\n)checksum ([0-9A-F]+)\n")
        message(FATAL_ERROR "${soak} --seed ${SEED} --actions ${ACTIONS} failed (${result}):\n${errors}${output}")
    endif()
    list(APPEND checksums ${CMAKE_MATCH_2})
endforeach()

list(GET checksums 0 first)
list(GET checksums 1 second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "The checksums of seed ${SEED} after ${ACTIONS} actions differ:\n"
                        "  ${first} from ${FIRST}\n  ${second} from ${SECOND}")
endif()
message("Seed ${SEED}, ${ACTIONS} actions: both end in checksum ${first}")
