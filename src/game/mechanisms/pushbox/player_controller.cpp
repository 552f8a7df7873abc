/*
 * Runs the roles of a push-box room: the one with the focus obeys the keys, while others can
 * follow a role or walk to a point. Keys, Follow and Navigate set a direction and a move flag, and
 * FixedUpdate turns these into walking or pushing a statue. The focus is a single shared
 * reference, and changing it hands over the camera and the trigger prompt. Freezes, stuns,
 * pick-ups and deaths run as routines whose flags hold back the keys meanwhile. A small second
 * component repeats a footstep sound.
 */
#include "game/mechanisms/pushbox/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_emitter.h"
#include "engine/object/application.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/rigs/camera_rig.h"
#include "engine/render/sprite_renderer.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/push_box_main_panel.h"
#include "game/mechanisms/pushbox/pushbox_geometry.h"
#include "game/mechanisms/pushbox/statue.h"
#include "game/mechanisms/pushbox/trigger.h"
#include "game/mechanisms/qte_panel.h"
#include "game/mechanisms/set_pieces/boss_spider_attack1.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// Shared by all roles through the engine's service, so at most one has the focus; null means that
// none has.
struct FocusedRole {
    engine::Ref<PlayerController> role;
};

constexpr float kNavigationArrival = 0.09f;
constexpr float kFollowerBoost = 1.0f;
constexpr float kBrakingTime = 0.2f;
constexpr float kDirectionSmoothing = 15.0f;
constexpr float kFollowGrace = 1.0f;
constexpr int kFreezeInfo = 1129025;
constexpr int kFreezeRestartGame = 8;
constexpr float kFreezeHold = 3.0f;
constexpr float kFreezeDrag = 1.5f;
constexpr float kFreezeStep = 0.1f;
constexpr float kTakeTime = 1.0f;
constexpr float kDeathTime = 1.5f;
constexpr float kAnimationEnd = 0.98f;

}  // namespace

void PlayerController::Describe(engine::Type<PlayerController>& type) {
    using Self = PlayerController;
    type.Field("_speed", &Self::_speed)
        .Field("_RunSpeed", &Self::_RunSpeed)
        .Field("_pushSpeed", &Self::_pushSpeed)
        .Field("_followTarget", &Self::_followTarget)
        .Field("_followRange", &Self::_followRange)
        .Field("_distance", &Self::_distance)
        .Field("_bottomPoint", &Self::_bottomPoint)
        .Field("_pushBoxRay", &Self::_pushBoxRay)
        .Field("_camera", &Self::_camera)
        .Field("_camera2", &Self::_camera2)
        .Field("_cameraPoint", &Self::_cameraPoint)
        .Field("ChangeEff", &Self::ChangeEff)
        .Field("effPos", &Self::effPos)
        .Field("_CheckDirectionPoint", &Self::_CheckDirectionPoint)
        .Field("PlayerPoint", &Self::PlayerPoint)
        .Field("_dir", &Self::_dir)
        .Field("_IsRun", &Self::_IsRun)
        .Field("_rigidbody", &Self::_rigidbody)
        .Field("m_RoleImage", &Self::m_RoleImage)
        .Field("BottomPoint", &Self::BottomPoint)
        .Field("defRun", &Self::defRun)
        .Field("banWalk", &Self::banWalk)
        .Field("_coll", &Self::_coll)
        .Field("_walkSound", &Self::_walkSound)
        .Field("_runSound", &Self::_runSound)
        .Field("_animator", &Self::_animator)
        .Field("qteCD", &Self::qteCD)
        .Field("TrembleForce", &Self::TrembleForce)
        .Field("Invincible", &Self::Invincible)
        .Field("_lightEff", &Self::_lightEff)
        .Method("Focus", &Self::Focus)
        .Method("UnFollow", &Self::UnFollow)
        .Method("StopMove", &Self::StopMove)
        .Method("UpdateTrigger", &Self::UpdateTrigger)
        .Method("UpdateAnimation", &Self::UpdateAnimation)
        .Method("Play", &Self::Play)
        .Method("ToTake", &Self::ToTake)
        .Method("ToDie", &Self::ToDie)
        .Method("ResetToIdle", &Self::ResetToIdle)
        .Method("ChangeCamera", &Self::ChangeCamera)
        .Method("ToInvincible", &Self::ToInvincible)
        .Method("ControlLight", &Self::ControlLight)
        .Method("GainItem", &Self::GainItem)
        .Method("RemoveItem", &Self::RemoveItem);
}

