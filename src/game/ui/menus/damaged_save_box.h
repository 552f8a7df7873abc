#pragma once

#include "game/data/records/save_hooks.h"
#include "game/world/game_manager.h"

namespace game {

/// Opens the start menu and tells the player over it that a save could not be taken up, and why.
/// If there is an `earlier` save, the box offers to go on from that one; otherwise it only says so.
void ShowDamagedSave(SaveDamage damage, CommonDataPtr earlier);

}  // namespace game
