#pragma once

#include "game/core/singles/single_mono.h"

namespace game {

/// The game's side of the second mobile store, which only checks the player's age: once the check
/// has passed, the start menu opens its buttons.
class SingleDemo final : public SingleMono<SingleDemo> {
public:
    /// Starts the check; again, if it failed before.
    void InitSDK();

    /// A moment after the check has passed: the menu's buttons, or else the options.
    engine::Routine DelayStart();

    /// Of the store's SDK, for the options' log-out.
    void Release();
};

}  // namespace game
