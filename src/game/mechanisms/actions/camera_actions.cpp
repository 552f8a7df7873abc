/*
 * Scene actions that steer the view. Most of them hand their fields to `GameCamera` and return at
 * once; the two timed moves also pass a callback from `_waitFlag`, which records when the move is
 * over. `SetTemCameraAction` works another way: it raises a second rig above the main one by
 * priority, later lowers it again, and leaves the change of view to the camera brain.
 */
#include "game/mechanisms/actions/camera_actions.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_rig.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/camera/camrea_controller.h"
#include "game/core/camera/game_camera.h"

namespace game {
namespace {

// Priorities of the extra rig while it holds the view and after it has given it back. The main
// rig's priority has to lie between the two for the view to change hands.
constexpr int kInFront = 20;
constexpr int kBehind = -10;
constexpr float kBlendSeconds = 2.0f;

}  // namespace

void CameraMoveToTargetAction::Describe(engine::Type<CameraMoveToTargetAction>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_duration", &CameraMoveToTargetAction::_duration)
        .Field("_ease", &CameraMoveToTargetAction::_ease);
}

BaseAction::State CameraMoveToTargetAction::DoAction() {
    // The target is worked out once, now, so an owner that moves later does not shift it. `Begin`
    // starts a new run, and a callback left over from an earlier move cannot end this one.
    GameCamera::Instance().MoveToTarget(TargetPosition(), _duration, _ease, _waitFlag.Begin());
    return State::Success;
}

void CameraResetTargetPositionAction::Describe(
    engine::Type<CameraResetTargetPositionAction>& type) {
    type.Base<BaseAction>()
        .Field("_duration", &CameraResetTargetPositionAction::_duration)
        .Field("_ease", &CameraResetTargetPositionAction::_ease);
}

BaseAction::State CameraResetTargetPositionAction::DoAction() {
    // A view that was never moved away would never call back.
    if (!GameCamera::Instance().ResetMoveToTarget(_duration, _ease, _waitFlag.Begin())) {
        // The callback is an argument of the call, so the run has already begun when the answer
        // comes. Ending it here keeps a wait on the flag from lasting forever.
        _waitFlag.End();
    }
    return State::Success;
}

void CameraShakeAction::Describe(engine::Type<CameraShakeAction>& type) {
    type.Base<BaseAction>()
        .Field("_duration", &CameraShakeAction::_duration)
        .Field("_strength", &CameraShakeAction::_strength)
        .Field("_vibrato", &CameraShakeAction::_vibrato)
        .Field("_randomness", &CameraShakeAction::_randomness);
}

BaseAction::State CameraShakeAction::DoAction() {
    // No callback is passed, so this action does not learn when the shake ends.
    GameCamera::Instance().Shake(_duration, _strength, _vibrato, _randomness);
    return State::Success;
}

void SetCameraOffsetAction::Describe(engine::Type<SetCameraOffsetAction>& type) {
    type.Base<BaseAction>()
        .Field("_useTransform", &SetCameraOffsetAction::_useTransform)
        .Field("_lookTarget", &SetCameraOffsetAction::_lookTarget)
        .Field("_offset", &SetCameraOffsetAction::_offset);
}

BaseAction::State SetCameraOffsetAction::DoAction() {
    // The flag decides which field counts, and the other is ignored.
    if (_useTransform) {
        GameCamera::Instance().SetOffsetByTarget(_lookTarget);
    } else {
        GameCamera::Instance().SetOffset(_offset.x, _offset.y);
    }
    return State::Success;
}

void CmeraOffsetControlAction::Describe(engine::Type<CmeraOffsetControlAction>& type) {
    type.Base<BaseAction>()
        .Field("_banAutoOffset", &CmeraOffsetControlAction::_banAutoOffset)
        .Field("_OffsetReset", &CmeraOffsetControlAction::_OffsetReset);
}

BaseAction::State CmeraOffsetControlAction::DoAction() {
    GameCamera& camera = GameCamera::Instance();
    // Set both ways: running the action with `_banAutoOffset` off lifts an earlier ban.
    camera.SetDisableForward(_banAutoOffset);
    if (_OffsetReset) {
        camera.ResetForward();
    }
    return State::Success;
}

BaseAction::State ResetCameraPositionAction::DoAction() {
    GameCamera::Instance().SetTargetToCenter();
    return State::Success;
}

void SetMapBoundAction::Describe(engine::Type<SetMapBoundAction>& type) {
    type.Base<BaseAction>().Field("_cameraBound", &SetMapBoundAction::_cameraBound);
}

BaseAction::State SetMapBoundAction::DoAction() {
    // With no bound assigned, the action changes nothing and still succeeds.
    if (_cameraBound) {
        _cameraBound->UpdateBound();
    }
    return State::Success;
}

void SetTemCameraAction::Describe(engine::Type<SetTemCameraAction>& type) {
    type.Base<BaseAction>()
        .Field("CameraSet", &SetTemCameraAction::CameraSet)
        .Field("_CameraTarget", &SetTemCameraAction::_CameraTarget);
}

BaseAction::State SetTemCameraAction::DoAction() {
    // Both branches use the brain, so it is fetched first, on each run.
    Brain = GameCamera::Instance().Brain();
    if (CameraSet) {
        TakeView();
    } else {
        GiveViewBack();
    }
    return State::Success;
}

void SetTemCameraAction::TakeView() {
    // The rig is found by name, so later runs reuse the object that the first one created.
    engine::Ref<engine::SceneObject> camera = engine::FindObject(kCameraName);
    if (!camera) {
        camera = engine::CreateObject(std::string(kCameraName));
        camera->AddComponent<engine::CameraRig>();
    }
    _temVir = camera->GetComponent<engine::CameraRig>();
    // Needs a main camera object with a rig in the scene, and `_CameraTarget` must be set.
    const auto main = engine::FindObject(kMainCameraName)->GetComponent<engine::CameraRig>();

    // As a child of the target's object the rig moves along with it. It is attached before it is
    // placed, so the position set below is the final one.
    camera->SetParent(&_CameraTarget->Owner());
    const engine::Vec3 target = _CameraTarget->Position();
    // Only x and y come from the target. With the target at (5, 2, 0) and the main rig at z -10,
    // the new rig stands at (5, 2, -10), and it also takes over the main rig's half height.
    _temVir->GetTransform().SetPosition({target.x, target.y, main->GetTransform().Position().z});
    _temVir->SetHalfHeight(main->HalfHeight());
    _temVir->SetPriority(kInFront);
    // This changes the brain's default, not just the blend for this one switch.
    Brain->SetDefaultBlend(
        {.style = engine::CameraBlend::Style::EaseInOut, .seconds = kBlendSeconds});
}

// If the rig was never created there is nothing to give back. Otherwise it stays in the scene at
// low priority, ready for the next `TakeView`.
void SetTemCameraAction::GiveViewBack() {
    if (const auto camera = engine::FindObject(kCameraName)) {
        _temVir = camera->GetComponent<engine::CameraRig>();
        _temVir->SetPriority(kBehind);
        Brain->Owner().GetComponent<CamreaController>()->restoreCut(kBlendSeconds);
    }
}

}  // namespace game
