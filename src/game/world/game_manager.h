#pragma once

#include "game/core/singles/single_mono.h"

namespace game {

/// Owns the world, the saves and the archives.
// TODO: load the selected profile's world on `OnProfileDataLoaded`; saves, teleports, archives.
class GameManager final : public SingleMono<GameManager> {};

}  // namespace game
