/*
 * Runs a whole ladder climb as one coroutine, which starts when the action is enabled and finishes
 * by resetting it. Climb walks the role to the ladder, hands over to ClimbDown or ClimbUp, and
 * sends the closing events afterwards. When the role in focus has a follower, it starts the same
 * climb on that follower and polls the follower's state to know when to set off. Camera glides run
 * as separate routines beside the climb, so their lengths have to match the clips and waits they
 * accompany.
 */
#include "game/entities/role_actions/ladder_action.h"

#include "engine/animation/tween.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "game/boot/main_game.h"
#include "game/core/camera/game_camera.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/action_guards.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game::role {

namespace {

// Climb stores this value, and a leader waiting in LetFollowerGoFirst looks for it on the
// follower's action.
constexpr int kClimbing = 2;

}  // namespace

void LadderAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<SceneLadderHandle>();
}

void LadderAction::OnEnabled() {
    BaseAction::OnEnabled();
    // Has to be reset before the climb starts: a 2 left from an earlier climb would tell a waiting
    // leader that this role is already on the ladder.
    _curState = 0;
    Role->StartRoutine(Climb(CurHandle));
}

float LadderAction::Y() const {
    return Role->GetTransform().Position().y;
}

void LadderAction::PutAt(float y) {
    engine::Transform& transform = Role->GetTransform();
    const engine::Vec3 position = transform.Position();
    transform.SetPosition(engine::Vec3(position.x, y, position.z));
}

engine::Routine LadderAction::Climb(engine::Ref<SceneLadderHandle> handle) {
    // Released by hand near the end of the climb; on the early return below, leaving the scope
    // releases it.
    engine::ScopeExit following = HoldFollowAction(IsFollow());
    if (!handle) {
        Role->ResetAction();
        co_return;
    }
    // Only the role in focus waits. The follower runs this same routine and skips the step, so the
    // two never wait for each other.
    if (IsFocusPlayer()) {
        co_await LetFollowerGoFirst(handle);
    }
    co_await StartNavigationInline(handle->TargetX(), !IsFocusPlayer(), false);

    EventMgr::Send(EventList::TriggerSceneEvent, handle->StartID);
    handle->StartList.DoAction();
    _curState = 1;
    engine::ScopeExit body = HoldBody(Role);
    _curState = kClimbing;
    const engine::Ref<engine::Component> ladder = handle->Ladder();
    Role->EntityCom().SendEvent(EntityEventList::StartLadder, ladder);

    if (handle->ClimbDirection() == SceneLadderHandle::ClimbDirectionEnum::Down) {
        co_await ClimbDown(handle);
    } else {
        co_await ClimbUp(handle);
    }

    co_await engine::NextFrame();
    StopAnimation();
    // Both guards let go before ResetAction, so the next action does not begin while this climb
    // still holds the role.
    following.RunNow();
    body.RunNow();
    Role->ResetAction();
    // Checked again because many frames have passed since the first check and the ladder may have
    // gone. The role has already finished by then, so only the ladder's own closing steps are
    // skipped.
    if (handle) {
        EventMgr::Send(EventList::TriggerSceneEvent, handle->StopID);
        handle->StopList.DoAction();
    }
    Role->EntityCom().SendEvent(EntityEventList::EndLadder);
}

engine::Routine LadderAction::LetFollowerGoFirst(engine::Ref<SceneLadderHandle> handle) {
    constexpr float kTurnSeconds = 1.5f;
    const auto world = GameManager::Instance().CurrentWorld();
    const engine::Ref<RoleController> follower = world ? world->GetFollow() : nullptr;
    if (!follower || follower == Role) {
        co_return;
    }
    follower->StartLadder(handle);
    // A follower that has gone, or that has moved on to another action, also counts as climbing.
    // Without that, the leader would wait for ever for a climb that was cut short.
    const auto isClimbing = [follower] {
        const auto* action =
            follower ? dynamic_cast<LadderAction*>(follower->CurAction()) : nullptr;
        return !action || action->CurState() == kClimbing;
    };
    while (!isClimbing()) {
        co_await engine::NextFrame();
    }
    // Counted from the moment the follower is on the ladder, not from its start, so a long walk to
    // the ladder does not use up its head start.
    co_await engine::WaitSeconds(kTurnSeconds);
}

