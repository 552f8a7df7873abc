#pragma once

#include <string>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
}

namespace game {

/// Plays `state` on an animator that a template may leave out; without one, nothing happens.
/// Without a layer, on the first layer that has the state.
void PlayState(const engine::Ref<engine::Animator>& animator, std::string_view state,
               int layer = -1);

/// Plays `state` and waits until it has played through. Without an animator it ends at once.
engine::Routine PlayStateSync(engine::Ref<engine::Animator> animator, std::string state);

}  // namespace game
