/*
 * Runs the hold on a box, from the walk to its grip until the role lets go. Enabling starts
 * `StartPush`, which walks, turns the role and sets `_isReady`; that flag opens the keys, the push
 * speed and the push clips. In a fixed step the role moves first, then the box is placed from the
 * role's position and measured against its goals. The hold ends through `EndPush`, by key or after
 * a goal, or through `LetGoOfNothing` once the box has vanished.
 */
#include "game/entities/role_actions/box_action.h"

#include "engine/assets/template.h"
#include "engine/object/random.h"
#include "engine/object/scene_object.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/role_ids.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/entity_component.h"
#include "game/mechanisms/scene_box.h"

namespace game::role {

namespace {

constexpr float kRefusalCooldown = 1.2f;
constexpr int kRefusalLayer = 20;

float RandomWithin(engine::Vec2 range) {
    return engine::RandomRange(range.x, range.y);
}

bool IsLeftGrip(const SceneBoxHandle& grip) {
    return grip.Direction() == SceneBoxHandle::DirectionEnum::Left;
}

}  // namespace

void BoxAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurBoxHandle = param.As<SceneBoxHandle>();
}

void BoxAction::OnInitialize() {
    BaseAction::OnInitialize();
    // Added once for the role's life, so that taking hold again does not stack a second listener.
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
}

void BoxAction::OnEnabled() {
    BaseAction::OnEnabled();
    Role->UnSelectTrigger();
    RefreshAnimation();
    _isReady = false;
    _isEnding = false;
    Role->StartRoutine(StartPush());
}

void BoxAction::Release() {
    if (_isReady) {
        Role->StartRoutine(EndPush());
    }
}

// Taking hold and letting go

engine::Routine BoxAction::StartPush() {
    // A copy, so that the checks after the walk concern the grip that was walked to; it or its box
    // may have gone meanwhile.
    const engine::Ref<SceneBoxHandle> grip = CurBoxHandle;
    if (!grip || !grip->Box()) {
        Role->ResetAction();
        co_return;
    }
    _targetDuration = RandomWithin(grip->Range());
    co_await StartNavigationInline(grip->Box()->GetTargetX(grip->Direction(), Role->EntityId()),
                                   false, false);
    if (!grip || !grip->Box()) {
        Role->ResetAction();
        co_return;
    }
    Role->SetFace(IsLeftGrip(*grip) ? 1 : -1, true);
    if (Role->EntityId() == kBraskId && !grip->Box()->AllowBrask()) {
        co_await Refuse();
        co_return;
    }
    EventMgr::Send(EventList::OnContolTip, kGripTip);
    co_await PlayAnimationOneShot("pull_ready", true, false);
    // Set only after the clip, so the keys stay dead until the role has taken hold; the refresh
    // below needs it to choose the hold clip.
    _isReady = true;
    RefreshAnimation();
}

/// Brask is not strong enough for every box.
engine::Routine BoxAction::Refuse() {
    // Read before the wait, since the grip or its box may be gone once the clip ends.
    const int dialog = CurBoxHandle->Box()->FailDialog();
    co_await PlayAnimationOneShot("push_no", true, false);
    _isReady = false;
    StopAnimation();
    StopMove();
    Role->ResetAction();
    Role->EntityCom().SendEvent(EntityEventList::EndPushBox);
    DialogueManager::Instance().StartDialogue(dialog);
}

engine::Routine BoxAction::EndPush() {
    // Cleared before the clip, so that keys and a second `Release` are ignored while it plays; the
    // action itself stays current until the clip is over.
    _isReady = false;
    StopMove();
    co_await PlayAnimationOneShot("pull_over", true, true);
    Role->ResetAction();
    Role->EntityCom().SendEvent(EntityEventList::EndPushBox);
    EventMgr::Send(EventList::OnContolTip, 0);
}

/// The box has gone from under the role's hands, so there is nothing to let go of slowly; but the
/// role stops pushing, and the tip and the box's sounds go with it.
void BoxAction::LetGoOfNothing() {
    _isReady = false;
    StopAnimation();
    Role->ResetAction();
    Role->EntityCom().SendEvent(EntityEventList::EndPushBox);
    EventMgr::Send(EventList::OnContolTip, 0);
}

engine::Routine BoxAction::FinishBox() {
    if (const auto box = CurBoxHandle ? CurBoxHandle->Box() : nullptr) {
        co_await box->DoFinish();
    }
    co_await EndPush();
}

// Keys and the fixed step

