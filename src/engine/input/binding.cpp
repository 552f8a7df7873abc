/*
 * Parses controls and bindings from content and turns the state held by `Input` into a `Vec2`. The
 * two codecs fill the private fields; after that `Binding::Read` either passes on its one control
 * or adds up its parts, and `Control::Read` goes to the keyboard, the mouse or the pads by its
 * source. One-dimensional values travel in x with y at 0, so callers handle a single type. Sticks,
 * the d-pad and composites are cut to length 1, while the wheel and mouse motion come through
 * unscaled.
 */
#include "engine/input/binding.h"

#include <string>

#include "engine/input/input.h"
#include "engine/object/types/enum.h"

namespace engine {

namespace {

/// Each axis has a dead zone of its own, so that a stick pushed nearly sideways reads as exactly
/// sideways, which menus rely on. The rest of the range is stretched to begin at 0.
float ReadAxis(const Pad& pad, PadAxis axis, float deadZone) {
    const float value = pad.Axis(axis);
    // With a dead zone of 0.2, a reading of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and its sign makes
    // that -0.5; a reading of 0.1 gives 0. The dead zone must stay below 1, or no range is left to
    // stretch.
    const float travel = InverseLerp(deadZone, 1.0f, std::abs(value));
    return travel > 0.0f ? Sign(value) * travel : 0.0f;
}

// (1, 1) becomes about (0.71, 0.71), while (0.3, 0) stays as it is and zero does not get as far as
// `Normalized`.
Vec2 AtMostUnit(Vec2 v) {
    return LengthSquared(v) > 1.0f ? Normalized(v) : v;
}

Vec2 ReadStick(const Pad& pad, PadAxis x, PadAxis y, float deadZone) {
    return AtMostUnit({ReadAxis(pad, x, deadZone), ReadAxis(pad, y, deadZone)});
}

// Opposite directions held together cancel out to 0.
Vec2 ReadDpad(const Pad& pad) {
    const auto held = [&](PadButton button) { return pad.buttons.IsHeld(button) ? 1.0f : 0.0f; };
    return AtMostUnit({held(PadButton::Right) - held(PadButton::Left),
                       held(PadButton::Up) - held(PadButton::Down)});
}

Vec2 ButtonValue(bool held) {
    return {held ? 1.0f : 0.0f, 0.0f};
}

}  // namespace

bool Control::IsTwoDimensional() const {
    return _source == Source::MouseMotion || _source == Source::LeftStick ||
           _source == Source::RightStick || _source == Source::Dpad;
}

Vec2 Control::Read(const Input& input, float deadZone) const {
    switch (_source) {
        case Source::Key:
            return ButtonValue(input.Keys().IsHeld(static_cast<Key>(_code)));
        case Source::AnyKey:
            return ButtonValue(input.Keys().AnyIsHeld());
        case Source::MouseButton:
            return ButtonValue(input.MouseButtons().IsHeld(static_cast<MouseButton>(_code)));
        case Source::Wheel:
            return {input.Wheel().y, 0.0f};
        case Source::MouseMotion:
            return input.MouseMotion();
        // The pad sources leave the switch here, since several pads may have an answer.
        default:
            break;
    }
    Vec2 strongest;
    for (const Pad& pad : input.Pads()) {
        // An empty `_onlyFor` falls back to the pad's own scheme and so matches every pad.
        if (_onlyFor.value_or(pad.scheme) == pad.scheme) {
            const Vec2 value = ReadPad(pad, deadZone);
            // Squared lengths ignore the sign, so -0.8 beats 0.5. On a tie the earlier pad stays.
            strongest = LengthSquared(value) > LengthSquared(strongest) ? value : strongest;
        }
    }
    return strongest;
}

Vec2 Control::ReadPad(const Pad& pad, float deadZone) const {
    switch (_source) {
        case Source::PadButton:
            return ButtonValue(pad.buttons.IsHeld(static_cast<PadButton>(_code)));
        case Source::PadAxis:
            return {ReadAxis(pad, static_cast<PadAxis>(_code), deadZone), 0.0f};
        case Source::LeftStick:
            return ReadStick(pad, PadAxis::LeftX, PadAxis::LeftY, deadZone);
        case Source::RightStick:
            return ReadStick(pad, PadAxis::RightX, PadAxis::RightY, deadZone);
        // Only `Dpad` gets here, because `Read` answers the keyboard and mouse sources itself.
        default:
            return ReadDpad(pad);
    }
}

Vec2 Binding::Read(const Input& input, float deadZone) const {
    if (_parts.empty()) {
        return _control.Read(input, deadZone);
    }
    Vec2 sum;
    for (const Part& part : _parts) {
        // Clamping drops the negative half of an axis, so -0.7 adds nothing, and three notches of
        // the wheel count as 1. A part can only pull along its own direction.
        sum += part.direction * Clamp01(part.control.Read(input, deadZone).x);
    }
    return AtMostUnit(sum);
}

void Codec<Control>::Read(Reader& reader, const Node& node, Control& control) {
    using Source = Control::Source;
    if (!reader.ExpectScalar(node, "a control such as Key/E")) {
        return;
    }
    const std::string_view path = node.text;
    const std::size_t slash = path.find('/');
    const std::string_view device = path.substr(0, slash);
    const std::string_view name = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    Control parsed;
    std::vector<std::string_view> known;
    // Each candidate is kept, even after a match, so that a failed lookup has the device's full
    // list to suggest from.
    const auto offer = [&](std::string_view candidate, Source source, int code = 0) {
        known.push_back(candidate);
        if (candidate == name) {
            parsed._source = source;
            parsed._code = code;
        }
    };
    const auto offerAll = [&]<class E>(const Enum<E>& controls, Source source) {
        for (std::size_t i = 0; i < controls.Names().size(); ++i) {
            offer(controls.Names()[i], source, static_cast<int>(controls.Values()[i]));
        }
    };

    if (device == "Key") {
        offerAll(EnumOf<Key>(), Source::Key);
        offer("Any", Source::AnyKey);
    } else if (device == "Mouse") {
        offerAll(EnumOf<MouseButton>(), Source::MouseButton);
        offer("Wheel", Source::Wheel);
        offer("Motion", Source::MouseMotion);
    } else if (device == "Pad" || device == "Xbox" || device == "PS") {
        // `Pad` is no name of a `Scheme`, so it leaves this empty and any pad will do.
        parsed._onlyFor = ParseEnum<Scheme>(device);
        offerAll(EnumOf<PadButton>(), Source::PadButton);
        offerAll(EnumOf<PadAxis>(), Source::PadAxis);
        offer("LeftStick", Source::LeftStick);
        offer("RightStick", Source::RightStick);
        offer("Dpad", Source::Dpad);
    } else {
        reader.Error(node, "'{}' does not begin with Key/, Mouse/, Pad/, Xbox/ or PS/", path);
        return;
    }

    if (std::ranges::find(known, name) == known.end()) {
        reader.Error(node, "unknown control '{}'{}", path, SuggestName(name, known));
    } else {
        // Assigned only on success; after an error the caller's control keeps what it had.
        control = parsed;
    }
}

void Codec<Binding>::Read(Reader& reader, const Node& node, Binding& binding) {
    // `readPart` appends, so the parts of an earlier read have to go first.
    binding = {};
    if (!node.IsMap()) {
        reader.Read(node, binding._control);
        binding._twoDimensional = binding._control.IsTwoDimensional();
        return;
    }

    const auto readPart = [&](std::string_view key, Vec2 direction) {
        if (Control control; reader.ReadOptional(node, key, control)) {
            // `Binding::Read` takes only x from a part, so the y of a stick would be lost.
            if (control.IsTwoDimensional()) {
                reader.Error(*node.Find(key), "'{}' must be a key, a button or an axis", key);
            }
            binding._parts.push_back({control, direction});
        }
    };
    // Either of these keys makes the map one-dimensional, and it is then checked against those two
    // keys alone.
    binding._twoDimensional = !node.Find("negative") && !node.Find("positive");
    if (binding._twoDimensional) {
        reader.ExpectMap(node, {"up", "down", "left", "right"});
        readPart("up", {0.0f, 1.0f});
        readPart("down", {0.0f, -1.0f});
        readPart("left", {-1.0f, 0.0f});
        readPart("right", {1.0f, 0.0f});
    } else {
        reader.ExpectMap(node, {"negative", "positive"});
        readPart("negative", {-1.0f, 0.0f});
        readPart("positive", {1.0f, 0.0f});
    }
}

}  // namespace engine
