/*
 * Holds a chain of arcs for a jump and runs the scene's reactions around it. DoOperation records
 * the role, hands the jump to it with StartJump and may start an action once the ready clip plays.
 * ReadyFinish then switches the landing's objects, and Finish runs the next action, announces the
 * end and forgets the role. `_role` and `_start` describe the jump under way, so they belong to
 * one operating role at a time.
 */
#include "game/mechanisms/spots/scene_jump_handle.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/transform.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/events/scene_event_define_component.h"

namespace game {

void SceneJumpHandle::PathData::Describe(engine::Type<PathData>& type) {
    type.Field("StartPoint", &PathData::StartPoint)
        .Field("EndPoint", &PathData::EndPoint)
        .Field("CenterPoint", &PathData::CenterPoint)
        .Field("SpeedCurve", &PathData::SpeedCurve)
        .Field("Distance", &PathData::Distance)
        .Field("MaxLength", &PathData::MaxLength);
}

engine::Vec2 SceneJumpHandle::PathData::Sample(float t) const {
    // The curve may overshoot, and the clamp keeps the point between the two ends of the arc.
    const float a = std::clamp(SpeedCurve.Evaluate(t), 0.0f, 1.0f);
    // A quadratic Bezier curve built from three blends. With the default points and `a` at 0.5,
    // the inner blends give (0.25, 0.5) and (0.75, 0.5), and the result is (0.5, 0.5): the centre
    // point pulls the arc but does not lie on it.
    return glm::mix(glm::mix(StartPoint, CenterPoint, a), glm::mix(CenterPoint, EndPoint, a), a);
}

void SceneJumpHandle::PathData::BuildPath() {
    constexpr int kPieces = 1000;
    // Starts from zero so that measuring again replaces the old length instead of adding to it.
    Distance = 0.0f;
    for (int i = 0; i < kPieces - 1; ++i) {
        Distance += glm::distance(Sample(static_cast<float>(i) / kPieces),
                                  Sample(static_cast<float>(i + 1) / kPieces));
    }
}

void SceneJumpHandle::Describe(engine::Type<SceneJumpHandle>& type) {
    type.Base<MovementSpot>()
        .Field("_useAllowRole", &SceneJumpHandle::_useAllowRole)
        .Field("_allowList", &SceneJumpHandle::_allowList)
        .Field("_datas", &SceneJumpHandle::_datas)
        .Field("_jumpTips", &SceneJumpHandle::_jumpTips)
        .Field("_isEdit", &SceneJumpHandle::_isEdit)
        .Field("_triggerTips", &SceneJumpHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneJumpHandle::_triggerTipsTitle)
        .Field("_CloseTips", &SceneJumpHandle::_CloseTips)
        .Field("_nextAction", &SceneJumpHandle::_nextAction)
        .Field("_StartAction", &SceneJumpHandle::_StartAction)
        .Field("BanFollowAction", &SceneJumpHandle::BanFollowAction)
        .Field("_openObject", &SceneJumpHandle::_openObject)
        .Field("_closeObject", &SceneJumpHandle::_closeObject)
        .Method("ReadyFinish", &SceneJumpHandle::ReadyFinish)
        .Method("AddPoint", &SceneJumpHandle::AddPoint)
        .Method("SwitchEditMode", &SceneJumpHandle::SwitchEditMode);
}

void SceneJumpHandle::Awake() {
    MovementSpot::Awake();
    for (PathData& path : _datas) {
        // A template may leave the measuring to the game.
        if (path.Distance <= 0.0f) {
            // A positive stored length is kept as it is, so points changed by hand need BuildPath
            // again.
            path.BuildPath();
        }
    }
    if (_jumpTips) {
        _endTips = GameUtil::CreatePrefab(_jumpTips, Owner());
    }
    if (_endTips && !_datas.empty()) {
        // The marker stands where the last arc of the chain ends, in the spot's local space, and
        // stays hidden until OnEnter.
        _endTips->GetTransform().SetLocalPosition(engine::Vec3(_datas.back().EndPoint, 0.0f));
        _endTips->SetActive(false);
    }
}

void SceneJumpHandle::OnEnter() {
    if (!_CloseTips) {
        ShowPrompt(_triggerTips, _triggerTipsTitle,
                   ForFocusedRole([this](RoleController& role) { DoOperation(role); }));
        SetMarker(_endTips, true);
    }
}

void SceneJumpHandle::OnExit() {
    if (!_CloseTips) {
        HidePrompt();
        SetMarker(_endTips, false);
    }
}

void SceneJumpHandle::OnTriggerEnter(engine::Collider& other) {
    if (!_CloseTips) {
        MovementSpot::OnTriggerEnter(other);
    }
}

bool SceneJumpHandle::Allows(int entityId) const {
    // The list counts only while `_useAllowRole` is set: without it everyone may jump, and with it
    // an empty list admits nobody.
    return !_useAllowRole || std::ranges::find(_allowList, entityId) != _allowList.end();
}

bool SceneJumpHandle::CanOperation() const {
    if (_useAllowRole) {
        // The focused role is the one tested here, whoever is going to jump; for a follower, ask
        // Allows with its own entity id.
        const auto role = RoleController::Instance();
        if (!role || !Allows(role->EntityId())) {
            return false;
        }
    }
    return MovementSpot::CanOperation();
}

void SceneJumpHandle::DoOperation(engine::Ref<RoleController> role) {
    // Recorded before StartJump, so that whatever the role does there already sees this jump
    // through Role and IsStart. The role must not be null.
    _start = true;
    _role = role;
    role->StartJump(*this);
    role->EntityCom().SendEvent(EntityEventList::StartJump, engine::Ref<engine::Component>(*this));
    if (_StartAction && Runs(role)) {
        StartRoutine(StartWhenReady(role));
    }
}

bool SceneJumpHandle::Runs(const engine::Ref<RoleController>& role) const {
    return !BanFollowAction || !role->FollowEntity();
}

engine::Routine SceneJumpHandle::StartWhenReady(engine::Ref<RoleController> role) {
    // Looks once a frame until the role plays its ready clip. The role is tested first each time,
    // as it may be destroyed during the wait.
    while (role &&
           role->AnimationCom->GetCurrentAnimationName() != role->GetAnimation("jump_ready")) {
        co_await engine::NextFrame();
    }
    if (role) {
        Run(_StartAction, role);
    }
}

void SceneJumpHandle::Run(engine::Ref<engine::SceneObject> action,
                          engine::Ref<RoleController> role) {
    if (!action) {
        return;
    }
    // A trigger wins over an event when the object has both, and only the trigger is told which
    // role came. An object with neither does nothing.
    if (const auto trigger = action->GetComponent<ISceneTrigger>()) {
        trigger->DoOperation(role);
    } else if (const auto event = action->GetComponent<SceneEventDefineComponent>()) {
        event->Trigger();
    }
}

void SceneJumpHandle::ReadyFinish() {
    // Opening comes first, so an object in both lists ends up hidden.
    for (const auto& object : _openObject) {
        SetMarker(object, true);
    }
    for (const auto& object : _closeObject) {
        SetMarker(object, false);
    }
}

void SceneJumpHandle::Finish() {
    // Runs while Role and IsStart still describe the jump, and before `FinishJump` is set. If the
    // role is gone, the action and the event are left out but the flags below still change.
    if (_nextAction && _role && Runs(_role)) {
        Run(_nextAction, _role);
    }
    if (_role) {
        _role->EntityCom().SendEvent(EntityEventList::EndJump,
                                     engine::Ref<engine::Component>(*this));
    }
    _role = nullptr;
    FinishJump = true;
    _start = false;
}

void SceneJumpHandle::AddPoint() {
    PathData path;
    if (!_datas.empty()) {
        path = _datas.back();
        for (engine::Vec2* point : {&path.StartPoint, &path.EndPoint, &path.CenterPoint}) {
            // The copy moves one unit along x. After a default arc from (0, 0) to (1, 0) the next
            // runs from (1, 0) to (2, 0), so the two join.
            point->x += 1.0f;
        }
    }
    path.BuildPath();
    _datas.push_back(path);
}

}  // namespace game
