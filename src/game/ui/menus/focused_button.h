#pragma once

#include "engine/object/ref.h"

namespace game {

class UINavigation;

/// Clicks the plain button on the item that the navigation has focused, if it has one. A plain
/// button hears only the pointer, so a panel that has some calls this for the confirm key.
void PressFocusedButton(const engine::Ref<UINavigation>& navigation);

}  // namespace game
