#pragma once

#include "game_support/game_test.h"

namespace game {

/// The shipped first level with its cameras, its UI root and its input, but without the start-up:
/// the `MainGame` is disabled, so no manager has been made and no panel shown.
class EntryTest : public GameTest {
protected:
    EntryTest();

    /// The constructor has done this; a `Restart` needs it again.
    void SpawnEntry();
};

}  // namespace game
