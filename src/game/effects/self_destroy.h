#pragma once

#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace game {

/// Removes its object once its time is up, so that a tip or an effect that is made and left to
/// itself goes away by itself. It counts the game's time, as the clips that fade it do.
class SelfDestroy final : public engine::Component {
public:
    static void Describe(engine::Type<SelfDestroy>& type);

private:
    void OnEnable() override;
    engine::Routine Expire();

    float _time = 3.0f;  ///< Seconds from its activation.
};

}  // namespace game