// Focus

engine::Ref<PlayerController> PlayerController::Instance() {
    return engine::Service<FocusedRole>().role;
}

void PlayerController::FocusPlayer(engine::Ref<PlayerController> role) {
    engine::Ref<PlayerController>& focus = engine::Service<FocusedRole>().role;
    if (focus == role) {
        return;
    }
    // The new focus is stored before either role is told, so IsFocusPlayer already gives the new
    // answer inside OnUnFocused and OnFocused. Passing null leaves no role in focus.
    if (const engine::Ref<PlayerController> old = std::exchange(focus, role)) {
        old->OnUnFocused();
    }
    if (role) {
        role->OnFocused();
    }
}

void PlayerController::Focus() {
    FocusPlayer(this);
}

bool PlayerController::IsFocusPlayer() const {
    return Instance().Get() == this;
}

void PlayerController::OnUnFocused() {
    SetCameraActive(false);
    _isMove = false;
    _navigationPoint = nullptr;
    StopBody();
    EndPush();
    UpdateAnimation();
    // The trigger gets its exit call but stays selected, so OnFocused can enter it again when the
    // focus comes back.
    if (_currentSelectTrigger) {
        _currentSelectTrigger->OnExit();
    }
}

void PlayerController::OnFocused() {
    // Following must end first: otherwise Update would go on calling Follow, which overwrites the
    // direction and move flag that the keys set.
    UnFollow();
    SetCameraActive(true);
    StopBody();
    EndPush();
    UpdateAnimation();
    if (ChangeEff) {
        engine::SceneObject& effect = *GameUtil::CreatePrefab(ChangeEff, &Owner());
        effect.GetTransform().SetPosition(effPos ? effPos->Position() : GetTransform().Position());
    }
    if (_currentSelectTrigger) {
        _currentSelectTrigger->OnEnter();
    }
}

void PlayerController::SetCameraActive(bool active) {
    if (_camera) {
        _camera->SetEnabled(active);
    }
}

void PlayerController::ChangeCamera() {
    SetCameraActive(false);
    // _camera is the one that focus changes switch, so the swap comes between turning the old one
    // off and the new one on. A second call swaps them back.
    std::swap(_camera, _camera2);
    SetCameraActive(true);
}

// Following

void PlayerController::FollowTarget(engine::Ref<PlayerController> target) {
    if (target == _followTarget) {
        return;
    }
    // A role cannot lead and follow at once. Giving up the focus here leaves no role in focus
    // until another one takes it.
    if (IsFocusPlayer()) {
        FocusPlayer(nullptr);
    }
    UnFollow();
    _followTarget = target;
    _maxMoveTime = kFollowGrace;
}

void PlayerController::UnFollow() {
    if (!_followTarget) {
        return;
    }
    _followTarget = nullptr;
    // StepSpeed adds this to the speed of a role without focus, so a leftover braking value would
    // slow a later walk to a navigation point.
    _speedDown = 0.0f;
    _isMove = false;
    StopBody();
}

