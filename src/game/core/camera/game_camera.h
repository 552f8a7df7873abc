#pragma once

#include <functional>
#include <memory>

#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "game/core/singles/single_mono.h"
#include "game/data/records/save_hooks.h"

namespace engine {
class Camera;
class CameraBrain;
class CameraOffset;
class CameraRig;
class PolygonCollider;
}  // namespace engine

namespace game {

struct CameraConfig;

/// Sits on the main virtual camera, and holds what the view follows, its preset, its bound and
/// its offsets. Virtual cameras take up the first three through a `VirtualCameraSetting`.
class GameCamera final : public SingleMono<GameCamera>, public ICustomSave, public ILoadCallback {
public:
    static void Describe(engine::Type<GameCamera>& type);

    void SetTarget(engine::Ref<engine::Transform> target);
    /// Without a target, a placeholder at the origin.
    engine::Transform& FollowTarget();
    /// Goes to the target at once.
    void SetTargetToCenter();

    /// Null if the id has no row.
    const std::shared_ptr<const CameraConfig>& CameraConf() const { return _cameraConf; }
    void SetCameraConf(int id);

    /// Null while there is no bound.
    engine::Ref<engine::PolygonCollider> MapBound() const { return _mapBound; }
    /// The last one set, which is saved.
    const engine::Rect& Bound() const { return _bound; }
    void SetBound(const engine::Rect& bound);
    void CancelBound();

    engine::Ref<engine::CameraBrain> Brain() const { return _brain; }

    /// A second virtual camera takes over the view and goes there, until `ResetMoveToTarget`.
    /// A move that another one cuts short calls back at once, so that nobody waits for it in vain.
    void MoveToTarget(engine::Vec3 position, float duration, engine::Ease ease,
                      std::function<void()> onArrival = {});
    /// False, and it never calls back, unless the view has been moved.
    bool ResetMoveToTarget(float duration, engine::Ease ease, std::function<void()> onArrival = {});
    bool IsMovedToTarget() const;

    // The five offsets add up, and shift the picture whatever the bound.

    engine::Vec2 Offset() const;
    engine::Vec2 RoleOffset() const { return _roleOffset; }
    void SetRoleOffset(engine::Vec2 offset) { Change(_roleOffset, offset); }
    float RoleOffsetX() const { return _roleOffset.x; }
    void SetRoleOffsetX(float x) { SetRoleOffset({x, _roleOffset.y}); }
    engine::Vec2 ShakeOffset() const { return _shakeOffset; }
    void SetShakeOffset(engine::Vec2 offset) { Change(_shakeOffset, offset); }
    engine::Vec2 ShakeRadiusOffset() const { return _shakeRadiusOffset; }
    void SetShakeRadiusOffset(engine::Vec2 offset) { Change(_shakeRadiusOffset, offset); }
    engine::Vec2 CustomOffset() const { return _customOffset; }
    void SetCustomOffset(engine::Vec2 offset) { Change(_customOffset, offset); }
    engine::Vec2 CameraLookOffset() const { return _cameraLookOffset; }
    void SetCameraLookOffset(engine::Vec2 offset) { Change(_cameraLookOffset, offset); }

    /// Unlike the plain setter, this one gets there over a second.
    void SetCameraLookOffset(float x, float y);
    void SetOffset(float x, float y) { SetCustomOffset({x, y}); }
    /// Brings that object to where the follow target is in the picture; null takes that back.
    void SetOffsetByTarget(engine::Ref<engine::Transform> target);
    void Shake(float duration, float strength, int vibrato, float randomness);
    void ResetAllOffset();

    // The look-ahead: the view leads a role that keeps moving.

    bool DisableForward() const { return _disableForward; }
    void SetDisableForward(bool disable) { _disableForward = disable; }
    /// One frame of it, for a role that faces to the side of that sign.
    void LookAhead(bool isMoving, int face);
    /// These take it back: over a second, and at once.
    void ResetForward();
    void ResetRoleOffset();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;
    void OnLoadAfter(const CommonDataPtr& data) override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    void OnExitToStartPanel();
    void Change(engine::Vec2& offset, engine::Vec2 value);
    engine::TweenHandle TweenRoleOffsetX(float to, engine::TweenOptions options);
    void KillLookAhead();
    void MoveSecondCamera(engine::Vec2 to, engine::TweenOptions options,
                          std::function<void()> onArrival);

    bool _disableForward = false;
    int _curCamConfId = 0;
    engine::Rect _bound;
    std::shared_ptr<const CameraConfig> _cameraConf;

    engine::Vec2 _roleOffset;
    engine::Vec2 _shakeOffset;
    engine::Vec2 _shakeRadiusOffset;
    engine::Vec2 _customOffset;
    engine::Vec2 _cameraLookOffset;
    bool _hasChangeOffset = false;
    float _toForwardTime = 0.0f;  ///< For how long the role has moved without a look-ahead.
    engine::TweenHandle _shakeTween;
    engine::TweenHandle _toOriginTween;
    engine::TweenHandle _toCameraLookTween;
    engine::TweenHandle _toForwardTween;
    std::function<void()> _onMoveEnd;  ///< Of the second camera's move that is under way.

    engine::Ref<engine::Transform> _listener;
    engine::Ref<engine::Camera> _worldUICamera;
    engine::Ref<engine::Transform> _camera;
    engine::Vec3 _lastPos;
    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::CameraOffset> _cameraOffset;
    engine::Ref<engine::CameraRig> _moveToTargetVirtualCamera;
    engine::Ref<engine::PolygonCollider> _mapBound;
    engine::Ref<engine::PolygonCollider> _originMapBound;
    engine::Ref<engine::Transform> _followTarget;
    engine::Ref<engine::SceneObject> _tempObject;
};

}  // namespace game
