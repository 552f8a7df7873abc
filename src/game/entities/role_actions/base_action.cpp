/*
 * Gives the actions of a role their common movement: walking by key, following another role,
 * walking to a target and flying along an arc. These mostly just set the role's move flag,
 * direction and run mode; the fixed step then reads the flag and either pushes the body or lays it
 * to rest. A walk to a target is held in _navigationData and takes precedence over the keys,
 * except that steering breaks off one led by the mouse. Its end goes through EndNavigation, which
 * reports to the callback and may be re-entered from there.
 */
#include "game/entities/role_actions/base_action.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/role_ids.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/ground/slopes_check.h"
#include "game/entities/props/ignore_collision.h"

namespace game::role {

namespace {

using RunMode = GameState::RunModeEnum;

constexpr engine::Vec2 kLeft{-1.0f, 0.0f};
constexpr engine::Vec2 kRight{1.0f, 0.0f};

/// Within this a follower stands still; it walks up to it, and makes room out to it.
constexpr float kStopWithin = 0.4f;

struct Speeds {
    float In(RunMode mode) const {
        switch (mode) {
            case RunMode::None:
                return walk;
            case RunMode::Run:
                return run;
            case RunMode::FastMove:
                return fastMove;
        }
        // Reached by a value outside the enumeration, which would otherwise give no speed at all.
        throw std::out_of_range("no such run mode");
    }

