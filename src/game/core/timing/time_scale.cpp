/*
 * Writes the field `i` to the engine's time scale in each update.
 */
#include "game/core/timing/time_scale.h"

#include "engine/object/describe.h"

namespace game {

void Time_Scale::Describe(engine::Type<Time_Scale>& type) {
    type.Field("i", &Time_Scale::i);
}

void Time_Scale::Update() {
    engine::Time::SetScale(i);
}

}  // namespace game