void PlayerController::Follow() {
    const PlayerController& target = *_followTarget;
    const engine::Vec2 difference = target._dir - _targetDir;
    if (engine::Length(difference) > 0.01f) {
        // The heading turns by a share of the difference: at 60 frames a second that is 15/60, a
        // quarter of it per frame. The follower's spot therefore swings round behind the leader
        // instead of jumping when the leader turns.
        _targetDir +=
            difference * std::clamp(engine::Time::Delta() * kDirectionSmoothing, 0.0f, 1.0f);
    } else {
        _targetDir = target._dir;
    }

    // Once the leader stands still, the follower has one second left to reach its spot. After that
    // it stops where it is and faces the leader's way, so one held up by a wall does not walk on
    // against it.
    if (target._isMove) {
        _maxMoveTime = kFollowGrace;
    } else {
        _maxMoveTime -= MainGame::DeltaTime();
        if (_maxMoveTime <= 0.0f) {
            _isMove = false;
            SetDir(target._dir);
            return;
        }
    }

    // The spot lies _distance behind the leader: with the leader at (5, 0), heading (1, 0) and a
    // distance of 1, it is (4, 0).
    _targetPos = target.BodyPosition() - _targetDir * _distance;
    const engine::Vec2 toSpot = _targetPos - BodyPosition();
    if (engine::Length(toSpot) > _followRange) {
        SetDir(engine::Normalized(toSpot));
        _isMove = true;
        UpdateAnimation();
        // Refilled in every frame spent out of range, so braking starts with the full time once
        // the spot is in range.
        _stopDuration = kBrakingTime;
        _speedDown = 0.0f;
    } else if (_stopDuration > 0.0f) {
        _stopDuration -= engine::Time::Delta();
        // Goes from 0 to -_speed as the time runs out: with 0.1 of the 0.2 seconds left it is half
        // of -_speed. The role keeps its last direction meanwhile and glides to a halt.
        _speedDown = std::lerp(0.0f, -_speed, 1.0f - std::max(_stopDuration, 0.0f) / kBrakingTime);
    } else {
        // Cleared before SetDir, which refreshes the animation and would otherwise show the walk
        // again.
        _isMove = false;
        SetDir(target._dir);
    }
    SortByHeight();
}

// Moving

void PlayerController::StopMove() {
    _isMove = false;
    EndPush();
    UpdateAnimation();
}

void PlayerController::Navigation(engine::Ref<engine::Transform> point) {
    _navigationPoint = point;
}

bool PlayerController::IsNavigation() const {
    return static_cast<bool>(_navigationPoint);
}

// Turns the role and its picture alone; the check point that SetDir moves stays where it is.
void PlayerController::SetDirection(DirectionEnum direction) {
    _dir = pushbox::UnitOf(direction);
    UpdateAnimation();
}

void PlayerController::SetDir(engine::Vec2 direction) {
    speedWeight = engine::Length(_dir);
    _dir = direction;
    // The check point takes the direction itself as its local position, so a unit direction puts
    // it one unit from its parent's origin.
    if (_CheckDirectionPoint) {
        _CheckDirectionPoint->SetLocalPosition(engine::Vec3(direction, 0.0f));
    }
    UpdateAnimation();
}

engine::Vec2 PlayerController::BodyPosition() const {
    return _rigidbody ? _rigidbody->Position() : engine::Vec2(GetTransform().Position());
}

void PlayerController::StopBody() {
    if (_rigidbody) {
        _rigidbody->SetVelocity({});
    }
}

void PlayerController::EndPush() {
    // The binding is cleared and the statue is given zero velocity in one go, so it does not keep
    // the speed of the last push. With no statue bound this does nothing, so callers need not
    // check.
    if (const engine::Ref<Statue> statue = std::exchange(_curPushBind, nullptr)) {
        statue->SetVelocity({});
    }
}

void PlayerController::FixedUpdate() {
    if (!_rigidbody) {
        return;
    }
    // Comes before the move, as it sets the direction and the flag that this same step uses. On
    // arrival it clears the flag, and the step goes on to the branch that stops the body.
    if (_navigationPoint) {
        Navigate();
    }
    if (_isMove) {
        Move();
    } else {
        if (_curPushBind) {
            _curPushBind->SetVelocity({});
        }
        StopBody();
    }
    if (InFreezing && _curCd > 0.0f) {
        _curCd -= MainGame::FixedDeltaTime();
    }
}

