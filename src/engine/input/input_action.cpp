/*
 * Reduces an action's bindings to one value and reports its changes as `started`, `performed` and
 * `cancelled`. `Enable` connects `Refresh` to the devices' `changed`, and `Refresh` compares a new
 * reading with the stored value. `_connection` owns that link, and its expiry tells `Refresh` that
 * a listener has ended the action.
 */
#include "engine/input/input_action.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace engine {

namespace {

/// A trigger that trembles at one of these does not press its button again and again.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.35f;

void StopListening(ListenerId id) {
    // An action that a service owns can outlive the devices.
    if (Input* input =
            Application::Exists() ? Application::Current().FindService<Input>() : nullptr) {
        input->changed.Disconnect(id);
    }
}

}  // namespace

void DescribeEnum(Enum<ActionKind>& type) {
    type.Sequence({"Button", "Axis", "Vector2"});
}

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("kind", &InputAction::_kind)
        .Field("bindings", &InputAction::_bindings)
        .Field("deadZone", &InputAction::_deadZone)
        .Check(&InputAction::CheckBindings);
}

InputAction& InputAction::operator=(const InputAction& other) {
    if (this == &other) {
        return *this;
    }
    // Only the settings are copied. The value, the active flag and the connection stay this
    // action's own.
    _kind = other._kind;
    _bindings = other._bindings;
    _deadZone = other._deadZone;
    return *this;
}

void InputAction::Enable() {
    if (IsEnabled()) {
        return;
    }
    // A button already held counts as known, so it must be let go and pressed again to start.
    // Other kinds begin at 0 and start on the next `changed`.
    _value = _kind == ActionKind::Button ? ReadControls() : Vec2();
    const ListenerId id = Devices().changed.Connect([this] { Refresh(); });
    _connection = std::make_shared<ScopeExit>([id] { StopListening(id); });
}

void InputAction::Disable() {
    _connection.reset();
    Cancel();
}

std::string InputAction::CheckBindings() const {
    // Written as a negation so that NaN is refused too.
    if (!(_deadZone >= 0.0f && _deadZone < 1.0f)) {
        return "'deadZone' must be at least 0 and less than 1";
    }
    const bool isVector = _kind == ActionKind::Vector2;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].IsTwoDimensional() != isVector) {
            return fmt::format("binding {} has {}, which does not suit the kind {}", i + 1,
                               isVector ? "one dimension" : "two dimensions", EnumName(_kind));
        }
    }
    return "";
}

Vec2 InputAction::ReadControls() const {
    const Input& input = Devices();
    Vec2 strongest;
    for (const Binding& binding : _bindings) {
        const Vec2 value = binding.Read(input, _deadZone);
        strongest = LengthSquared(value) > LengthSquared(strongest) ? value : strongest;
    }
    if (_kind != ActionKind::Button) {
        return strongest;
    }
    // A trigger at 0.4 keeps a pressed button down but does not press a released one.
    const float threshold = _value.x > 0.0f ? kReleasePoint : kPressPoint;
    return {std::abs(strongest.x) >= threshold ? 1.0f : 0.0f, 0.0f};
}

void InputAction::Refresh() {
    const Vec2 value = ReadControls();
    if (value == _value) {
        return;
    }
    if (value == Vec2()) {
        Cancel();
        return;
    }
    _value = value;
    if (!std::exchange(_active, true)) {
        // Held locally, because the listeners of `started` may destroy this object and its
        // members.
        const std::weak_ptr connection = _connection;
        started.Emit(*this);
        if (connection.expired()) {
            return;  // A listener has disabled or destroyed this action.
        }
    }
    performed.Emit(*this);
}

void InputAction::Cancel() {
    // Cleared before the signal, so listeners read 0. Without an earlier `started` there is no
    // `cancelled`.
    _value = {};
    if (std::exchange(_active, false)) {
        cancelled.Emit(*this);
    }
}

}  // namespace engine
