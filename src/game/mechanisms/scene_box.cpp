/*
 * Lets roles grip, move and finish a box. A grip shows its prompt, checks for room behind it and
 * hands itself to the role; IsObstacle, GetTargetX and FixedBox then tell whether the way is
 * blocked, where the role stands and where the box goes. DoFinish plays the finish list, sets
 * _isFinish and swaps the grips for ladders. That flag is saved, and OnInitialize repeats the swap
 * from it without playing the list.
 */
#include "game/mechanisms/scene_box.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics.h"
#include "game/core/role_ids.h"
#include "game/data/records/common_data.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/scene/triggers/prompt.h"

namespace game {
namespace {

/// What may stand behind a grip all the same: the air beside a box on a ledge.
constexpr std::string_view kAirBoxWallTag = "AirBoxWall";

// The sign along x that leads from the box to the role on that side.
float Outwards(SceneBoxHandle::DirectionEnum direction) {
    return direction == SceneBoxHandle::DirectionEnum::Right ? 1.0f : -1.0f;
}

}  // namespace

void DescribeEnum(engine::Enum<SceneBoxHandle::DirectionEnum>& type) {
    type.Sequence({"Left", "Right"});
}

// The grip

void SceneBoxHandle::Describe(engine::Type<SceneBoxHandle>& type) {
    type.Base<SceneItem>()
        .Field("_box", &SceneBoxHandle::_box)
        .Field("_direction", &SceneBoxHandle::_direction)
        .Field("_priority", &SceneBoxHandle::_priority)
        .Field("_triggerTips", &SceneBoxHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneBoxHandle::_triggerTipsTitle)
        .Field("_effect", &SceneBoxHandle::_effect)
        .Field("_range", &SceneBoxHandle::_range)
        .Field("_safeDistance", &SceneBoxHandle::_safeDistance)
        .Field("_current", &SceneBoxHandle::_current);
}

bool SceneBoxHandle::IsObstacle(float x) const {
    const engine::Rect bounds = _box->Collider()->Bounds();
    // The ray ends at the box's own face: a box 2 wide at x 5, moving with x = 1, is tested from 5
    // to 6. A wall counts once it touches or overlaps the box, not while it is further off.
    return engine::Physics::Raycast(bounds.Center(), {x, 0.0f}, bounds.Width() * 0.5f,
                                    kBoxObstacleMask)
        .has_value();
}

void SceneBoxHandle::OnEnter() {
    Prompt{.tipsId = _triggerTips, .title = _triggerTipsTitle}.Show(*this,
                                                                    Prompt::OperateOnTap(this));
}

void SceneBoxHandle::OnExit() {
    Prompt::Hide(*this);
}

void SceneBoxHandle::DoOperation(engine::Ref<RoleController> role) {
    if (role) {
        role->StartPushBox(*this);
    }
}

bool SceneBoxHandle::CanOperation() const {
    constexpr float kInset = 0.05f;
    if (_safeDistance == 0.0f) {
        return true;
    }
    const float outwards = Outwards(_direction);
    const engine::Vec2 grip(GetTransform().Position());
    // Starts 0.05 inside the grip, so that a wall flush with it is still met. A Right grip at x 3
    // with a safe distance of 0.3 is tested from 2.95 to 3.25.
    const auto hit = engine::Physics::Raycast(grip - engine::Vec2(outwards * kInset, 0.0f),
                                              {outwards, 0.0f}, _safeDistance, kBoxObstacleMask);
    return !hit || hit->collider->Owner().Tag() == kAirBoxWallTag;
}

// The box

void SceneBox::Describe(engine::Type<SceneBox>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_collider", &SceneBox::_collider)
        .Field("_priority", &SceneBox::_priority)
        .Field("_target", &SceneBox::_target)
        .Field("_target2", &SceneBox::_target2)
        .Field("_range", &SceneBox::_range)
        .Field("_finishAction", &SceneBox::_finishAction)
        .Field("_trigger", &SceneBox::_trigger)
        .Field("_distance", &SceneBox::_distance)
        .Field("_distance2", &SceneBox::_distance2)
        .Field("_allowBrask", &SceneBox::_allowBrask)
        .Field("_failDialog", &SceneBox::_failDialog)
        .Field("_isFinish", &SceneBox::_isFinish);
}

void SceneBox::Awake() {
    BaseSceneComponent::Awake();
    _finishAction.BindTarget(*this);
    _finishAction.OnInitialize();
}

void SceneBox::OnInitialize() {
    if (_isFinish) {
        ShowFinished();
    }
}

std::vector<engine::Ref<engine::Transform>> SceneBox::Targets() const {
    std::vector<engine::Ref<engine::Transform>> targets;
    for (const auto& target : {_target, _target2}) {
        if (target) {
            targets.push_back(target);
        }
    }
    return targets;
}

std::optional<float> SceneBox::GripDistance(int entityId) const {
    if (entityId == kVelmorId) {
        return _distance;
    }
    if (entityId == kBraskId) {
        return _distance2;
    }
    // None differs from a distance of 0: FixedBox then leaves the box alone, while GetTargetX
    // falls back to the box's own x.
    return std::nullopt;
}

float SceneBox::GetTargetX(SceneBoxHandle::DirectionEnum direction, int entityId) const {
    const float x = GetTransform().Position().x;
    // With the box at x 10 and a grip distance of 1.5, Right gives 11.5 and Left 8.5.
    return x + Outwards(direction) * GripDistance(entityId).value_or(0.0f);
}

void SceneBox::FixedBox(SceneBoxHandle::DirectionEnum direction, engine::Vec3 position,
                        int entityId) {
    if (const auto distance = GripDistance(entityId)) {
        engine::Transform& transform = GetTransform();
        // The inverse of GetTargetX: a position of 11.5 on the Right with a distance of 1.5 puts
        // the box at 10. The height stays the box's own, while the depth is taken from the
        // position.
        transform.SetPosition(engine::Vec3(position.x - Outwards(direction) * *distance,
                                           transform.Position().y, position.z));
    }
}

engine::Routine SceneBox::DoFinish() {
    co_await _finishAction.YieldDoAction();
    // Set after the list has ended, so IsFinish stays false while it plays, and a save taken
    // meanwhile holds an unfinished box.
    _isFinish = true;
    ShowFinished();
}

void SceneBox::ShowFinished() {
    for (const auto& grip :
         Owner().GetComponentsInChildren<SceneBoxHandle>(engine::Inactive::Include)) {
        grip->Owner().SetActive(false);
    }
    // The ladders may still be inactive, so the search has to include inactive objects, or those
    // would not be found and switched on.
    for (const auto& ladder :
         Owner().GetComponentsInChildren<SceneLadderHandle>(engine::Inactive::Include)) {
        ladder->Owner().SetActive(true);
    }
    if (_trigger) {
        _trigger->SetActive(false);
    }
}

void SceneBox::Save(CommonData& data) {
    data.SetValue("_isFinish", _isFinish);
}

void SceneBox::Load(const CommonData& data) {
    _isFinish = data.GetBool("_isFinish", _isFinish);
}

}  // namespace game
