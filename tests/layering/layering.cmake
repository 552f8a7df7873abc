# The game's headers include only downward, in the order of its folders, and nothing includes the
# start-up but its entry object. The check runs on the game, and on a small tree that breaks the
# order in each way, so that it is seen to fail.

add_executable(include_order "${CMAKE_CURRENT_LIST_DIR}/include_order.cpp")
target_link_libraries(include_order PRIVATE fmt::fmt)

add_test(NAME layering/game COMMAND include_order src WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")

add_test(NAME layering/broken COMMAND include_order fixture
         WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}")
# The semicolons of the messages stand as dots, since a semicolon would split the pattern in two.
string(CONCAT broken
    "^fixture/game/data/table\\.h:2: a header of game/data includes upward "
    "\"game/core/clock\\.h\", of game/core.[^\n]*\n"
    "fixture/game/puzzles/lock\\.h:2: a header of game/puzzles includes upward "
    "\"game/mechanisms/lever\\.h\", of its peer game/mechanisms.[^\n]*\n"
    "fixture/game/ui/panel\\.cpp:2: a source of game/ui includes upward "
    "\"game/boot/manager_controller\\.h\", of game/boot,[^\n]*\n"
    "fixture/game/ui/panel\\.h:2: a header of game/ui includes upward "
    "\"game/boot/main_game\\.h\", of game/boot.[^\n]*\n"
    "4 includes break the order\n$")
set_tests_properties(layering/broken PROPERTIES PASS_REGULAR_EXPRESSION "${broken}")
