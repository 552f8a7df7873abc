#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/binding.h"
#include "engine/object/scope_exit.h"
#include "engine/object/signal.h"

namespace engine {

template <class T>
class Type;

enum class ActionKind { Button, Axis, Vector2 };
void DescribeEnum(Enum<ActionKind>& type);

/// Something that the player can do, and the controls that do it. It is one of an `ActionSet`, or
/// a described field of its own:
///
///     _consoleKey: {bindings: [Key/Backquote]}
///
/// Leaving rest is `started` and `performed` together; an axis or a vector is `performed` again at
/// each change; coming to rest is `cancelled`, with a value of zero. Of several bindings, the one
/// moved most counts. A copy has the same bindings, is disabled and has no listeners.
class InputAction {
public:
    static void Describe(Type<InputAction>& type);

    InputAction() = default;
    InputAction(const InputAction& other) { *this = other; }
    InputAction& operator=(const InputAction& other);

    ActionKind Kind() const { return _kind; }

    /// A button that is held already counts from its next press; an axis or a vector at once.
    void Enable();
    /// Cancels it if it is under way.
    void Disable();
    bool IsEnabled() const { return _connection != nullptr; }

    /// Between `started` and `cancelled`.
    bool IsActive() const { return _active; }

    /// An axis's value; 1 or 0 for a button.
    float Value() const { return _value.x; }
    Vec2 Vector() const { return _value; }

    Signal<const InputAction&> started;
    Signal<const InputAction&> performed;
    Signal<const InputAction&> cancelled;

private:
    std::string CheckBindings() const;
    Vec2 ReadControls() const;
    void Refresh();
    void Cancel();

    ActionKind _kind = ActionKind::Button;
    std::vector<Binding> _bindings;
    float _deadZone = 0.2f;  ///< Of each axis of a pad.

    Vec2 _value;
    bool _active = false;
    std::shared_ptr<ScopeExit> _connection;
};

}  // namespace engine
