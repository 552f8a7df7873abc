/*
 * Puts a role on a climbing wall, moves it there in two dimensions and takes it off again. GetOn
 * and GetOff share one routine handle, so starting either stops the other. _isReady means the
 * player steers on the wall and _isEnd that the role is leaving it; with either set, OnFixedUpdate
 * navigates and pushes along both axes, otherwise the role walks as usual. LetGo undoes the
 * changes to layer and weight and clears both flags.
 */
#include "game/entities/role_actions/wall_action.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/boot/main_game.h"
#include "game/core/input/key_event_data.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/physics_layers.h"
#include "game/entities/role_actions/action_guards.h"
#include "game/mechanisms/spots/scene_wall_handle.h"

namespace game::role {

namespace {

constexpr float kPauseSeconds = 0.1f;

engine::Vec2 SpotPosition(const SceneWallHandle& handle) {
    return engine::Vec2(handle.GetTransform().Position());
}

}  // namespace

void WallAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<SceneWallHandle>();
}

void WallAction::OnInitialize() {
    BaseAction::OnInitialize();
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
}

void WallAction::OnEnabled() {
    BaseAction::OnEnabled();
    Role->UnSelectTrigger();
    // A routine left running would go on moving the role against the new one.
    std::exchange(_routine, {}).Stop();
    _routine = Role->StartRoutine(GetOn(CurHandle));
}

void WallAction::OnDisabled() {
    BaseAction::OnDisabled();
    std::exchange(_routine, {}).Stop();
    // True only if the role had got onto the wall. Stopped during the walk there, it has nothing
    // to give back; after a finished GetOff, LetGo has already cleared all three.
    if (_isReady || _isEnd || Role->Owner().Layer() == physics::kClimbingRoleLayer) {
        StopAnimation();
        LetGo();
    }
}

bool WallAction::CanSelectTrigger(Trigger trigger) const {
    return bool(trigger.As<SceneWallHandle>());
}

void WallAction::RefreshAnimation() {
    if (!_isReady) {
        BaseAction::RefreshAnimation();
        return;
    }
    // Any movement that is not upwards, a purely sideways one included, shows the climbing-down
    // clip.
    const std::string_view clip = !Role->IsMove()                    ? "wall_hold"
                                  : Role->OperationDirection().y > 0 ? "wall_up"
                                                                     : "wall_down";
    // UpdateMove comes through here repeatedly, and playing the same clip again would restart it.
    if (Role->AnimationCom->GetCurrentAnimationName() != clip) {
        PlayAnimation(clip, false, true, RoleController::kGestureLayer, true);
    }
}

void WallAction::UpdateMove() {
    // Movement is ignored until the role is on the wall and again once it is leaving, while a
    // routine steers it.
    if (_isReady) {
        BaseAction::UpdateMove();
        RefreshAnimation();
    }
}

void WallAction::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledPlayerAndInput() || !_isReady) {
        return;
    }
    if (key.IsDown(KeyType::Trigger)) {
        Role->DoTrigger();
    } else if (key.KeyId == KeyType::Move) {
        // Set before StartMove, so the move begins in the new direction. It also follows changes
        // that come while the key is held.
        Role->SetOperationDirection(key.Value2);
        if (key.KeyState == KeyState::Down) {
            StartMove();
        } else if (key.KeyState == KeyState::Up) {
            StopMove();
        }
    }
}

void WallAction::Release(engine::Ref<SceneWallHandle> handle) {
    // The spot for leaving may be another than the one the role got on by, so it replaces the
    // handle.
    CurHandle = handle;
    std::exchange(_routine, {}).Stop();
    _routine = Role->StartRoutine(GetOff(handle));
}

// Moving

engine::Routine WallAction::StartNavigationInline(engine::Vec2 position) {
    return Navigate({.TargetPos = position, .UseRun = false});
}

void WallAction::OnNavigation() {
    constexpr float kArrival = 0.01f;
    const NavigationData* navigation = GetNavigationData();
    if (!navigation) {
        // Forgotten between navigations, so that the next one does not begin with an old heading
        // and count as already past its target.
        _heading = {};
        return;
    }
    if (!Role->IsMove()) {
        Role->SetMove(true);
    }
    const engine::Vec2 target = navigation->TargetPos;
    const engine::Vec2 toTarget = target - engine::Vec2(Role->GetTransform().Position());
    // A heading towards the old target says nothing about passing the new one.
    if (target != _headingTarget) {
        _heading = {};
        _headingTarget = target;
    }
    // A step may be longer than the window, and then it has gone past.
    const bool passed = _heading != engine::Vec2() && glm::dot(toTarget, _heading) <= 0.0f;
    // With steps of 0.05, a role 0.03 below its target ends 0.02 above it. That is outside the
    // window, but the way to the target now points against the heading, the dot product is
    // negative, and the role is put on the target.
    if (glm::length(toTarget) < kArrival || passed) {
        engine::Transform& transform = Role->GetTransform();
        transform.SetPosition(engine::Vec3(target, transform.Position().z));
        _heading = {};
        EndNavigation(true, false);
        return;
    }
    // The length is at least kArrival here, so there is no zero vector to normalise.
    _heading = glm::normalize(toTarget);
    Role->SetOperationDirection(_heading);
}

