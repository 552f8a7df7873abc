/*
 * Lets a role climb a ladder from either end. The ladder recomputes its world rectangle on every
 * Update, and a handle at an end takes its climbing line from that rectangle, decides whether it
 * can be used and passes itself to the role's StartLadder.
 */
#include "game/mechanisms/spots/scene_ladder.h"

#include "engine/object/describe.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "game/entities/role_controller.h"

namespace game {

void DescribeEnum(engine::Enum<SceneLadderHandle::ClimbDirectionEnum>& type) {
    type.Sequence({"Up", "Down"});
}

void DescribeEnum(engine::Enum<SceneLadderHandle::Setdir>& type) {
    using enum SceneLadderHandle::Setdir;
    // These values start at -1, so each is named with its own value instead of by position.
    type.Value("right", right).Value("def", def).Value("left", left);
}

void SceneLadder::Describe(engine::Type<SceneLadder>& type) {
    type.Field("_rect", &SceneLadder::_rect);
}

void SceneLadder::UpdateRealRect() {
    const engine::Vec2 position(GetTransform().Position());
    // Only the position is added; rotation and scale play no part. The default rectangle on a
    // ladder at (5, 2) spans (5, 2) to (6, 3), which makes TargetX 5.5.
    _realRect = {_rect.min + position, _rect.max + position};
}

void SceneLadderHandle::Describe(engine::Type<SceneLadderHandle>& type) {
    type.Base<MovementSpot>()
        .Field("_ladder", &SceneLadderHandle::_ladder)
        .Field("_climbDirection", &SceneLadderHandle::_climbDirection)
        .Field("StopRight", &SceneLadderHandle::StopRight)
        .Field("_fallAction", &SceneLadderHandle::_fallAction)
        .Field("_useCollider", &SceneLadderHandle::_useCollider)
        .Field("_enabledCollider", &SceneLadderHandle::_enabledCollider)
        .Field("_triggerTips", &SceneLadderHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneLadderHandle::_triggerTipsTitle)
        .Field("StartID", &SceneLadderHandle::StartID)
        .Field("StartList", &SceneLadderHandle::StartList)
        .Field("StopID", &SceneLadderHandle::StopID)
        .Field("StopList", &SceneLadderHandle::StopList);
}

void SceneLadderHandle::Awake() {
    MovementSpot::Awake();
    _collider = Owner().GetComponent<engine::Collider>();
    for (ActionList* list : {&_fallAction, &StartList, &StopList}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
}

float SceneLadderHandle::TargetX() const {
    return _ladder->RealRect().Center().x;
}

bool SceneLadderHandle::CanOperation() const {
    if (!MovementSpot::CanOperation()) {
        return false;
    }
    if (!_useCollider) {
        return true;
    }
    // A negative distance means that the colliders overlap, so merely touching at 0 is not enough.
    // Empty entries are skipped, and without a collider of its own the handle refuses.
    return _collider && std::ranges::any_of(_enabledCollider, [this](const auto& collider) {
               return collider && collider->DistanceTo(*_collider) < 0.0f;
           });
}

void SceneLadderHandle::OnEnter() {
    ShowPrompt(_triggerTips, _triggerTipsTitle,
               ForFocusedRole([this](RoleController& role) { DoOperation(role); }));
}

void SceneLadderHandle::OnExit() {
    HidePrompt();
}

void SceneLadderHandle::DoOperation(engine::Ref<RoleController> role) {
    role->StartLadder(*this);
    // Hidden here because the role may still stand in the trigger, where OnExit has not yet come
    // to do it.
    HidePrompt();
}

}  // namespace game
