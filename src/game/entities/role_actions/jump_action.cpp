/*
 * Carries the role through the arcs of a jump handle, one after another. `OnEnabled` starts
 * `Jump`, which holds input and following, walks to the start of an arc and hands it to `Fly`.
 * `FollowLater` runs beside it and sends the follower after the role. The handle may vanish during
 * a wait, so the routines test it again before they use it.
 */
#include "game/entities/role_actions/jump_action.h"

#include "engine/object/transform.h"
#include "game/boot/main_game.h"
#include "game/entities/components/property_component.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/role_actions/action_guards.h"
#include "game/mechanisms/spots/scene_jump_handle.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game::role {

namespace {

constexpr float kReadyFinishAfter = 0.9f;

}  // namespace

void JumpAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<SceneJumpHandle>();
}

void JumpAction::OnEnabled() {
    BaseAction::OnEnabled();
    Role->UnSelectTrigger();
    Role->StartRoutine(Jump(CurHandle));
}

void JumpAction::SetFollow() {
    const auto world = GameManager::Instance().CurrentWorld();
    const engine::Ref<RoleController> follower = world ? world->GetFollow() : nullptr;
    // A follower whose own jump is already over would otherwise start it again, and again. One
    // that the jump does not allow stays where it is, as it would if it led.
    if (follower && follower != Role && CurHandle && CurHandle->Allows(follower->EntityId())) {
        follower->StartJump(CurHandle);
    }
}

engine::Routine JumpAction::FollowLater() {
    constexpr float kFollowAfterSeconds = 1.0f;
    // Waits apart from `Jump`, so the arcs are not delayed; `CurHandle` stays set even after a
    // chain shorter than this wait.
    co_await engine::WaitSeconds(kFollowAfterSeconds);
    SetFollow();
}

engine::Routine JumpAction::Jump(engine::Ref<SceneJumpHandle> handle) {
    constexpr float kPauseSeconds = 0.1f;
    engine::ScopeExit input = GameState::HoldInput();
    engine::ScopeExit following = HoldFollowAction(IsFollow());
    Role->StartRoutine(FollowLater());
    if (handle && !handle->Datas().empty()) {
        // Read once, so the arcs share one origin even if the handle moves. With the origin at 10
        // and a start of 1.5, the role walks to 11.5.
        const engine::Vec2 origin(handle->GetTransform().Position());
        for (int index = 0; handle && index < static_cast<int>(handle->Datas().size()); ++index) {
            StopAnimation();
            co_await StartNavigationInline(origin.x + handle->Datas()[index].StartPoint.x, false,
                                           false);
            co_await engine::WaitSeconds(kPauseSeconds);
            if (handle) {
                co_await Fly(handle, origin, index);
            }
        }
        StopAnimation();
    }
    // Both holds end here and not with the scope, so that they no longer apply when the action is
    // reset and `Finish` runs.
    following.RunNow();
    input.RunNow();
    Role->ResetAction();
    if (handle) {
        handle->Finish();
    }
}

engine::Routine JumpAction::Fly(engine::Ref<SceneJumpHandle> handle, engine::Vec2 origin,
                                int index) {
    // A copy, since the flight goes on even if the handle vanishes.
    const SceneJumpHandle::PathData path = handle->Datas()[index];
    Role->SetFace(path.EndPoint.x > path.StartPoint.x ? 1 : -1, true);
    Role->GetTransform().SetLocalAngle(0.0f);
    co_await PlayAnimationOneShot("jump_ready", true, false);

    PlayAnimation("jump_up", true, true, RoleController::kGestureLayer, true);
    // Lasts to the end of this routine, so it covers the landing clip too.
    const engine::ScopeExit body = HoldBody(Role);
    co_await FlyArc({
        .sample = [path](float t) { return path.Sample(t); },
        .distance = path.Distance,
        .startHeight = path.StartPoint.y,
        .origin = origin,
        .fallClip = "jump_height",
        .useSkin = true,
        .eachFrame =
            [handle](float t) {
                // Holds in every frame past 0.9, on each arc: a progress of 0.88 does nothing,
                // while 0.92 and 0.97 both make the call.
                if (t > kReadyFinishAfter && handle) {
                    handle->ReadyFinish();
                }
            },
    });
    if (Role->RoleSoundCom) {
        Role->RoleSoundCom->PlaySound(RoleSoundComponent::Mode::FallGround);
    }
    co_await PlayAnimationOneShot("jump_over", true, false);
    Role->GetTransform().SetLocalAngle(0.0f);
}

}  // namespace game::role
