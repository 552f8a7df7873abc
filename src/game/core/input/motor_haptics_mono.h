#pragma once

#include "engine/object/component.h"

namespace game {

/// Rumbles the current pad while it is `Open`, which an animation usually keys.
class MotorHapticsMono final : public engine::Component {
public:
    static void Describe(engine::Type<MotorHapticsMono>& type);

    bool Open = false;
    float strengthLow = 0.0f;  ///< The speeds of the two motors, from 0 to 1.
    float strengthHigh = 0.0f;
    bool InHaptics = false;  ///< It has started the motors.

private:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
