#pragma once

// What the host, or a test, tells `Input`. Positions are screen pixels from the bottom left.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/controls.h"
#include "engine/math/vector.h"

namespace engine {

/// Names a pad for as long as it stays plugged in.
using PadId = int;

/// Names a finger for as long as it stays down.
using FingerId = std::int64_t;

/// A key that goes down again without having gone up is repeating, which only typing notices.
struct KeyChanged {
    Key key = Key::None;
    bool down = false;
};

struct TextTyped {
    std::string text;  ///< UTF-8.
};

struct MouseMoved {
    Vec2 position;
    bool warped = false;  ///< The game moved it, which is no use of the mouse.
};

struct MouseButtonChanged {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct WheelTurned {
    Vec2 notches;  ///< y is positive away from the player.
};

enum class TouchPhase { Began, Moved, Ended };

struct TouchChanged {
    FingerId finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct PadPlugged {
    PadId pad = 0;
    Scheme scheme = Scheme::Xbox;
};

struct PadUnplugged {
    PadId pad = 0;
};

struct PadButtonChanged {
    PadId pad = 0;
    PadButton button = PadButton::South;
    bool down = false;
};

struct PadAxisMoved {
    PadId pad = 0;
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;
};

/// Reaches `Application::SetFocused`. Losing the focus releases everything that is held.
struct FocusChanged {
    bool focused = true;
};

using DeviceEvent =
    std::variant<KeyChanged, TextTyped, MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged,
                 PadPlugged, PadUnplugged, PadButtonChanged, PadAxisMoved, FocusChanged>;

}  // namespace engine
