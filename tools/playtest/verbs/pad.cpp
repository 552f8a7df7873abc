/*
 * Plays the part of a gamepad: a script plugs it in, presses buttons and triggers, tilts sticks
 * and reads back the rumble and the current control scheme. Pressing or tilting goes through
 * EnsurePad first, so a script that never plugs a pad still gets one.
 */
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

enum class Side { Left, Right };

// The names stand in the order of the enumerators, so a change to Side has to be made here as
// well.
void DescribeEnum(Enum<Side>& type) {
    type.Sequence({"Left", "Right"});
}

void Plug(Play& play, Scheme scheme) {
    play.Perform([&](VirtualDevices& devices) { devices.PlugPad(scheme); });
}

void EnsurePad(Play& play) {
    // Plugs only when there is no pad, so the scheme that a script chose with `plug` is kept.
    if (!play.Hands().HasPad()) {
        Plug(play, Scheme::Xbox);
    }
}

/// A script presses a trigger as it does a button.
void SetControl(Play& play, const std::string& name, bool down) {
    EnsurePad(play);
    play.Perform([&](VirtualDevices& devices) {
        // Triggers are axes, so their names are looked up in a different enum from the buttons'.
        // Down sets the axis to 1 and up to 0, with nothing between.
        if (name.ends_with("Trigger")) {
            devices.SetPadAxis(Named<PadAxis>(name), down ? 1.0f : 0.0f);
        } else {
            devices.SetPadButton(Named<PadButton>(name), down);
        }
    });
}

// The stick stays where it is put: nothing here centres it again, so a script does that with a
// zero vector.
void MoveStick(Play& play, Vec2 value, Side side) {
    EnsurePad(play);
    play.Perform([&](VirtualDevices& devices) {
        devices.SetPadAxis(side == Side::Left ? PadAxis::LeftX : PadAxis::RightX, value.x);
        devices.SetPadAxis(side == Side::Left ? PadAxis::LeftY : PadAxis::RightY, value.y);
    });
}

}  // namespace

void DefinePadVerbs(Script& script, Play& play) {
    script.Define("plug", [&](Scheme scheme) { Plug(play, scheme); });
    script.Define("unplug", [&] { play.Perform(&VirtualDevices::UnplugPad); });
    script.Define("pad_down", [&](const std::string& name) { SetControl(play, name, true); });
    script.Define("pad_up", [&](const std::string& name) { SetControl(play, name, false); });
    script.Define("pad", [&](const std::string& name) {
        SetControl(play, name, true);
        SetControl(play, name, false);
    });
    script.Define("stick", [&](Vec2 value, std::optional<Side> side) {
        MoveStick(play, value, side.value_or(Side::Left));
    });

    script.Define("rumble", [&] {
        const Rumble motors = play.Hands().PadRumble();
        return Vec2(motors.low, motors.high);
    });
    script.Define("scheme", [&] {
        play.Start();
        return EnumName(Devices().CurrentScheme());
    });
}

}  // namespace playtest
