#pragma once

namespace game {

// The entity ids of the two roles that the player leads.
constexpr int kBraskId = 1;
constexpr int kVelmorId = 101;

}  // namespace game