void PlayerController::Navigate() {
    const engine::Vec2 target(_navigationPoint->Position());
    const engine::Vec2 toTarget = target - BodyPosition();
    const float distance = engine::Length(toTarget);
    SetDir(engine::Normalized(toTarget));
    _isMove = true;
    UpdateAnimation();
    // At a speed that covers the rest in one step, this step counts as the arrival: it lands on the
    // point instead of passing it.
    const float reach = StepSpeed() * engine::Time::Delta();
    // At a step speed of 6 and a step of 0.02 seconds the reach is 0.12, so a point 0.1 away is
    // landed on now. Closer than 0.09 the role simply stops where it is.
    if (distance < kNavigationArrival || distance <= reach) {
        if (distance >= kNavigationArrival) {
            _rigidbody->MovePosition(target);
        }
        Log::Info("到达导航", this);
        _navigationPoint = nullptr;
        _isMove = false;
        EndPush();
        UpdateAnimation();
    }
}

void PlayerController::Move() {
    // Followers and other roles without focus do not look for statues, so they walk and never
    // start a push.
    if (IsFocusPlayer()) {
        ProbeStatue();
    }
    if (_curPushBind) {
        Push();
    } else {
        Walk();
    }
}

void PlayerController::ProbeStatue() {
    constexpr engine::LayerMask kStatueMask = 1u << pushbox::kStatueLayer;
    const engine::Vec2 origin(_bottomPoint ? _bottomPoint->Position() : GetTransform().Position());
    const auto hit =
        engine::Physics::Raycast(origin, pushbox::DominantAxis(_dir), _pushBoxRay, kStatueMask);
    const engine::Ref<Statue> statue = hit ? Statue::Of(*hit->collider) : nullptr;
    // Checked again at each moving step, so turning away from the statue, or its refusal, ends the
    // push at once.
    if (!statue || !statue->CanPush(this)) {
        EndPush();
    } else if (statue != _curPushBind) {
        // The statue pushed before is stopped before the new one takes its place. The animation is
        // refreshed here because Push does not do it.
        EndPush();
        _curPushBind = statue;
        UpdateAnimation();
    }
}

void PlayerController::Push() {
    const engine::Vec2 axis = pushbox::DominantAxis(_dir);
    // A statue against a wall stops the role too; otherwise the role would press on into it. The
    // binding stays, so the push goes on once the way is free.
    if (_curPushBind->IsColliderWall(axis)) {
        _rigidbody->SetVelocity({});
        _curPushBind->SetVelocity({});
    } else {
        _curPushBind->SetVelocity(axis * _pushSpeed);
        // The role moves along its full direction while the statue keeps to one axis. On a slant
        // the role can slide off its side, and the next probe then ends the push.
        _rigidbody->SetVelocity(_dir * _pushSpeed);
    }
}

float PlayerController::StepSpeed() const {
    if (_curPushBind) {
        return _pushSpeed;
    }
    // With a weight of 1 and _speed 3, a follower walks at 4. Halfway through braking, _speedDown
    // is -1.5 and leaves 2.5. A push ignores all of this and uses the push speed alone.
    float speed = speedWeight * (_IsRun ? _RunSpeed : _speed);
    if (_followTarget) {
        speed += kFollowerBoost;
    }
    if (!IsFocusPlayer()) {
        speed += _speedDown;
    }
    return speed;
}

void PlayerController::Walk() {
    // Moved by position, the body still stops at walls.
    _rigidbody->MovePosition(_rigidbody->Position() + _dir * StepSpeed() * engine::Time::Delta());
    UpdateAnimation();
}

void PlayerController::Update() {
    // The keys go to the exit menu, the failure box or any other pop-up, and so does the release of
    // a held move key: a role left walking would walk on once the pop-up had gone.
    const bool underPopUp = GameUI::IsShown("ExitPanel") || GameUI::HasPopUI();
    // A stunned or frozen role is left out because StopMove would play idle over its state.
    if (underPopUp && !IsTremble && !InFreezing) {
        if (_isMove || _curPushBind) {
            StopMove();
        }
    }
    SwitchFootsteps();
    if (_followTarget) {
        Follow();
    } else {
        SortByHeight();
    }
}