    float walk;
    float run;
    float fastMove;
};

/// The same for every role, so that a scripted scene keeps its timing.
constexpr Speeds kForcedSpeeds{0.75f, 1.25f, 0.85f};

}  // namespace

void BaseAction::OnInitialize() {
    _slopesCheck = Role->Owner().GetComponent<SlopesCheck>();
}

void BaseAction::OnDisabled() {
    // Also ends a walk to a target, whose callback then hears false.
    StopMove();
    StopRun();
}

// The move key

void BaseAction::UpdateMove() {
    if (!IsFocusPlayer()) {
        return;
    }
    if (_navigationData && _navigationData->MouseType && IsSteered()) {
        // The keys take over from a walk led by the mouse. It ends as if at a wall, so OnHitWall
        // is sent.
        EndNavigation(false, true);
    }
    // Checked again and not joined to the test above, since the callback may have begun a new
    // walk. Other walks run on whatever the keys do.
    if (_navigationData) {
        return;
    }
    if (!IsSteered()) {
        StopMove();
    } else if (IsHeldStill()) {
        StopMove();
        return;
    } else if (!Role->CantMove) {
        Role->SetOperationDirection(Role->MoveDirection);
        StartMove();
    }
    if (!GameState::IsRunKeyDown()) {
        StopRun();
    } else if (GameState::IsEnabledPlayerAndInput()) {
        // Stopping a run needs no permission, but starting one needs the player and input enabled.
        StartRun();
    }
}

bool BaseAction::IsSteered() const {
    return GameState::Flags().IsMoveKeyDown && GameState::IsEnabledPlayerAndInput() &&
           GameInputManager::Instance().CurrentEventModelType() == KeyEventModelType::Game &&
           Role->MoveDirection != engine::Vec2();
}

bool BaseAction::IsHeldStill() const {
    return (!GameState::IsEnabledMove1() && Role == RoleController::Find(kBraskId)) ||
           (!GameState::IsEnabledMove2() && Role == RoleController::Find(kVelmorId));
}

void BaseAction::StartMove() {
    // Must come before SetMove, because ending a walk clears the move flag.
    EndNavigation(false, false);
    Role->SetMove(true);
}

void BaseAction::StopMove(bool hitWall) {
    EndNavigation(false, hitWall);
    Role->SetMove(false);
}

// The fixed step

void BaseAction::OnFixedUpdate() {
    // Both of these set the move flag that is read below, so they come first. Navigation is
    // second, so that its walk overrules a follower's wish to stand.
    OnFollow();
    OnNavigation();
    // Just the focused role is stopped by walls here.
    if (Role->IsMove() && CheckWall() && IsFocusPlayer() && IsWallAhead()) {
        GameState::Flags().IsMoveKeyDown = false;  // Until it is pressed again.
        StopMove(true);
        OnHitWall();
    }
    if (Role->IsMove()) {
        // A role that neither moves nor touches the ground gets neither call, so its fall isn't
        // cut short.
        Push();
    } else if (Role->PhysicCom->IsOnGround()) {
        Rest();
    }
}

bool BaseAction::IsWallAhead() const {
    return IsWallToward(Role->MoveDirection);
}

bool BaseAction::IsWallToward(engine::Vec2 direction) const {
    constexpr float kReach = 0.15f;
    // The ray starts at the centre of the body, so the reach counts from there and not from its
    // edge.
    const auto hit = engine::Physics::Raycast(Role->PhysicCom->Collider()->Bounds().Center(),
                                              direction, kReach, physics::kWallMask);
    if (!hit) {
        return false;
    }
    // A platform that the role passes through is no wall to it.
    const engine::SceneObject& object = hit->collider->Owner();
    const auto platform = object.GetComponent<IgnoreCollision>();
    return !(object.Tag() == physics::kIgnoreableTag && platform && platform->IsIgnore(*Role));
}

void BaseAction::Push() {
    constexpr float kLevelAngle = 90.0f;
    constexpr float kUphillAngle = 100.0f;
    // Woken even when the speed turns out to be 0, since Rest may have put the body to sleep.
    Role->PhysicCom->SetSleep(false);
    const float speed = GetMoveSpeed();
    if (speed == 0.0f) {
        return;
    }
    engine::Vec2 direction(Role->OperationDirection().x, 0.0f);
    if (_slopesCheck && _slopesCheck->SlopeAngle() > kUphillAngle) {
        // The push is turned by what the angle exceeds 90, to run along the slope: at 120 it turns
        // by 30 degrees, while at 95 it stays level.
        direction = GameUtil::Rotate(direction, _slopesCheck->SlopeAngle() - kLevelAngle);
    }
    Role->PhysicCom->AddForce(speed * direction.x, speed * direction.y);
}

void BaseAction::Rest() {
    PhysicComponent& physic = *Role->PhysicCom;
    // Clears what speed the pushes left, or the role would glide on after the key is let go.
    physic.Rigidbody()->SetVelocity({});
    physic.SetSleep(true);
    physic.StopForce();
}

float BaseAction::GetMoveSpeed() const {
    const RunMode mode = Role->GetRunMode();
    const PropertyComponent& own = *Role->PropertyCom;
    const Speeds speeds = IsSpeedForced()
                              ? kForcedSpeeds
                              : Speeds{own.MoveSpeed(), own.RunSpeed(), own.FastMoveSpeed()};
    const auto ground = Role->RoleSoundCom->GetSpacialGround();
    if (!ground) {
        return speeds.In(mode);
    }
    // The ground slows forced speeds too: a forced run of 1.25 on ground with an Obstruction2 of
    // 0.8 gives 1.0. Walking uses the other factor.
    return speeds.In(mode) *
           (mode == RunMode::None ? ground->Obstruction() : ground->Obstruction2());
}

bool BaseAction::IsSpeedForced() const {
    if (IsNavigation() || !GameState::IsEnabledPlayer()) {
        return true;
    }
    // A follower takes the forced speeds along with a leader that is navigating or pushing a box,
    // so the two keep pace.
    const auto leader = FollowRole();
    return leader && leader->CurAction() &&
           (leader->CurAction()->IsNavigation() ||
            leader->CurActionType() == RoleController::ActionType::PushBox);
}

// Following

engine::Ref<RoleController> BaseAction::FollowRole() const {
    // Null also when what is followed isn't a role; callers must check.
    return IsFollow() ? Role->FollowEntity()->GetComponentFast<RoleController>() : nullptr;
}

void BaseAction::OnFollow() {
    constexpr float kRunBeyond = 0.6f;
    constexpr float kWalkBeyond = 0.45f;
    if (!IsFollow()) {
        _roomSide = 0.0f;
        return;
    }
    // Positive when the leader is to the right.
    const float offset = Role->FollowEntity()->GetTransform().Position().x - X();
    const float distance = std::abs(offset);
    if (const engine::Ref<RoleController> leader = FollowRole();
        leader && MakeRoom(*leader, offset)) {
        return;
    }
    if (distance > kRunBeyond) {
        Role->SetRunMode(GameState::Flags().RunMode);
    }
    Role->SetOperationDirection(offset < 0.0f ? kLeft : kRight);
    if (distance > kWalkBeyond) {
        Role->SetMove(true);
        return;
    }
    Role->SetRunMode(RunMode::None);
    if (distance < kStopWithin) {
        Role->SetMove(false);
    }
}

// Returns true when it has settled this step's movement, so that OnFollow leaves it alone.
// _roomSide remembers a retreat between steps: it begins below 0.25 and lasts until 0.4. With a
// standing leader 0.1 to the right, the follower walks left until it is 0.4 away, then stops and
// turns to face the leader.
bool BaseAction::MakeRoom(const RoleController& leader, float offset) {
    // Closer than this the two read as one figure with two heads.
    constexpr float kTooClose = 0.25f;
    const float distance = std::abs(offset);
    if (leader.IsMove()) {
        _roomSide = 0.0f;  // One walking through the other is only passing.
        return false;
    }
    if (_roomSide == 0.0f) {
        if (distance >= kTooClose) {
            return false;
        }
        _roomSide = SideForRoom(leader, offset);
        if (_roomSide == 0.0f) {
            // Blocked on both sides, so ordinary following decides, and at this distance it stands
            // still.
            return false;
        }
    }
    const engine::Vec2 away{_roomSide, 0.0f};
    if (distance >= kStopWithin || !CanStepToward(_roomSide)) {
        _roomSide = 0.0f;
        Role->SetMove(false);
        Role->SetOperationDirection(offset < 0.0f ? kLeft : kRight);
        return true;
    }
    Role->SetRunMode(RunMode::None);
    Role->SetOperationDirection(away);
    Role->SetMove(true);
    return true;
}

float BaseAction::SideForRoom(const RoleController& leader, float offset) const {
    constexpr float kSameSpot = 0.02f;
    // Away from the leader; when the two stand within 0.02 of each other the offset says little,
    // so the side behind the leader's back is tried first.
    float side = std::abs(offset) > kSameSpot ? (offset > 0.0f ? -1.0f : 1.0f)
                                              : static_cast<float>(-leader.Face());
    for (int tries = 0; tries < 2; ++tries, side = -side) {
        if (CanStepToward(side)) {
            return side;
        }
    }
    return 0.0f;
}

bool BaseAction::CanStepToward(float side) const {
    constexpr float kStep = 0.15f;
    constexpr float kBelowFeet = 0.15f;
    const engine::Rect body = Role->PhysicCom->Collider()->Bounds();
    // Looks for ground just past the edge of the body. With its centre at 2.0 and a width of 0.4,
    // the ray for the right side starts at 2.35. It starts 0.05 above the feet and runs 0.15 down,
    // so a drop of up to 0.1 still counts as ground.
    const engine::Vec2 ahead{body.Center().x + side * (body.Width() / 2.0f + kStep),
                             body.min.y + 0.05f};
    return !IsWallToward({side, 0.0f}) &&
           engine::Physics::Raycast(ahead, {0.0f, -1.0f}, kBelowFeet, physics::kGroundMask);
}

// Navigation

float BaseAction::X() const {
    return Role->GetTransform().Position().x;
}

void BaseAction::StartNavigation(NavigationData data) {
    if (CanStartNavigation()) {
        StartNavigationInline(std::move(data));
    } else if (data.FinishCallback) {
        // A refusal is reported too, so that a caller waiting on the callback isn't left hanging.
        data.FinishCallback(false);
    }
}

void BaseAction::StartNavigationInline(NavigationData data) {
    if (_navigationData && _navigationData->MouseType && data.MouseType) {
        // The held pointer asks again on every step; that is one walk, and not its end.
        _navigationData->isGoingOn = true;
    }
    EndNavigation(false, false);
    if (_navigationData) {
        // The callback of the one that has just ended has started a still newer one.
        if (data.FinishCallback) {
            data.FinishCallback(false);
        }
        return;
    }
    data.StartPos = X();
    // Takes a copy, so data can still be read below.
    _navigationData = std::make_shared<Navigation>(data);
    Role->MoveDirection = data.StartPos < data.TargetPos.x ? kRight : kLeft;
    Role->SetOperationDirection(Role->MoveDirection);
    // With UseRoleRun the role's own run mode is left as it is, and EndNavigation leaves it too.
    if (!data.UseRoleRun) {
        Role->SetNavRunMode(data.UseRun ? GameState::Flags().RunMode : RunMode::None);
    }
    Role->SetMove(true);
}

engine::Routine BaseAction::StartNavigationInline(float x, bool useRun, bool useRoleRun) {
    // The height of 0 has no effect, as a walk is judged by x alone.
    return Navigate({.TargetPos = {x, 0.0f}, .UseRun = useRun, .UseRoleRun = useRoleRun});
}

engine::Routine BaseAction::Navigate(NavigationData data) {
    // Shared with the callback, which may still be called after this routine has been dropped.
    const auto isOver = std::make_shared<bool>(false);
    // Replaces a callback that came with the data. The wait ends alike for a walk that arrived,
    // was cut short or was turned away.
    data.FinishCallback = [isOver](bool) { *isOver = true; };
    StartNavigationInline(std::move(data));
    while (!*isOver && Role) {
        co_await engine::NextFrame();
    }
}

void BaseAction::OnNavigation() {
    if (!_navigationData) {
        return;
    }
    const float start = _navigationData->StartPos;
    const float target = _navigationData->TargetPos.x;
    // Set again on each step, since following may have cleared it earlier in the same step.
    Role->SetMove(true);
    // The side it started from tells when the target is passed, so a long step can't miss it. From
    // 5 to 2, a role at 1.9 has arrived and is set back to 2. A walk that starts on its target
    // ends at the first check.
    if (start > target ? X() <= target : X() >= target) {
        engine::Transform& transform = Role->GetTransform();
        transform.SetPosition(engine::Vec2(target, transform.Position().y));
        EndNavigation(true, false);
    }
}

void BaseAction::EndNavigation(bool isFinish, bool hitWall) {
    // A copy of the pointer keeps the walk alive while its callback runs, even if the callback
    // replaces it.
    const auto ending = _navigationData;
    if (!ending) {
        return;
    }
    // The callback may itself stop the role and come back here. The mark lets that inner call
    // clear the walk without calling the callback twice.
    if (!std::exchange(ending->isEnding, true)) {
        if ((hitWall || (ending->MouseType && !ending->isGoingOn)) && IsFocusPlayer()) {
            EventMgr::Send(EventList::OnHitWall);
        }
        if (ending->FinishCallback) {
            engine::Guarded(Role.Get(), [&] { ending->FinishCallback(isFinish); });
        }
        // The callback has cleared the walk or begun another; the lines below would stop the new
        // one.
        if (_navigationData != ending) {
            return;
        }
    }
    // Resets the run mode just for a walk that set one of its own.
    if (ending->UseRun && !ending->UseRoleRun) {
        Role->SetNavRunMode(RunMode::None);
    }
    _navigationData = nullptr;
    Role->SetMove(false);
}

// Clips and events

void BaseAction::PlayAnimation(std::string_view name, bool useSkin, bool isLoop, int layer,
                               bool autoDestroy) {
    Role->PlayAnimation(name, useSkin, isLoop, autoDestroy, layer);
}

engine::Routine BaseAction::FlyArc(Arc arc) {
    // The time follows from the length: a distance of 3 at a jump speed of 1.5 takes 2 seconds.
    const float duration = arc.distance / Role->PropertyCom->JumpSpeed();
    float elapsed = 0.0f;
    float highest = arc.startHeight;
    bool falling = false;
    while (true) {
        elapsed += MainGame::DeltaTime();
        // An arc without duration is over on its first frame. The last t may lie past 1, so sample
        // and eachFrame must cope with that.
        const float t = duration > 0.0f ? elapsed / duration : 1.0f;
        const engine::Vec2 s = arc.sample(t);
        if (s.y > highest) {
            // The first frame that climbs no higher starts the fall clip, once; an arc that never
            // rises starts it at once.
            highest = s.y;
        } else if (!std::exchange(falling, true)) {
            PlayAnimation(arc.fallClip, arc.useSkin, true, RoleController::kGestureLayer, true);
        }
        engine::Transform& transform = Role->GetTransform();
        transform.SetPosition(engine::Vec3(arc.origin + s, transform.Position().z));
        if (arc.eachFrame) {
            arc.eachFrame(t);
        }
        if (t >= 1.0f) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine BaseAction::PlayAnimationOneShot(std::string name, bool useSkin, bool autoDestroy) {
    return Role->PlayAnimationOneShot(std::move(name), useSkin, autoDestroy);
}

void BaseAction::AddGlobalEvent(EventList event, EventCallback callback) {
    // The role holds the subscription, so it stays in place while the action is disabled.
    Role->AddGlobalEvent(event, WhileEnabled(std::move(callback)));
}

void BaseAction::AddEvent(EntityEventList event, EventCallback callback) {
    Role->AddEvent(event, WhileEnabled(std::move(callback)));
}

EventCallback BaseAction::WhileEnabled(EventCallback callback) {
    return [this, callback = std::move(callback)](const EventParam& param) {
        // Tested when the event arrives, not when it is subscribed. Events that come while the
        // action is disabled are lost, and aren't replayed later.
        if (IsEnabled) {
            callback(param);
        }
    };
}

}  // namespace game::role
