/*
 * Moves the mouse and the fingers for a script. A target is first resolved to a screen point by
 * Aim or AimPress, which start the game, and that point then goes to the virtual devices through
 * play.Perform. The mouse and touch verbs drive their own device whatever the platform, while
 * `click` and `drag` go through Press, Slide and Release, which choose the device by
 * play.IsPhone().
 */
#include "playtest/locate.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kDefaultDragFrames = 10;

using OptionalButton = std::optional<MouseButton>;
using OptionalFinger = std::optional<int>;

Vec2 Aim(Play& play, const Target& target) {
    play.Start();
    return AimAt(target);
}

Vec2 AimPress(Play& play, const Target& target) {
    play.Start();
    return AimPressAt(target);
}

void MoveMouse(Play& play, Vec2 to) {
    play.Perform([&](VirtualDevices& devices) { devices.MoveMouse(to); });
}

void SetButton(Play& play, OptionalButton button, bool down) {
    play.Perform([&](VirtualDevices& devices) {
        devices.SetMouseButton(button.value_or(MouseButton::Left), down);
    });
}

void SetTouch(Play& play, TouchPhase phase, Vec2 at, OptionalFinger finger = {}) {
    // Finger 1 is the default here and in LiftFinger; the two must agree, or a touch begun without
    // a number could not be lifted without one.
    play.Perform([&](VirtualDevices& devices) { devices.SetTouch(finger.value_or(1), phase, at); });
}

// A script names no place when it lifts a finger, so the touch ends at the finger's last known
// position. Lifting one that is not down throws.
void LiftFinger(Play& play, OptionalFinger finger = {}) {
    play.Start();
    const std::vector<Touch>& touches = Devices().Touches();
    const auto touch = std::ranges::find(touches, finger.value_or(1), &Touch::finger);
    if (touch == touches.end()) {
        throw std::logic_error("that finger is not down");
    }
    // `touches` refers to the devices' own list, but SetTouch takes the position by value, so it
    // is copied before the touch is changed.
    SetTouch(play, TouchPhase::Ended, touch->position, finger);
}

// The three below use a finger on a phone, and the mouse elsewhere.

void Press(Play& play, Vec2 at, OptionalButton button = {}) {
    if (play.IsPhone()) {
        SetTouch(play, TouchPhase::Began, at);
    } else {
        // The mouse has to arrive before the button goes down, or the press would land where the
        // pointer was. A finger brings its position with it and ignores `button`.
        MoveMouse(play, at);
        SetButton(play, button, true);
    }
}

void Slide(Play& play, Vec2 to) {
    play.IsPhone() ? SetTouch(play, TouchPhase::Moved, to) : MoveMouse(play, to);
}

void Release(Play& play, Vec2 at, OptionalButton button = {}) {
    // The mouse ignores `at` and lets go wherever the last move left it, so callers must have
    // moved it there already.
    play.IsPhone() ? SetTouch(play, TouchPhase::Ended, at) : SetButton(play, button, false);
}

void Drag(Play& play, Vec2 from, Vec2 to, int frames) {
    Press(play, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 to `frames` makes the last slide end at `to`: from x 0 to 100 in 10
        // frames it visits 10, 20 and so on up to 100. The start needs no slide, since Press is
        // already there.
        Slide(play, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(play, to);
}

void DefineMouseVerbs(Script& script, Play& play) {
    script.Define("mouse_move", [&](const Target& to) { MoveMouse(play, Aim(play, to)); });
    script.Define("mouse_down", [&](OptionalButton button) { SetButton(play, button, true); });
    script.Define("mouse_up", [&](OptionalButton button) { SetButton(play, button, false); });
    script.Define("wheel", [&](int notches) {
        play.Perform([&](VirtualDevices& devices) { devices.TurnWheel(notches); });
    });
}

void DefineTouchVerbs(Script& script, Play& play) {
    script.Define("touch_down", [&](const Target& at, OptionalFinger finger) {
        SetTouch(play, TouchPhase::Began, AimPress(play, at), finger);
    });
    script.Define("touch_move", [&](const Target& to, OptionalFinger finger) {
        SetTouch(play, TouchPhase::Moved, Aim(play, to), finger);
    });
    script.Define("touch_up", [&](OptionalFinger finger) { LiftFinger(play, finger); });
    script.Define("touch", [&](const Target& target, OptionalFinger finger) {
        const Vec2 at = AimPress(play, target);
        SetTouch(play, TouchPhase::Began, at, finger);
        SetTouch(play, TouchPhase::Ended, at, finger);
    });
}

}  // namespace

void DefinePointerVerbs(Script& script, Play& play) {
    DefineMouseVerbs(script, play);
    DefineTouchVerbs(script, play);
    script.Define("click", [&](const Target& target, OptionalButton button) {
        // Aimed once, so the release lands where the press did even if the press makes the target
        // move.
        const Vec2 at = AimPress(play, target);
        Press(play, at, button);
        Release(play, at, button);
    });
    script.Define("drag", [&](const Target& from, const Target& to, std::optional<int> frames) {
        // Both ends are fixed before the press, so a target that moves during the drag is not
        // followed. At least one frame is forced, because with 0 there would be no slide and the
        // mouse would let go at the start.
        Drag(play, AimPress(play, from), Aim(play, to),
             std::max(frames.value_or(kDefaultDragFrames), 1));
    });
    script.Define("pointer", [&] {
        play.Start();
        return Devices().MousePosition();
    });
}

}  // namespace playtest
