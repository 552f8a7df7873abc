/*
 * Hands the arguments after the program's name to the playtest, which reports to the error stream.
 */
#include <iostream>

#include "game/sidelight.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
    return playtest::Main(game::kSidelight, {argv + 1, argv + argc}, std::cerr);
}