void PlayerController::SwitchFootsteps() {
    // Works only with both sound objects set. At most one of them is then active, and neither
    // while the role stands.
    if (!_walkSound || !_runSound) {
        return;
    }
    _runSound->SetActive(_isMove && _IsRun);
    _walkSound->SetActive(_isMove && !_IsRun);
}

void PlayerController::SortByHeight() {
    if (!m_RoleImage || !BottomPoint) {
        return;
    }
    // A lower foot point gets a higher order, with 20 orders to a unit of height and the tenths
    // inside it. For example, 2.35 gives 20 - 60 - 3 = -43, 0.35 gives -3, -0.35 gives 13 and
    // -1.35 gives 10 + 20 + 3 = 33. The two sides of zero need their own formula because trunc
    // rounds towards zero on both.
    const float y = BottomPoint->Position().y;
    const float whole = std::trunc(y);
    const int tenths = static_cast<int>(std::trunc(10.0f * std::abs(y - whole)));
    const int order = y < 0.0f ? 10 - 20 * static_cast<int>(whole) + tenths
                               : 20 - 20 * static_cast<int>(std::trunc(y + 1.0f)) - tenths;
    m_RoleImage->SetSortingOrder(order);
}

// Animation

std::string PlayerController::Suffix() const {
    return pushbox::FacingSuffix(_dir);
}

std::string PlayerController::PlayAnimation(std::string_view baseName) {
    std::string state = std::string(baseName) + Suffix();
    if (_animator) {
        _animator->Play(state);
    }
    // The full name with its facing goes back to the caller, since RunAnimation has to ask the
    // animator about that very state.
    return state;
}

void PlayerController::UpdateAnimation() {
    // A bound statue comes before the run flag, so a running role still shows the push.
    if (_curPushBind) {
        PlayAnimation(_isMove ? "push" : "idle");
    } else if (_isMove) {
        PlayAnimation(_IsRun ? "run" : "move");
    } else {
        PlayAnimation("idle");
    }
}

void PlayerController::Play(std::string state) {
    if (_animator) {
        _animator->Play(state);
    }
    // With the flag cleared, FixedUpdate stops the body and Walk no longer replaces the state. The
    // name is played as given, without a facing suffix.
    _isMove = false;
}

void PlayerController::SetAnimation(std::string baseName, float time) {
    StartRoutine(RunAnimation(std::move(baseName), time));
}

// The name is taken by value because the routine outlives the call that started it; a view could
// dangle after the first wait.
engine::Routine PlayerController::RunAnimation(std::string baseName, float time) {
    // Given back when the routine ends, also when the role goes first.
    const engine::ScopeExit hold = GameState::HoldInput(*this);
    Log::Info("调用播放" + baseName, this);
    const std::string state = PlayAnimation(baseName);
    // Exactly -1 means until the animation has played to 98 per cent; other values are a time in
    // seconds.
    if (time == -1.0f) {
        // One frame lets the animator enter the new state. Asked at once, it might still report
        // the old one, and the loop would end before it began. The loop also ends when another
        // state takes over.
        co_await engine::NextFrame();
        while (_animator && _animator->IsInState(state) &&
               _animator->CurrentState().normalizedTime < kAnimationEnd) {
            co_await engine::NextFrame();
        }
    } else {
        co_await GameUtil::WaitForSeconds(time);
    }
    PlayAnimation("idle");
}

// Keys and triggers

void PlayerController::Awake() {
    // References set in the template win; the search only fills the empty ones.
    if (!_rigidbody) {
        _rigidbody = Owner().GetComponent<engine::Rigidbody>();
    }
    if (!_animator) {
        _animator = Owner().GetComponentInChildren<engine::Animator>();
    }
    if (defRun) {
        _IsRun = true;
    }
    UpdateAnimation();
}

// A role that a room hides for a while hears the game again once it is back.
void PlayerController::OnEnable() {
    // These handlers hold a bare pointer to the role, so OnDisable has to take them down again.
    // Otherwise they would still run for a hidden role and be added twice when it came back.
    AddGlobalEvent(EventList::UpdatePlayerTrigger, [this] { UpdateTrigger(); });
    AddGlobalEvent(EventList::OnPlayerStateChanged, [this] {
        if (!GameState::IsEnabledPlayer()) {
            StopMove();
        }
    });
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnGameKey(key); }));
}