engine::Routine LadderAction::ClimbDown(engine::Ref<SceneLadderHandle> handle) {
    const engine::Rect rect = handle->Ladder()->RealRect();
    // The role hangs a little below the ladder's upper edge. With an edge at 5 and a distance of 1
    // it starts at 4, the same height at which ClimbUp ends its loop.
    const float top = rect.max.y - Role->PropertyCom->MinLadderDistance();
    const float seconds =
        Role->AnimationCom->GetAnimationDuration(Role->GetAnimation("climb_down_ready"));
    if (IsFocusPlayer()) {
        // Comes before PutAt because the glide takes the role's position as its starting point,
        // and PutAt moves the role straight to the glide's target height. It lasts as long as the
        // clip, so both end together.
        StartCameraGlide({X(), top}, seconds);
    }
    PlayAnimation("climb_down_ready", true, false, RoleController::kGestureLayer, false);
    PutAt(top);
    co_await engine::WaitSeconds(seconds);
    PlayAnimation("climb_down", true, true, RoleController::kGestureLayer, true);
    // Read before the loop, as rect is, so that nothing after the first wait depends on the ladder
    // still being there.
    const auto stopRight = handle->StopRight;
    while (true) {
        const float y = Y() - Role->PropertyCom->ClimbLadderSpeed() * MainGame::DeltaTime();
        // The last step is cut to land exactly on the foot. With the foot at 0, a role at 0.03 and
        // a step of 0.05, y would be -0.02, so the role is put at 0.
        if (y <= rect.min.y) {
            PutAt(rect.min.y);
            break;
        }
        PutAt(y);
        co_await engine::NextFrame();
    }
    // The value def leaves the role facing as it did on the ladder.
    if (stopRight != SceneLadderHandle::Setdir::def) {
        Role->SetFace(static_cast<int>(stopRight), true);
    }
    co_await PlayAnimationOneShot("climb_down_over", true, false);
}

engine::Routine LadderAction::ClimbUp(engine::Ref<SceneLadderHandle> handle) {
    constexpr float kSettleSeconds = 0.1f;
    const engine::Rect rect = handle->Ladder()->RealRect();
    const float top = rect.max.y;
    const float end = top - Role->PropertyCom->MinLadderDistance();
    const auto stopRight = handle->StopRight;
    co_await PlayAnimationOneShot("climb_up_ready", true, false);
    PlayAnimation("climb_up", true, true, RoleController::kGestureLayer, true);
    while (true) {
        const float y = Y() + Role->PropertyCom->ClimbLadderSpeed() * MainGame::DeltaTime();
        // Stops without taking the step that would reach the end, so the role hangs up to one step
        // below it. PutAt(top) closes the gap once the final clip has played.
        if (y >= end) {
            break;
        }
        PutAt(y);
        co_await engine::NextFrame();
    }
    PlayAnimation("climb_up_over", true, false, RoleController::kGestureLayer, false);
    const float seconds =
        Role->AnimationCom->GetAnimationDuration(Role->GetAnimation("climb_up_over"));
    if (IsFocusPlayer()) {
        // Covers the clip and the settling wait that follows, so the camera reaches the top only
        // after the role has been put there.
        StartCameraGlide({X(), top}, seconds + kSettleSeconds);
    }
    co_await engine::WaitSeconds(seconds);
    if (stopRight != SceneLadderHandle::Setdir::def) {
        Role->SetFace(static_cast<int>(stopRight), true);
    }
    // Stopping the clip and moving the role happen with no wait in between, so no frame shows the
    // climbing pose at the top height.
    StopAnimation();
    PutAt(top);
    co_await engine::WaitSeconds(kSettleSeconds);
}

void LadderAction::StartCameraGlide(engine::Vec2 target, float seconds) {
    Role->StartRoutine(GlideCamera(target, seconds));
}

engine::Routine LadderAction::GlideCamera(engine::Vec2 target, float seconds) {
    GameCamera& camera = GameCamera::Instance();
    // Remembered so that the clean-up can hand the camera back to whatever it followed before the
    // glide.
    const engine::Ref<engine::Transform> followed = camera.FollowTarget();
    const engine::Ref point = engine::CreateObject("TempPoint");
    // The point is no child of the role, so it must not outlive the glide however that ends.
    const engine::ScopeExit cleanUp([point, followed] {
        const auto camera = GameCamera::Existing();
        // The camera is handed back only if it still follows this point. If something else has
        // taken it during the glide, that newer target stays.
        if (camera && point && &camera->FollowTarget() == &point->GetTransform()) {
            camera->SetTarget(followed);
        }
        engine::Destroy(point);
    });
    point->GetTransform().SetPosition(Role->GetTransform().Position());
    camera.SetTarget(point->GetTransform());
    engine::TweenPosition(point->GetTransform(), target,
                          {.seconds = seconds, .ease = engine::Ease::Linear});
    // Keeps the routine, and with it the point, alive while the tween moves it; returning earlier
    // would destroy the point midway.
    co_await engine::WaitSeconds(seconds);
}

}  // namespace game::role
