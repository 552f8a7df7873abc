/*
 * Hands the game's description to the engine's host and returns its result as the exit code.
 */
#include "engine/host/host.h"
#include "game/sidelight.h"

int main() {
    return engine::RunGame(game::kSidelight);
}
