#pragma once

#include <string>
#include <string_view>

#include "engine/object/scene_object.h"

namespace playtest {

/// For "Panel/Child": the child at any depth below the panel of that name. An active one comes
/// first. Null if the path does not begin with a panel's name.
engine::Ref<engine::SceneObject> FindInPanel(std::string_view path);

/// The shortest such path of the item that has the focus, in the panel that has it; or "".
std::string FocusedPath();

}  // namespace playtest
