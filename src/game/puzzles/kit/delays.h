#pragma once

#include "engine/object/ref.h"
#include "engine/object/routine.h"

namespace game {

class UINavigation;

// Routines that locks start on their panel after a move. Each gives back what it holds when it
// ends early, as it does when the panel hides.

/// No puzzle may close for `seconds` of scaled time, so that a close key pressed with a move's
/// last key cannot cut the move's end short.
engine::Routine DelayEnableClose(float seconds);

/// After `seconds` of real time, unselects what `navigation` has selected, keeping the focus, so
/// that a button that a key pressed can be pressed again.
engine::Routine UnSelectButton(engine::Ref<UINavigation> navigation, float seconds = 0.8f);

}  // namespace game
