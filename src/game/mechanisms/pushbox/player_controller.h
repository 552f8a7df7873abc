#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/routine.h"
#include "engine/physics/contacts.h"
#include "game/core/base_mono.h"
#include "game/core/game_util.h"

namespace engine {
class Animator;
class CameraRig;
class Collider;
class Rigidbody;
class SceneObject;
class SpriteRenderer;
class SoundEmitter;
class Template;
class Transform;
}  // namespace engine

namespace game {

struct KeyEventData;
struct PushBoxItemConfig;
class BossSpiderAttack1;
class SignLightControl;
class Statue;
class Trigger;

/// A role that the player steers from above in a scene game: it walks and runs in four facings,
/// pushes statues, operates push-box triggers, follows the other role, walks to points that
/// actions give it and carries items. Only the focused role hears keys, selects and pushes.
class PlayerController final : public BaseMono, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PlayerController>& type);

    /// The focused role, or null.
    static engine::Ref<PlayerController> Instance();
    /// Gives the focus to that role, or to none.
    static void FocusPlayer(engine::Ref<PlayerController> role);

    void Focus();
    bool IsFocusPlayer() const;

    /// Follows that role; one that had the focus gives it up.
    void FollowTarget(engine::Ref<PlayerController> target);
    void UnFollow();
    engine::Ref<PlayerController> FollowedRole() const { return _followTarget; }

    void StopMove();
    void Navigation(engine::Ref<engine::Transform> point);
    bool IsNavigation() const;

    void SetDirection(DirectionEnum direction);
    void SetDir(engine::Vec2 direction);
    engine::Vec2 Dir() const { return _dir; }
    bool IsMove() const { return _isMove; }
    bool IsRun() const { return _IsRun; }

    void GainItem(int itemId);
    void RemoveItem(int itemId);
    bool HasItem(int itemId) const;
    const std::vector<std::shared_ptr<const PushBoxItemConfig>>& Items() const { return _items; }

    void UpdateTrigger();
    engine::Ref<Trigger> SelectedTrigger() const { return _currentSelectTrigger; }
    engine::Ref<Statue> BoundStatue() const { return _curPushBind; }

    void UpdateAnimation();
    /// Plays the base name with the facing's suffix, and gives that full name.
    std::string PlayAnimation(std::string_view baseName);
    void Play(std::string state);
    /// Plays the base name with the facing for that many seconds of real time, or through to its
    /// end for -1, with input disabled; then stands idle.
    void SetAnimation(std::string baseName, float time);

    void ToFreeze(engine::Ref<BossSpiderAttack1> attack);
    void ToFreezeStruggle();
    void ResetToIdle();
    void Tremble(float seconds, bool pushAway, engine::Vec2 roarCentre);
    void ToTake(std::string state);
    void ToDie();
    void ChangeCamera();
    void ToInvincible() { Invincible = true; }
    void ControlLight(bool shown);

    engine::Ref<engine::Transform> PlayerPoint;
    bool InFreezing = false;
    bool InQte = false;
    bool IsTremble = false;
    bool Invincible = false;
    float qteProgress = 0.0f;
    engine::Ref<SignLightControl> _signQte;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnFocused();
    void OnUnFocused();
    void OnGameKey(const KeyEventData& key);
    bool TakesKeys() const;
    void OperateSelectedTrigger();

    void Navigate();
    void Move();
    void ProbeStatue();
    void Push();
    void Walk();
    float StepSpeed() const;
    void EndPush();
    void StopBody();
    void StopAll();
    void Follow();
    void SortByHeight();
    void SwitchFootsteps();

    engine::Vec2 BodyPosition() const;
    std::string Suffix() const;
    void SetCameraActive(bool active);

    engine::Routine RunAnimation(std::string baseName, float time);
    engine::Routine RunFreezeKill();
    engine::Routine RunTremble(float seconds, bool pushAway, engine::Vec2 roarCentre);
    engine::Routine RunTake(std::string state);
    engine::Routine RunDie();
    void EndFreeze(bool destroyAttack);

    float _speed = 4.2f;
    float _RunSpeed = 6.0f;
    float _pushSpeed = 2.0f;
    engine::Ref<PlayerController> _followTarget;
    float _followRange = 0.5f;
    float _distance = 0.5f;
    engine::Ref<engine::Transform> _bottomPoint;
    float _pushBoxRay = 0.5f;
    engine::Ref<engine::CameraRig> _camera;
    engine::Ref<engine::CameraRig> _camera2;
    engine::Ref<engine::Transform> _cameraPoint;
    engine::Asset<engine::Template> ChangeEff;
    engine::Ref<engine::Transform> effPos;
    engine::Ref<engine::Transform> _CheckDirectionPoint;
    engine::Vec2 _dir{0.0f, 1.0f};
    float _speedDown = 0.0f;
    bool _isMove = false;
    bool _IsRun = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<Statue> _curPushBind;
    engine::Ref<engine::Transform> _navigationPoint;
    std::vector<engine::Ref<Trigger>> _triggers;
    engine::Ref<Trigger> _currentSelectTrigger;
    std::vector<std::shared_ptr<const PushBoxItemConfig>> _items;
    engine::Ref<engine::SpriteRenderer> m_RoleImage;
    engine::Ref<engine::Transform> BottomPoint;
    bool defRun = false;
    bool banWalk = false;
    engine::Ref<engine::Collider> _coll;
    engine::Ref<engine::SceneObject> _walkSound;
    engine::Ref<engine::SceneObject> _runSound;
    float speedWeight = 1.0f;
    float _stopDuration = 0.0f;
    engine::Vec2 _targetPos;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 _targetDir{0.0f, 1.0f};
    float _maxMoveTime = 1.0f;
    float qteCD = 0.1f;
    float _curCd = 0.0f;
    engine::RoutineHandle FreezeKill;
    engine::Ref<BossSpiderAttack1> att;
    float TrembleForce = 50.0f;
    engine::Ref<engine::SceneObject> _lightEff;
};

/// Repeats a footstep while its object, the walk or the run sound of a role, is active.
class PlayerMoveSound final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMoveSound>& type);

private:
    void OnEnable() override { _curSoundTime = 0.0f; }
    void Update() override;

    float soundTime = 0.5f;
    float _curSoundTime = 0.0f;
    engine::Ref<engine::SoundEmitter> _target;
};

}  // namespace game
