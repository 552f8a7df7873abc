#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/action_set.h"
#include "engine/object/component.h"

namespace engine {

/// Owns a copy of an action set, whose actions are enabled while the component is.
class InputActions : public Component {
public:
    static void Describe(Type<InputActions>& type);

    /// Null if the set has no such action. The action lasts as long as the component.
    InputAction* FindAction(std::string_view name);

    /// "Pc", "Xbox" or "PS": the kind of device that the player used last.
    std::string_view SchemeName() const;

    /// Has the new name, and comes before the actions of the press that changed the scheme.
    Signal<std::string_view> schemeChanged;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ActionSet::Entry>& Entries();
    void FollowScheme(Scheme scheme);

    Asset<ActionSet> _actions;
    std::vector<ActionSet::Entry> _entries;
    Scheme _scheme = Scheme::Pc;
};

}  // namespace engine
