# Every script in plays/ is a test on the game's content, and every one in plays/engine/ a test on
# that of fixtures/. Their screenshots go to plays/<script>/ in the build folder.

# sidelight_plays(<folder> <store>)
function(sidelight_plays folder store)
    file(GLOB scripts CONFIGURE_DEPENDS "${folder}/*.lua")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
    foreach(script IN LISTS scripts)
        cmake_path(GET script STEM name)
        if(name STREQUAL "monkey")
            continue()  # played for chosen seeds, below
        endif()
        file(READ "${script}" beginning LIMIT 16)
        set(options --content "${store}")
        if(beginning MATCHES "^-- phone[:\n]")
            list(APPEND options --phone)
        endif()
        set(pictures "${PROJECT_BINARY_DIR}/${folder}/${name}")
        file(MAKE_DIRECTORY "${pictures}")
        add_test(NAME "${folder}/${name}" COMMAND sidelight-playtest ${options} "${script}"
                 WORKING_DIRECTORY "${pictures}")
    endforeach()
endfunction()

# sidelight_monkey(<store> <seed>...): the random play for each seed; every fifth is on a phone, as
# in scripts/monkey.
function(sidelight_monkey store)
    set(script "${CMAKE_CURRENT_SOURCE_DIR}/plays/monkey.lua")
    foreach(seed IN LISTS ARGN)
        set(options --content "${store}" --seed ${seed})
        math(EXPR fifth "${seed} % 5")
        if(fifth EQUAL 0)
            list(APPEND options --phone)
        endif()
        set(pictures "${PROJECT_BINARY_DIR}/plays/monkey/${seed}")
        file(MAKE_DIRECTORY "${pictures}")
        add_test(NAME "plays/monkey/${seed}" COMMAND sidelight-playtest ${options} "${script}"
                 WORKING_DIRECTORY "${pictures}")
    endforeach()
endfunction()

set(fixture_store "${CMAKE_CURRENT_BINARY_DIR}/store")
sidelight_store(fixture_store "${CMAKE_CURRENT_SOURCE_DIR}/fixtures" "${fixture_store}")

sidelight_plays(plays "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/store")
sidelight_plays(plays/engine "${fixture_store}")
# Quick seeds that begin in different places (while the levels are those of today): the puzzle room
# by keyboard in English, the inn by all devices in Chinese, the start menu on a phone, the quay by
# pad.
sidelight_monkey("${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/store" 4 12 31 120)
