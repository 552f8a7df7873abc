/*
 * Polls `Open` in each Update and passes it on as rumble calls.
 */
#include "game/core/input/motor_haptics_mono.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace game {

void MotorHapticsMono::Describe(engine::Type<MotorHapticsMono>& type) {
    type.Field("Open", &MotorHapticsMono::Open)
        .Field("strengthLow", &MotorHapticsMono::strengthLow)
        .Field("strengthHigh", &MotorHapticsMono::strengthHigh);
}

void MotorHapticsMono::Update() {
    InHaptics |= Open;
    engine::Input& devices = engine::Devices();
    if (!devices.CurrentPad()) {
        return;
    }
    if (Open) {
        // Sent again each frame, so changed strengths take effect while it is open.
        devices.SetRumble({strengthLow, strengthHigh});
        devices.ResumeRumble();
    } else if (std::exchange(InHaptics, false)) {
        // Pauses once after closing. Without a pad, `InHaptics` stays set and the pause waits.
        devices.PauseRumble();
    }
}

void MotorHapticsMono::OnDestroy() {
    engine::Devices().PauseRumble();
}

}  // namespace game
