#pragma once

#include <string_view>

#include "engine/object/scene_object.h"
#include "playtest/call.h"

namespace playtest {

/// The object at a path, which may begin at any depth. An active one is preferred.
engine::Ref<engine::SceneObject> FindByPath(std::string_view path);

/// The same, but throws when there is none.
engine::SceneObject& RequireObject(std::string_view path);

/// Where on the screen a player would aim at an object: on a canvas, the middle of its rectangle.
/// Throws for any other object if no camera draws its layer.
engine::Vec2 ScreenPointOf(const engine::SceneObject& object);
/// Where on the screen a point of the level appears, by the topmost camera that draws the object.
engine::Vec2 ScreenPointAt(const engine::SceneObject& object, engine::Vec2 world);

/// Where to put the pointer. Throws for an object that is inactive or off the screen.
engine::Vec2 AimAt(const Target& target);

/// The same, but also throws for an object that handles presses and would not get this one.
engine::Vec2 AimPressAt(const Target& target);

}  // namespace playtest