void BoxAction::OnKey(const KeyEventData& key) {
    // Once a goal is reached, the box lets the role go by itself.
    if (_cooldown > 0.0f || !GameState::IsEnabledPlayerAndInput() || !_isReady || _isEnding) {
        return;
    }
    if (key.IsDown(KeyType::ExitPushBox)) {
        Release();
    } else if (key.KeyId == KeyType::Move) {
        Role->SetOperationDirection(key.Value2);
        if (key.KeyState == KeyState::Down) {
            StartMove();
        } else if (key.KeyState == KeyState::Up) {
            StopMove();
        }
    }
}

void BoxAction::UpdateMove() {
    if (_isReady && _cooldown <= 0.0f) {
        BaseAction::UpdateMove();
    }
}

bool BoxAction::HasBox() const {
    return CurBoxHandle && CurBoxHandle->Box();
}

void BoxAction::OnFixedUpdate() {
    const float dt = MainGame::FixedDeltaTime();
    if (_cooldown > 0.0f) {
        _cooldown -= dt;
    }
    if (_isReady && !HasBox()) {
        LetGoOfNothing();
        return;
    }
    if (_isReady && !_isEnding && Role->IsMove()) {
        // Asked before the base step, so that a blocked role is stopped first; the return also
        // skips placing the box.
        if (CurBoxHandle->IsObstacle(Role->OperationDirection().x)) {
            OnHitWall();
            GameState::Flags().IsMoveKeyDown = false;
            StopMove();
            return;
        }
        RaiseDust();
    }
    BaseAction::OnFixedUpdate();
    if (_isReady && !_isEnding) {
        CurBoxHandle->Box()->FixedBox(CurBoxHandle->Direction(), Role->PhysicCom->Position(),
                                      Role->EntityId());
        CheckTargets();
    }
}

// Counts only steps in which the role moves; a pause leaves `_duration` where it was. With a drawn
// wait of 0.4 and a step of 0.02, about 20 moving steps pass before the dust, and then a new wait
// is drawn.
void BoxAction::RaiseDust() {
    if (_duration < _targetDuration) {
        _duration += MainGame::FixedDeltaTime();
        return;
    }
    _duration = 0.0f;
    _targetDuration = RandomWithin(CurBoxHandle->Range());
    const SceneBox& box = *CurBoxHandle->Box();
    // Beside the box rather than at the root, so that it ends with the level.
    if (const auto dust = GameUtil::CreatePrefab(CurBoxHandle->Effect(), box.Owner().Parent())) {
        dust->GetTransform().SetPosition(box.GetTransform().Position());
    }
}

// The first goal in reach ends the hold: with a range of 0.5, a box at 3.2 and a goal at 3.6 on
// the same height are 0.4 apart, so it finishes. `_isEnding` keeps the fixed step from coming here
// again, and the return keeps a second goal from starting `FinishBox` twice.
void BoxAction::CheckTargets() {
    const SceneBox& box = *CurBoxHandle->Box();
    const engine::Vec2 at(box.GetTransform().Position());
    for (const auto& target : box.Targets()) {
        if (glm::distance(at, engine::Vec2(target->Position())) <= box.Range()) {
            _isEnding = true;
            Role->StartRoutine(FinishBox());
            return;
        }
    }
}

// Facing right and moving right gives `push_not`; facing right and moving left gives `pull_not`,
// as does a direction of 0. The cooldown then shuts the keys and `UpdateMove` for 1.2 seconds,
// counted down in fixed steps.
void BoxAction::OnHitWall() {
    BaseAction::OnHitWall();
    const float x = Role->OperationDirection().x;
    const bool towardsFacing = (x > 0.0f && Role->Face() > 0) || (x < 0.0f && Role->Face() < 0);
    PlayAnimation(towardsFacing ? "push_not" : "pull_not", true, false, kRefusalLayer, true);
    _cooldown = kRefusalCooldown;
}

// Speed and clips

float BoxAction::GetMoveSpeed() const {
    return _isReady ? Role->PropertyCom->PushBoxSpeed() : BaseAction::GetMoveSpeed();
}

void BoxAction::RefreshAnimation() {
    if (!_isReady || !HasBox()) {
        BaseAction::RefreshAnimation();
        return;
    }
    const char* clip = "pull_hold";
    if (Role->IsMove()) {
        const bool rightwards = Role->OperationDirection().x > 0.0f;
        // Moving towards the box is a push. Left grip, rightwards: true == true, push. Right grip,
        // leftwards: false == false, push. Right grip, rightwards: true == false, pull.
        clip = rightwards == IsLeftGrip(*CurBoxHandle) ? "push" : "pull";
    }
    PlayAnimation(clip, true, true, RoleController::kGestureLayer, true);
}

}  // namespace game::role