void PlayerController::OnDisable() {
    RemoveGlobalEvent();
    // The role keeps the focus while it is disabled; only its camera goes off.
    if (IsFocusPlayer()) {
        SetCameraActive(false);
    }
}

bool PlayerController::TakesKeys() const {
    // Freezing is not tested here, because the frozen role needs the trigger keys to struggle. The
    // move keys are held back in OnGameKey instead.
    return IsFocusPlayer() && !Invincible && GameState::IsEnabledPlayer() &&
           GameState::IsEnabledInput() && !_navigationPoint && !InQte;
}

void PlayerController::OnGameKey(const KeyEventData& key) {
    if (!TakesKeys()) {
        return;
    }
    switch (key.KeyId) {
        case KeyType::Move:
            if (InFreezing || IsTremble) {
                return;
            }
            // A zero direction is skipped, so letting go of the stick or key leaves the role
            // facing the way it last went.
            if (key.Value2 != engine::Vec2()) {
                SetDir(key.Value2);
            }
            if (key.KeyState == KeyState::Up) {
                _isMove = false;
                EndPush();
                UpdateAnimation();
            } else if (key.KeyState == KeyState::Down) {
                _isMove = true;
                UpdateAnimation();
            }
            break;
        case KeyType::Run:
            if (key.KeyState == KeyState::Down) {
                // A press switches between walking and running, with no need to hold the key. With
                // banWalk set the pace stays as it is.
                if (!banWalk) {
                    _IsRun = !_IsRun;
                }
                UpdateAnimation();
            }
            break;
        case KeyType::Trigger:
        case KeyType::Qte:
            if (key.KeyState == KeyState::Down) {
                OperateSelectedTrigger();
                if (InFreezing) {
                    ToFreezeStruggle();
                }
            }
            break;
        default:
            break;
    }
}

void PlayerController::OperateSelectedTrigger() {
    // Held in a local reference because the operation may lead to UpdateTrigger, which replaces
    // the selection.
    if (const engine::Ref<Trigger> trigger = _currentSelectTrigger) {
        const engine::Vec2 toTrigger = engine::Vec2(trigger->GetTransform().Position()) -
                                       engine::Vec2(GetTransform().Position());
        SetDir(pushbox::DominantAxis(toTrigger));
        trigger->DoOperation(this);
    }
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<Trigger> trigger = other.Owner().GetComponent<Trigger>()) {
        // The list holds a trigger once, so a single erase on exit is enough. A role without focus
        // still gathers its contacts, but UpdateTrigger leaves its selection alone.
        if (std::ranges::find(_triggers, trigger) == _triggers.end()) {
            _triggers.push_back(trigger);
        }
        UpdateTrigger();
    }
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    if (const engine::Ref<Trigger> trigger = other.Owner().GetComponent<Trigger>()) {
        std::erase(_triggers, trigger);
        UpdateTrigger();
    }
}

void PlayerController::UpdateTrigger() {
    if (!IsFocusPlayer()) {
        return;
    }
    // Empty references must go before the sort, which calls GetPriority on each entry.
    std::erase_if(_triggers, [](const engine::Ref<Trigger>& trigger) { return !trigger; });
    // Every push-box trigger has the same priority, so the order of contact decides.
    std::ranges::stable_sort(_triggers, std::greater{}, [](const engine::Ref<Trigger>& trigger) {
        return trigger->GetPriority();
    });
    engine::Ref<Trigger> selection;
    for (const engine::Ref<Trigger>& trigger : _triggers) {
        if (trigger->CanOperation()) {
            selection = trigger;
            break;
        }
    }
    // If the same trigger is chosen again it still gets an exit and then an enter, which renews
    // its prompt. With nothing to choose, the selection becomes null.
    if (const engine::Ref<Trigger> previous = std::exchange(_currentSelectTrigger, selection)) {
        previous->OnExit();
    }
    if (selection) {
        selection->OnEnter();
    }
}

