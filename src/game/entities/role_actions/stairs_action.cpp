/*
 * Takes a role over a flight of stairs with one coroutine, and runs a second one beside it when
 * the stairs lead to another level. Climb walks to the foot, glides in a straight line to the far
 * end and walks clear, with _curState marking the stages for a leader that waits on its follower.
 * Both routine handles are kept so that disabling the action stops them, which is why Climb clears
 * them before it resets the action itself.
 */
#include "game/entities/role_actions/stairs_action.h"

#include "engine/object/transform.h"
#include "game/boot/main_game.h"
#include "game/entities/components/property_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/action_guards.h"
#include "game/mechanisms/spots/scene_stairs.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game::role {

namespace {

constexpr int kAtTheFoot = 1;
constexpr int kOnTheStairs = 2;

}  // namespace

void StairsAction::InitializeParam(engine::Ref<engine::Component> param) {
    CurHandle = param.As<SceneStairsHandle>();
}

void StairsAction::OnEnabled() {
    BaseAction::OnEnabled();
    _curState = 0;
    _ani = Role->StartRoutine(Climb(CurHandle));
    // Only the role in focus changes the level, so a follower on the same stairs does not ask for
    // it a second time. The delay counts from here, so it includes the walk to the foot.
    if (IsFocusPlayer() && CurHandle && CurHandle->Stairs()->UseTel()) {
        _teleport = Role->StartRoutine(Teleport(CurHandle));
    }
}

void StairsAction::OnDisabled() {
    BaseAction::OnDisabled();
    // Their guards give back what the climb had taken.
    std::exchange(_ani, {}).Stop();
    std::exchange(_teleport, {}).Stop();
}

engine::Routine StairsAction::Climb(engine::Ref<SceneStairsHandle> handle) {
    engine::ScopeExit following = HoldFollowAction(IsFollow());
    if (!handle) {
        Role->ResetAction();
        co_return;
    }
    co_await StartNavigationInline(handle->StartNavigationPos(), false, false);

    _curState = kAtTheFoot;
    // Turns towards the start of the flight before any waiting, so a leader already faces the
    // stairs while its follower climbs.
    Role->SetFace(handle->StartPoint().Position().x > X() ? 1 : -1, true);
    if (IsFocusPlayer()) {
        co_await LetFollowerGoFirst(handle);
    }

    PlayAnimation("move", true, true, RoleController::kGestureLayer, true);
    const engine::Ref<engine::Component> stairs = handle->Stairs();
    Role->EntityCom().SendEvent(EntityEventList::StairsStart, stairs);
    // Pairs with StairsStart: if the climb is stopped midway, StairsEnd is still sent. It holds
    // its own reference to the role and checks it, since the role may be gone by then.
    engine::ScopeExit onStairs([role = Role] {
        if (role) {
            role->EntityCom().SendEvent(EntityEventList::StairsEnd);
        }
    });
    co_await StartNavigationInline(handle->StartPoint().Position().x, false, false);

    _curState = kOnTheStairs;
    {
        // Held for the glide alone, which sets the position directly. The walk that follows needs
        // the body back.
        const engine::ScopeExit body = HoldBody(Role);
        co_await Glide(handle->EndPoint().Position());
        StopAnimation();
    }
    co_await StartNavigationInline(handle->EndNavigationPos(), false, false);

    onStairs.RunNow();
    following.RunNow();
    // The action that ends here would stop this routine, and with it the level change.
    _ani = {};
    _teleport = {};
    Role->ResetAction();
    // Checked again because the stairs may have gone during the climb. The cooldown and the finish
    // come after the reset, when the role is free.
    if (handle) {
        handle->Stairs()->StartCd();
        handle->Finish();
    }
}

engine::Routine StairsAction::LetFollowerGoFirst(engine::Ref<SceneStairsHandle> handle) {
    const auto world = GameManager::Instance().CurrentWorld();
    const engine::Ref<RoleController> follower = world ? world->GetFollow() : nullptr;
    if (!follower || follower == Role) {
        co_return;
    }
    follower->StartStairs(handle);
    const auto isClimbing = [follower] {
        const auto* action =
            follower ? dynamic_cast<StairsAction*>(follower->CurAction()) : nullptr;
        // No stairs action on the follower also ends the wait, so a climb that was cut short does
        // not leave the leader standing at the foot.
        return !action || action->CurState() == kOnTheStairs;
    };
    while (!isClimbing()) {
        co_await engine::NextFrame();
    }
}

engine::Routine StairsAction::Glide(engine::Vec3 to) {
    engine::Transform& transform = Role->GetTransform();
    const engine::Vec3 from = transform.Position();
    // Keeps the role's own depth; only x and y follow the end point.
    const engine::Vec3 target(to.x, to.y, from.z);
    // The speed stays the same on stairs of any length: 6 units at a speed of 2 take 3 seconds.
    const float duration = glm::distance(from, to) / Role->PropertyCom->ClimbStairsSpeed();
    Role->SetOperationDirection(engine::Vec2(target.x < from.x ? -1.0f : 1.0f, 0.0f));
    float elapsed = 0.0f;
    while (true) {
        elapsed += MainGame::DeltaTime();
        // A duration of zero counts as finished, which avoids dividing by zero. The clamp keeps a
        // long last frame from carrying the role past the end.
        const float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        Role->GetTransform().SetPosition(from + (target - from) * progress);
        // Tested after the move, so the role already stands exactly on the target when the glide
        // returns.
        if (elapsed > duration) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine StairsAction::Teleport(engine::Ref<SceneStairsHandle> handle) {
    co_await engine::WaitSeconds(handle->Stairs()->MoveTime());
    // Both may have gone during the wait, and the stairs are read through the handle below.
    if (!handle || !handle->Stairs()) {
        co_return;
    }
    const SceneStairs& stairs = *handle->Stairs();
    // The teleport always fades to black, so the stairs' colour is not passed on.
    GameManager::Instance().TeleportScene({
        .sceneId = stairs.SceneId(),
        .targetDoorName = stairs.TargetDoorName(),
        .disableBlackInOut = stairs.DisableBlackInOut(),
        .useLoading = stairs.UseLoading(),
        .state = stairs.State(),
        .UseButton = false,
        .useChapterId = stairs.ChapterLoadingId(),
        .chapterTime = stairs.ChapterLoadingTime(),
    });
}

}  // namespace game::role
