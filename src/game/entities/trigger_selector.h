#pragma once

#include <vector>

#include "engine/object/ref.h"

namespace engine {
class Collider;
}

namespace game {

class IPlayerSceneTrigger;
class RoleController;

/// Keeps the triggers in whose areas a role stands and, while that role has the focus, selects the
/// one that shows its prompt and answers the interact key.
class TriggerSelector {
public:
    using Trigger = engine::Ref<IPlayerSceneTrigger>;

    /// It must be a member of that role.
    explicit TriggerSelector(RoleController& role) : _role(role) {}

    Trigger Selected() const { return _currentSelectTrigger; }

    void OnEnter(const engine::Collider& area);
    void OnExit(const engine::Collider& area);

    /// Whether the role may select at all just now.
    bool CheckUpdateTrigger() const;
    /// The highest in priority that will do; of equals, the nearest along the ground, and of
    /// those the one entered first.
    Trigger GetFirstSelectTrigger();
    /// While the role may not select, the selection stays as it is.
    void UpdateSelectTrigger();
    void UnSelectTrigger();

    bool DoTrigger(Trigger trigger);
    /// Operates that trigger as the interact key would, if the role stands in its area and may
    /// select it.
    bool DoTriggerInReach(const Trigger& trigger);

    /// Has `Tick` drop a selection that is no longer allowed, and select afresh a little later.
    void AutoUpdateTrigger() { _autoUpdateFlag = true; }
    void Tick();

private:
    void UpdateIfActionAllows();
    void DropIfNotAllowed();
    /// How far the trigger's thing is from the role, along the ground.
    float DistanceTo(const Trigger& trigger) const;

    RoleController& _role;
    std::vector<Trigger> _allSelectTrigger;  ///< Once for each area that it is in.
    Trigger _currentSelectTrigger;
    bool _autoUpdateFlag = false;
    bool _updateFlag = false;  ///< The timer runs.
    float _updateFlagDuration = 0.0f;
};

}  // namespace game