// Items

void PlayerController::GainItem(int itemId) {
    // An unknown id adds nothing and sends no event. The same item can be carried more than once.
    if (const auto item = ConfigMgr::Instance().GetConfig<PushBoxItemConfig>(itemId)) {
        _items.push_back(item);
        EventMgr::Send(EventList::UpdatePushBoxItem);
    }
}

void PlayerController::RemoveItem(int itemId) {
    Log::Info(fmt::format("移除道具{}", itemId), this);
    const auto item =
        std::ranges::find(_items, itemId, [](const auto& carried) { return carried->id; });
    // Takes away one copy, the first found; further copies of the same id stay. The event goes out
    // only if something was removed.
    if (item != _items.end()) {
        _items.erase(item);
        EventMgr::Send(EventList::UpdatePushBoxItem);
    }
}

bool PlayerController::HasItem(int itemId) const {
    return std::ranges::any_of(_items, [itemId](const auto& item) { return item->id == itemId; });
}

// Challenges, stuns and deaths

void PlayerController::ToFreeze(engine::Ref<BossSpiderAttack1> attack) {
    Play("freezing");
    qteProgress = 0.0f;
    InFreezing = true;
    att = attack;
    QTEPanel::ShowQTE(kFreezeInfo);
    QTEPanel::HideQteCancel();
    if (const auto panel = GameUI::FindUI<PushBoxMainPanel>()) {
        panel->Owner().SetActive(false);
    }
    // Kept so that EndFreeze can stop it: the role has three seconds to struggle free before this
    // routine takes it.
    FreezeKill = StartRoutine(RunFreezeKill());
}

engine::Routine PlayerController::RunFreezeKill() {
    co_await engine::WaitSeconds(kFreezeHold);
    // From here presses no longer count as struggling, and InQte blocks the keys instead. It is
    // not cleared in this routine, which ends by reloading the scene.
    InFreezing = false;
    QTEPanel::HideQTE();
    if (const auto boss = BossSpiderControl1::Instance()) {
        boss->StopAttack();
    }
    InQte = true;
    if (_coll) {
        _coll->SetEnabled(false);
    }
    if (att) {
        if (const auto dragPoint = att->DragPoint()) {
            // As a child of the drag point, the role is carried along by the attack.
            Owner().SetParent(&dragPoint->Owner());
        }
        if (const auto body = att->MainAnim()) {
            body->Play("caught");
        }
    }
    if (_cameraPoint && PushBoxController::Instance()) {
        // Moved under the controller's object, the camera point is not dragged off with the role.
        _cameraPoint->Owner().SetParent(&PushBoxController::Instance()->Owner());
    }
    co_await engine::WaitSeconds(kFreezeDrag);
    // Tested again, because the attack may have gone during the wait.
    if (att) {
        att->HighDestory();
    }
    GameManager::Instance().ReloadBossScene(kFreezeRestartGame);
}

void PlayerController::ToFreezeStruggle() {
    // Presses during the cooldown are ignored, so hammering faster than qteCD gains nothing.
    // FixedUpdate runs the cooldown down, and only while the role is frozen.
    if (_curCd > 0.0f) {
        return;
    }
    _curCd = qteCD;
    qteProgress += kFreezeStep;
    QTEPanel::UpdateQTEProgress(qteProgress);
    // Ten counted presses make 1 within the rounding of the steps.
    if (qteProgress >= 1.0f - kFreezeStep * 0.01f) {
        EndFreeze(false);
    }
}

void PlayerController::EndFreeze(bool destroyAttack) {
    QTEPanel::HideQTE();
    if (const auto panel = GameUI::FindUI<PushBoxMainPanel>()) {
        panel->Owner().SetActive(true);
        panel->Show();
    }
    // Without this the kill routine would still drag the role off when its three seconds were up.
    FreezeKill.Stop();
    InFreezing = false;
    UpdateAnimation();
    // The role lets go of the attack before ending it, so att no longer points to it. A reset
    // destroys the attack's object at once; a struggle won leaves its end to the attack itself.
    if (const engine::Ref<BossSpiderAttack1> attack = std::exchange(att, nullptr)) {
        attack->StopAllRoutines();
        if (destroyAttack) {
            engine::Destroy(&attack->Owner());
        } else {
            attack->SetDestory();
        }
    }
}