void WallAction::OnFixedUpdate() {
    // Leaving counts as well, because GetOff still has to climb to the spot's start before the
    // role is let go.
    const bool onTheWall = _isReady || _isEnd;
    if (onTheWall) {
        OnNavigation();
    } else {
        BaseAction::OnNavigation();
    }
    PhysicComponent& physic = *Role->PhysicCom;
    if (!Role->IsMove()) {
        // A role that stands still is put to sleep and its force stopped, so nothing carries on
        // from the last step.
        physic.SetSleep(true);
        physic.StopForce();
        return;
    }
    physic.SetSleep(false);
    if (onTheWall) {
        // Without a speed it keeps whatever it was last given.
        if (const float speed = Role->PropertyCom->ClimbWallSpeed(); speed != 0.0f) {
            const engine::Vec2 force = Role->OperationDirection() * speed;
            physic.AddForce(force.x, force.y);
        }
    } else if (const float speed = GetMoveSpeed(); speed != 0.0f) {
        physic.AddForce(speed * Role->OperationDirection().x, 0.0f);
    }
}

// Getting on and off

engine::Routine WallAction::GetOn(engine::Ref<SceneWallHandle> handle) {
    if (!handle) {
        Role->ResetAction();
        co_return;
    }
    // Named through the base class for walking along x to the foot; this class's own overload
    // takes a point and climbs to it.
    co_await BaseAction::StartNavigationInline(SpotPosition(*handle).x + handle->StartPosition().x,
                                               false, false);
    co_await engine::WaitSeconds(kPauseSeconds);
    co_await PlayAnimationOneShot("wall_up_ready", false, false);
    // Gravity, layer and flag change with no wait in between, so OnDisabled finds either all of
    // them changed or none.
    Role->PhysicCom->SetUseGravity(false);
    Role->Owner().SetLayer(physics::kClimbingRoleLayer);
    _isReady = true;
    RefreshAnimation();
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

engine::Routine WallAction::GetOff(engine::Ref<SceneWallHandle> handle) {
    _isReady = false;
    // Set together with clearing _isReady: the player's keys stop counting at once, yet navigation
    // on the wall goes on working.
    _isEnd = true;
    Role->UnSelectTrigger();
    PlayAnimation("wall_up", false, true, RoleController::kGestureLayer, true);
    if (handle) {
        co_await StartNavigationInline(SpotPosition(*handle) + handle->StartPosition());
        co_await engine::WaitSeconds(kPauseSeconds);
    }
    // Checked again after the waits. A spot that has gone is treated like a normal one, and the
    // role simply climbs over the edge.
    if (handle && !handle->IsNormal()) {
        co_await JumpOff(handle);
    } else {
        co_await PlayAnimationOneShot("wall_up_over", false, false);
    }
    StopAnimation();
    // Must come before ResetAction: with the flags cleared and the layer back, OnDisabled does not
    // let go a second time.
    LetGo();
    EventMgr::Send(EventList::UpdateStairs);
    // Ending the action would stop this routine.
    _routine = {};
    Role->ResetAction();
}

engine::Routine WallAction::JumpOff(engine::Ref<SceneWallHandle> handle) {
    const engine::Vec2 origin = SpotPosition(*handle);
    const SceneJumpHandle::PathData path = handle->Path();
    // Turns the role the way it will jump: a path from x 0 to x 2 gives 1, one back to x -2 gives
    // -1.
    Role->SetFace(path.EndPoint.x > path.StartPoint.x ? 1 : -1, true);
    co_await PlayAnimationOneShot("wall_down_ready", false, false);

    PlayAnimation("jump_up", false, true, RoleController::kGestureLayer, true);
    // Held through the arc and the landing clip until this routine returns, and so given back
    // before GetOff calls LetGo.
    const engine::ScopeExit body = HoldBody(Role);
    co_await FlyArc({
        .sample = [path](float t) { return path.Sample(t); },
        .distance = path.Distance,
        .startHeight = path.StartPoint.y,
        .origin = origin,
        .fallClip = "jump_fall",
        .useSkin = false,
    });
    co_await PlayAnimationOneShot("jump_over", false, false);
}

// Serves both the regular end in GetOff and a stop midway in OnDisabled. With both flags false,
// the next fixed update uses ordinary walking again.
void WallAction::LetGo() {
    Role->Owner().SetLayer(physics::kRoleLayer);
    GiveWeight(*Role);
    _isReady = false;
    _isEnd = false;
}

}  // namespace game::role
