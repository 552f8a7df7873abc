/*
 * Gives a component its own copy of an action set and reports changes of control scheme by name.
 * Whichever call first needs the entries makes the copy, so lookups and enabling share one list.
 * While enabled, the component follows the scheme signal of the device service.
 */
#include "engine/input/input_actions.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace engine {

void InputActions::Describe(Type<InputActions>& type) {
    type.Field("actions", &InputActions::_actions);
}

InputAction* InputActions::FindAction(std::string_view name) {
    const auto entry = std::ranges::find(Entries(), name, &ActionSet::Entry::name);
    return entry == _entries.end() ? nullptr : &entry->action;
}

std::string_view InputActions::SchemeName() const {
    return EnumName(_scheme);
}

void InputActions::OnEnable() {
    Devices().schemeChanged.Connect(*this, [this](Scheme scheme) { FollowScheme(scheme); });
    for (ActionSet::Entry& entry : Entries()) {
        entry.action.Enable();
    }
    // The scheme may have changed while this was disconnected; listeners hear of it only if it
    // differs from the one stored.
    FollowScheme(Devices().CurrentScheme());
}

void InputActions::OnDisable() {
    Devices().schemeChanged.Disconnect(*this);
    for (ActionSet::Entry& entry : _entries) {
        entry.action.Disable();
    }
}

/// Copied on first use, because a component that wakes earlier may ask for an action.
std::vector<ActionSet::Entry>& InputActions::Entries() {
    if (_entries.empty() && _actions) {
        _entries = _actions->entries;
    }
    return _entries;
}

void InputActions::FollowScheme(Scheme scheme) {
    if (std::exchange(_scheme, scheme) != scheme) {
        schemeChanged.Emit(SchemeName());
    }
}

}  // namespace engine
