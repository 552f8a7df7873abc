#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/host/game_info.h"

namespace playtest {

/// Plays a game as the command line says, and gives the exit code. Screenshots go to the working
/// directory, and what went wrong to `report`.
int Main(const engine::GameInfo& game, const std::vector<std::string>& arguments,
         std::ostream& report);

}  // namespace playtest