void PlayerController::ResetToIdle() {
    // Stopping the routines alone would leave the freeze flag set, the challenge on screen and the
    // main panel hidden, so the freeze is ended properly first.
    if (InFreezing) {
        EndFreeze(true);
    }
    UpdateAnimation();
    StopAllRoutines();
}

void PlayerController::Tremble(float seconds, bool pushAway, engine::Vec2 roarCentre) {
    StopMove();
    IsTremble = true;
    StartRoutine(RunTremble(seconds, pushAway, roarCentre));
}

engine::Routine PlayerController::RunTremble(float seconds, bool pushAway,
                                             engine::Vec2 roarCentre) {
    // Points towards the centre and is taken once at the start; the force uses its opposite. A
    // role at (3, 0) with the centre at (1, 0) gets (-1, 0) here and is pushed along (1, 0).
    const engine::Vec2 direction =
        engine::Normalized(roarCentre - engine::Vec2(GetTransform().Position()));
    PlayAnimation("vertigo");
    if (_animator) {
        _animator->Play("vertigo");
    }
    while (seconds > 0.0f) {
        // The stun counts down only at full time scale. In a pause or slow motion the body is held
        // still and the remaining seconds wait, so the stun is not used up meanwhile.
        if (engine::Time::Scale() >= 1.0f) {
            seconds -= engine::Time::Delta();
            if (pushAway && _rigidbody) {
                _rigidbody->AddForce(-direction * TrembleForce);
            }
        } else if (_rigidbody) {
            _rigidbody->SetVelocity({});
        }
        co_await engine::NextFrame();
    }
    UpdateAnimation();
    IsTremble = false;
}

void PlayerController::ToTake(std::string state) {
    StartRoutine(RunTake(std::move(state)));
}

engine::Routine PlayerController::RunTake(std::string state) {
    // Comes before Play, since it ends a push and shows idle, which would otherwise replace the
    // wanted state.
    StopMove();
    InQte = true;
    Play(std::move(state));
    co_await GameUtil::WaitForSeconds(kTakeTime);
    InQte = false;
    UpdateAnimation();
}

void PlayerController::ToDie() {
    // Earlier routines are stopped first, as a pick-up ending during the death would clear InQte
    // and play idle over it. The death routine starts afterwards, or it would be stopped too.
    StopAllRoutines();
    StartRoutine(RunDie());
}

engine::Routine PlayerController::RunDie() {
    StopMove();
    // Stays set to the end, so no key reaches the dying role before its object is destroyed.
    InQte = true;
    Play("die");
    if (_coll) {
        _coll->SetEnabled(false);
    }
    co_await GameUtil::WaitForSeconds(kDeathTime);
    if (const auto controller = PushBoxController::Instance()) {
        controller->DestoryRoles();
    }
    engine::Destroy(&Owner());
}

void PlayerController::ControlLight(bool shown) {
    if (_lightEff) {
        _lightEff->SetActive(shown);
    }
}

// Footsteps

void PlayerMoveSound::Describe(engine::Type<PlayerMoveSound>& type) {
    type.Field("soundTime", &PlayerMoveSound::soundTime)
        .Field("_target", &PlayerMoveSound::_target);
}

void PlayerMoveSound::Update() {
    // The sound plays on the first frame that finds the count above soundTime. With 0.35 and
    // frames of 0.1 seconds, four frames bring the count to 0.4 and the fifth plays, so it repeats
    // every half second.
    if (_curSoundTime > soundTime) {
        if (_target) {
            _target->Play();
        }
        _curSoundTime = 0.0f;
    } else {
        _curSoundTime += engine::Time::Delta();
    }
}

}  // namespace game
