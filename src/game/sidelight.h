/*
 * Gathers, as a compile-time constant, what the engine host is told about this game.
 */
#pragma once

#include "engine/host/game_info.h"
#include "game/types.h"

namespace game {

constexpr engine::GameInfo kSidelight{
    .title = "Sidelight",
    .fileName = "sidelight",
    .firstLevel = "Main",
    .registerTypes = RegisterGameTypes,
};

}  // namespace game
