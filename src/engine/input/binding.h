#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/controls.h"
#include "engine/math/vector.h"
#include "engine/object/types/reader.h"

namespace engine {

class Input;
struct Pad;

/// One key, button, axis or stick. Content writes `Key/E`, `Mouse/Wheel`, `Pad/LeftStick`, or
/// `Xbox/South` and `PS/South` for the pads of one scheme; docs/content.md lists them all.
class Control {
public:
    bool IsTwoDimensional() const;

    /// A control of one dimension has its value in x. Of several pads, the one moved most counts.
    Vec2 Read(const Input& input, float deadZone) const;

private:
    friend struct Codec<Control>;

    enum class Source : std::uint8_t {
        Key,
        AnyKey,
        MouseButton,
        Wheel,
        MouseMotion,
        PadButton,
        PadAxis,
        LeftStick,
        RightStick,
        Dpad,
    };

    Vec2 ReadPad(const Pad& pad, float deadZone) const;

    Source _source = Source::Key;
    int _code = 0;  ///< Which key, button or axis.
    std::optional<Scheme> _onlyFor;
};

/// One way to work an action: a control, or a composite of buttons that pull in different
/// directions, written `{negative: Key/Q, positive: Key/E}` or with `up`, `down`, `left`, `right`.
class Binding {
public:
    bool IsTwoDimensional() const { return _twoDimensional; }

    /// A composite's diagonals have length 1.
    Vec2 Read(const Input& input, float deadZone) const;

private:
    friend struct Codec<Binding>;

    struct Part {
        Control control;
        Vec2 direction;
    };

    Control _control;
    std::vector<Part> _parts;  ///< Empty unless it is a composite.
    bool _twoDimensional = false;
};

template <>
struct Codec<Control> {
    static void Read(Reader& reader, const Node& node, Control& control);
};

template <>
struct Codec<Binding> {
    static void Read(Reader& reader, const Node& node, Binding& binding);
};

}  // namespace engine
