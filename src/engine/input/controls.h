#pragma once

#include <cstdint>

namespace engine {

template <class E>
class Enum;

// clang-format off
/// A key by its place on a US keyboard, so that W, A, S and D lie together on every layout.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
    Return, Escape, Backspace, Tab, Space,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Insert, Delete,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote,
    Comma, Period, Slash,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Other,  ///< Any key without a name here.
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

/// The face buttons go by their place: `South` is A on an Xbox pad and cross on a PlayStation pad.
enum class PadButton : std::uint8_t {
    South, East, West, North, Select, Start, LeftStickPress, RightStickPress,
    LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
// clang-format on

/// Sticks go from -1 to 1, with y up; triggers from 0 to 1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// A kind of device, by the name that actions know it by. Every pad that is not a PlayStation pad
/// counts as `Xbox`; a touch screen counts as `Pc`.
enum class Scheme : std::uint8_t { Pc, Xbox, PS };

constexpr int kKeyCount = static_cast<int>(Key::Other) + 1;
constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;
constexpr int kPadButtonCount = static_cast<int>(PadButton::Right) + 1;
constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

void DescribeEnum(Enum<Key>& type);
void DescribeEnum(Enum<MouseButton>& type);
void DescribeEnum(Enum<PadButton>& type);
void DescribeEnum(Enum<PadAxis>& type);
void DescribeEnum(Enum<Scheme>& type);

}  // namespace engine
