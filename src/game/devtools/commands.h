#pragma once

#include <vector>

#include "game/devtools/console/command.h"

namespace game {

/// The console's commands, in the order in which it lists them.
std::vector<CommandData> AllCommands();

}  // namespace game
