#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

class SceneBox;

/// The pushable box that a collider belongs to, if it is tagged as one.
engine::Ref<SceneBox> BoxOf(const engine::Collider& collider);
bool BelongsToFocusedRole(const engine::Collider& collider);

/// The part of a trigger that lets a pushable box in its area take the interaction for itself,
/// unless the box's priority is lower. Overrides of the contact hooks call them.
class BlockableTrigger : public IPlayerSceneTrigger, public engine::TriggerListener {
public:
    int GetPriority() const override { return _priority; }

protected:
    ~BlockableTrigger() = default;

    bool IsBlocked() const { return !_boxCount.empty(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int _priority = 0;

private:
    std::vector<engine::InstanceId> _boxCount;
};

}  // namespace game
