/*
 * Tracks which box colliders now block a trigger, by instance id, so that a box is matched on
 * leaving without being examined again.
 */
#include "game/scene/triggers/blockable_trigger.h"

#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/scene_box.h"

namespace game {

engine::Ref<SceneBox> BoxOf(const engine::Collider& collider) {
    return collider.Owner().Tag() == kBoxTag ? collider.Owner().GetComponent<SceneBox>() : nullptr;
}

bool BelongsToFocusedRole(const engine::Collider& collider) {
    const engine::Ref<RoleController> role = RoleController::Instance();
    // Compares owners, so any collider on the focused role's own object counts.
    return role && &role->Owner() == &collider.Owner();
}

void BlockableTrigger::OnTriggerEnter(engine::Collider& other) {
    // Equal priority blocks too: with `_priority` 2, a box of 2 or 3 is listed and one of 1 is
    // ignored.
    if (const engine::Ref<SceneBox> box = BoxOf(other); box && box->Priority() >= _priority) {
        _boxCount.push_back(other.GetInstanceId());
    }
}

void BlockableTrigger::OnTriggerExit(engine::Collider& other) {
    if (const auto box = std::ranges::find(_boxCount, other.GetInstanceId());
        box != _boxCount.end()) {
        _boxCount.erase(box);
    }
}

}  // namespace game
