/*
 * Gives the input enums the names that `Codec<Control>` matches against the text of content. Names
 * and enumerators pair up by position, so one added or moved in controls.h needs the same change
 * at the same place here.
 */
#include "engine/input/controls.h"

#include "engine/object/types/enum.h"

namespace engine {

// The digits go by `0` to `9`, unlike their enumerators `Digit0` to `Digit9`.
void DescribeEnum(Enum<Key>& type) {
    // clang-format off
    type.Sequence({
        "None",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
        "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
        "KeypadEnter", "KeypadPlus", "KeypadMinus",
        "Return", "Escape", "Backspace", "Tab", "Space",
        "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Insert", "Delete",
        "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote",
        "Backquote", "Comma", "Period", "Slash",
        "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
        "Other",
    });
    // clang-format on
}

void DescribeEnum(Enum<MouseButton>& type) {
    type.Sequence({"Left", "Right", "Middle"});
}

// Buttons and axes are offered under the same device, so their names must not overlap.
void DescribeEnum(Enum<PadButton>& type) {
    type.Sequence({"South", "East", "West", "North", "Select", "Start", "LeftStickPress",
                   "RightStickPress", "LeftShoulder", "RightShoulder", "Up", "Down", "Left",
                   "Right"});
}

void DescribeEnum(Enum<PadAxis>& type) {
    type.Sequence({"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"});
}

// `Xbox` and `PS` also serve as the device part of a control's path.
void DescribeEnum(Enum<Scheme>& type) {
    type.Sequence({"Pc", "Xbox", "PS"});
}

}  // namespace engine
