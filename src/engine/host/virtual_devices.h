#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

/// A keyboard, a mouse, a touch screen and pads for a headless `Host`, which must outlast them.
/// What they do enters the system's event queue and is translated like a player's input.
/// Positions are screen pixels; the mouse lands on the nearest pixel of the window.
class VirtualDevices {
public:
    VirtualDevices();
    ~VirtualDevices();

    void SetKey(Key key, bool down);
    void TypeCharacter(std::string_view utf8);

    void MoveMouse(Vec2 position);
    void SetMouseButton(MouseButton button, bool down);
    void TurnWheel(int notches);
    void SetTouch(FingerId finger, TouchPhase phase, Vec2 position);

    void SetFocus(bool focused);
    void CloseWindow();

    /// The calls below go to the pad that was plugged in last, and throw if there is none.
    void PlugPad(Scheme scheme);
    bool HasPad() const { return !_pads.empty(); }

    void UnplugPad();
    void SetPadButton(PadButton button, bool down);
    void SetPadAxis(PadAxis axis, float value);
    Rumble PadRumble() const;

private:
    class VirtualPad;

    VirtualPad& NewestPad() const;

    Vec2i _mousePixel;
    std::vector<std::unique_ptr<VirtualPad>> _pads;
};

}  // namespace engine
