#pragma once

#include <string_view>

#include "engine/object/scene_object.h"

/// The layers and tags by which roles tell what they touch.
namespace game::physics {

constexpr int kRoleLayer = 8;
constexpr int kWallLayer = 9;
constexpr int kGroundLayer = 13;
constexpr int kPassingRoleLayer = 19;   ///< Of a role that passes through walls, as in a door.
constexpr int kClimbingRoleLayer = 22;  ///< Of a role on a wall, which passes the ground too.

constexpr engine::LayerMask kWallMask = 1u << kWallLayer;
constexpr engine::LayerMask kGroundMask = 1u << kGroundLayer;

constexpr std::string_view kGroundTag = "Ground";
constexpr std::string_view kIgnoreableTag = "Ignoreable";  ///< Of a wall that may let a role pass.

}  // namespace game::physics
