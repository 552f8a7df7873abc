/*
 * Setters for the target, the preset and the bound store a value and announce it by a global
 * event, while those for the offsets only raise a flag. The next update hands the sum of the
 * offsets to the offset component, lets the look-ahead go on and steps the brain; the late update
 * then places the listener by where the camera has ended up. Tweens write the shake, look and role
 * offsets through the same setters, so a tween has to be killed before its offset is set by hand.
 * Loading fills in plain fields, which take effect in a later callback.
 */
#include "game/core/camera/game_camera.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_framing.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/data/records/common_data.h"
#include "game/entities/role_controller.h"

namespace game {
namespace {

constexpr int kStartMenuPreset = 10000;
constexpr int kMapBoundLayer = 24;
constexpr float kListenerDrop = 0.5f;  ///< Below the middle of the view.
constexpr float kLookSeconds = 1.0f;

// The look-ahead.
constexpr float kLead = 0.2f;
constexpr float kLeadDelay = 0.5f;
constexpr float kLeadSeconds = 2.0f;
constexpr float kLeadBackSeconds = 1.0f;
// Longer than kLeadDelay, since LookAhead starts the tween anew once this has passed; if it were
// shorter, the tween would be killed before its delay ran out and a lead would never begin.
constexpr float kLongestWaitToLead = 1.0f;

}  // namespace

void GameCamera::Describe(engine::Type<GameCamera>& type) {
    type.Field("_listener", &GameCamera::_listener)
        .Field("_worldUICamera", &GameCamera::_worldUICamera);
}

void GameCamera::OnAwake() {
    engine::SceneObject& camera = MainContext::Instance().GameCamera()->Owner();
    _camera = camera.GetTransform();
    _brain = camera.GetComponent<engine::CameraBrain>();
    // Update steps the brain itself, so that a frame's offsets are handed over before the view is
    // worked out.
    _brain->SetManual(true);
    _cameraOffset = Owner().GetComponent<engine::CameraOffset>();

    _moveToTargetVirtualCamera =
        GameUtil::CreatePrefab("DefaultAssets/MoveTargetCamera", Owner().Parent())
            ->GetComponent<engine::CameraRig>();
    // Whether this rig is enabled is what IsMovedToTarget reports, so it has to start out
    // disabled.
    _moveToTargetVirtualCamera->SetEnabled(false);
}

void GameCamera::OnEnable() {
    AddGlobalEvent(EventList::OnExitToStartPanel, [this] { OnExitToStartPanel(); });
    AddGlobalEvent(EventList::OnPlayerFaceChanged, [this] { ResetForward(); });
    AddGlobalEvent(EventList::OnPlayerLoaded, [this] { ResetForward(); });
}

void GameCamera::Update() {
    // Reading the flag clears it, so any number of changes between two updates cost a single call.
    if (std::exchange(_hasChangeOffset, false)) {
        _cameraOffset->SetOffset({Offset(), 0.0f});
    }
    if (const auto role = RoleController::Instance()) {
        LookAhead(role->IsMove(), role->Face());
    }
    _brain->Step();
}

void GameCamera::LateUpdate() {
    const engine::Vec3 position = _camera->Position();
    // The listener stays in the plane of z 0 whatever the camera's depth: a camera at (3, 2, -10)
    // puts it at (3, 1.5, 0).
    _listener->SetPosition(engine::Vec3(position.x, position.y - kListenerDrop, 0.0f));
    if (std::exchange(_lastPos, position) != position) {
        EventMgr::Send(EventList::OnCameraPositionChanged);
    }
}

void GameCamera::OnExitToStartPanel() {
    SetCameraConf(kStartMenuPreset);
    SetTarget(nullptr);
    SetCustomOffset({});
    // The tween goes before the offset is cleared, or its next step would write a shake back.
    _shakeTween.Kill();
    SetShakeOffset({});
    ResetRoleOffset();
    CancelBound();
}

void GameCamera::SetTarget(engine::Ref<engine::Transform> target) {
    _followTarget = target;
    EventMgr::Send(EventList::OnCameraFollowChanged);
}

// The placeholder is created on the first call without a target and kept for later ones. Whoever
// answers OnCameraFollowChanged therefore gets a transform even after SetTarget was given null.
engine::Transform& GameCamera::FollowTarget() {
    if (_followTarget) {
        return *_followTarget;
    }
    if (!_tempObject) {
        _tempObject = engine::CreateObject("TempObject", Owner().Parent());
    }
    return _tempObject->GetTransform();
}

void GameCamera::SetTargetToCenter() {
    if (_followTarget) {
        Owner().GetComponent<engine::CameraFraming>()->SnapTo(*_followTarget);
    }
}

// An id without a row is still stored, and is what Save writes. The world UI camera then keeps its
// former size, but the event goes out all the same, and its listeners find a null preset.
void GameCamera::SetCameraConf(int id) {
    _curCamConfId = id;
    _cameraConf = ConfigMgr::Instance().GetConfig<CameraConfig>(id);
    if (_cameraConf) {
        _worldUICamera->SetHalfHeight(_cameraConf->size);
    }
    EventMgr::Send(EventList::OnCameraConfigChanged);
}

// The collider is made on the first call and reshaped by later ones. _originMapBound holds it for
// good, while _mapBound refers to it only as long as the bound applies, so CancelBound can lift
// the bound without destroying anything.
void GameCamera::SetBound(const engine::Rect& bound) {
    _bound = bound;
    if (!_originMapBound) {
        engine::SceneObject& object = engine::CreateObject("MapBound", Owner().Parent());
        object.SetLayer(kMapBoundLayer);
        _originMapBound = object.AddComponent<engine::PolygonCollider>();
        _originMapBound->SetTrigger(true);
    }
    const auto [min, max] = bound;
    // The corners go round the rectangle, as any other order would make its outline cross itself:
    // from (0, 0) to (4, 2) they are (0, 0), (0, 2), (4, 2) and (4, 0).
    _originMapBound->SetPoints({min, {min.x, max.y}, max, {max.x, min.y}});
    _mapBound = _originMapBound;
    EventMgr::Send(EventList::OnCameraBoundChanged);
}

void GameCamera::CancelBound() {
    _mapBound = nullptr;
    EventMgr::Send(EventList::OnCameraBoundChanged);
}

void GameCamera::MoveToTarget(engine::Vec3 position, float duration, engine::Ease ease,
                              std::function<void()> onArrival) {
    // Only a move that takes over the view starts at the camera. A further one goes on from where
    // the rig already is, so the picture doesn't jump.
    if (!_moveToTargetVirtualCamera->IsEnabled()) {
        _moveToTargetVirtualCamera->SetEnabled(true);
        _moveToTargetVirtualCamera->GetTransform().SetPosition(_camera->Position());
    }
    MoveSecondCamera(position, {.seconds = duration, .ease = ease}, std::move(onArrival));
}

// The rig stays enabled on the way back, so IsMovedToTarget remains true until the tween
// completes. The destination is read once, at the call, and later motion of the main virtual
// camera doesn't change it.
bool GameCamera::ResetMoveToTarget(float duration, engine::Ease ease,
                                   std::function<void()> onArrival) {
    if (!IsMovedToTarget()) {
        return false;
    }
    ResetForward();
    const auto handBack = [rig = _moveToTargetVirtualCamera] { rig->SetEnabled(false); };
    MoveSecondCamera(GetTransform().Position(),
                     {.seconds = duration, .ease = ease, .onComplete = handBack},
                     std::move(onArrival));
    return true;
}

bool GameCamera::IsMovedToTarget() const {
    return _moveToTargetVirtualCamera->IsEnabled();
}

void GameCamera::MoveSecondCamera(engine::Vec2 to, engine::TweenOptions options,
                                  std::function<void()> onArrival) {
    engine::Transform& transform = _moveToTargetVirtualCamera->GetTransform();
    engine::KillTweens(transform);
    // The callback leaves the field before it runs, so it can't be called a second time when the
    // new move ends.
    if (const auto cutShort = std::exchange(_onMoveEnd, nullptr)) {
        cutShort();
    }
    _onMoveEnd = std::move(onArrival);
    // The caller's own step runs ahead of the arrival callback, so after ResetMoveToTarget that
    // callback already finds the rig disabled.
    options.onComplete = [self = engine::Ref(*this), then = std::move(options.onComplete)] {
        if (then) {
            then();
        }
        // The field is emptied first, because a callback that starts the next move would otherwise
        // be taken for one cut short and be called again.
        if (const auto arrived = std::exchange(self->_onMoveEnd, nullptr)) {
            arrived();
        }
    };
    engine::TweenPosition(transform, to, std::move(options));
}

engine::Vec2 GameCamera::Offset() const {
    return _roleOffset + _shakeOffset + _shakeRadiusOffset + _customOffset + _cameraLookOffset;
}

void GameCamera::Change(engine::Vec2& offset, engine::Vec2 value) {
    offset = value;
    _hasChangeOffset = true;
}

// The tween's setter picks the overload that takes a vector, which merely stores the value.
// Calling this one from there would kill the tween and start another at every step.
void GameCamera::SetCameraLookOffset(float x, float y) {
    _toCameraLookTween.Kill();
    _toCameraLookTween = engine::Tween(
        *this, [this] { return _cameraLookOffset; },
        [this](engine::Vec2 offset) { SetCameraLookOffset(offset); }, engine::Vec2(x, y),
        {.seconds = kLookSeconds});
}

// With the follow target at (2, 0) and the object at (5, 1), the offset becomes (3, 1). It is
// measured once, so it doesn't keep up if either of them moves afterwards.
void GameCamera::SetOffsetByTarget(engine::Ref<engine::Transform> target) {
    SetCustomOffset(target ? target->Position() - FollowTarget().Position() : engine::Vec3());
}

void GameCamera::Shake(float duration, float strength, int vibrato, float randomness) {
    _shakeTween.Kill();
    _shakeTween = engine::Shake(
        *this, [this] { return _shakeOffset; },
        [this](engine::Vec2 offset) { SetShakeOffset(offset); },
        {engine::Vec2(strength), vibrato, randomness}, {.seconds = duration});
}

// The shake and look tweens are killed here, and those of the role offset inside ResetRoleOffset,
// so no tween is left to undo the zeros.
void GameCamera::ResetAllOffset() {
    _shakeTween.Kill();
    _toCameraLookTween.Kill();
    ResetRoleOffset();
    SetShakeOffset({});
    SetShakeRadiusOffset({});
    SetCustomOffset({});
    SetCameraLookOffset({});
    SetTargetToCenter();
}

/// A role at rest starts the lead's delay again in every frame, so it only runs out on the move.
void GameCamera::LookAhead(bool isMoving, int face) {
    if (_disableForward) {
        return;
    }
    // A lead is out, or on its way out or back, and its tween finishes by itself. Holding the
    // count at 0 means that a fresh wait begins once the offset is back at 0.
    if (_roleOffset.x != 0.0f) {
        _toForwardTime = 0.0f;
    } else if (isMoving && _toForwardTime < kLongestWaitToLead) {
        _toForwardTime += MainGame::DeltaTime();
    } else {
        // Reached at rest, and when a role has moved for a second without a lead, as after
        // ResetForward. The new tween takes the present face: 1 leads to 0.2 and -1 to -0.2,
        // beginning half a second after the last restart.
        _toForwardTime = 0.0f;
        KillLookAhead();
        _toForwardTween =
            TweenRoleOffsetX(kLead * face, {.seconds = kLeadSeconds, .delay = kLeadDelay});
    }
}

// A lead that is still waiting out its delay is killed too, although at 0 there is nothing to
// bring back.
void GameCamera::ResetForward() {
    KillLookAhead();
    if (_roleOffset.x != 0.0f) {
        _toForwardTime = 0.0f;
        _toOriginTween = TweenRoleOffsetX(0.0f, {.seconds = kLeadBackSeconds});
    }
}

void GameCamera::ResetRoleOffset() {
    KillLookAhead();
    SetRoleOffset({});
}

engine::TweenHandle GameCamera::TweenRoleOffsetX(float to, engine::TweenOptions options) {
    return engine::Tween(
        *this, [this] { return RoleOffsetX(); }, [this](float x) { SetRoleOffsetX(x); }, to,
        std::move(options));
}

void GameCamera::KillLookAhead() {
    _toForwardTween.Kill();
    _toOriginTween.Kill();
}

void GameCamera::Save(CommonData& data) {
    data.SetValue("_disableForward", _disableForward);
    data.SetValue("_curCamConfId", _curCamConfId);
    data.SetValue("_bound", _bound);
}

void GameCamera::Load(const CommonData& data) {
    _disableForward = data.GetValue("_disableForward", _disableForward);
    _curCamConfId = data.GetValue("_curCamConfId", _curCamConfId);
    _bound = data.GetValue("_bound", _bound);
}

// Goes through the setters, so that the loaded preset and bound reach the UI camera, the collider
// and the listeners of both events.
void GameCamera::OnLoadAfter(const CommonDataPtr&) {
    SetCameraConf(_curCamConfId);
    SetBound(_bound);
}

}  // namespace game
