#pragma once

#include "game/core/base_mono.h"

namespace game {

/// The root of a character or a placed object.
// TODO: its config id, its save record and its components.
class EntityComponent : public BaseMono {};

}  // namespace game
