/*
 * Plays a door's clips and walks arriving roles in from the side. `AwakeWalk` waits for the screen
 * to clear, then has `WalkIn` place the focused role and its followers outside the door and steer
 * them to it, and at last runs `ToPointAction`. For the walk, input is held, walls are hidden and
 * the roles change layer; guards kept in the coroutine's frame undo this when it ends.
 */
#include "game/scene/doors/scene_door.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/entities/physics_layers.h"
#include "game/entities/role_controller.h"
#include "game/scene/triggers/player_scene_trigger.h"
#include "game/world/game_manager.h"
#include "game/world/travel/covers.h"
#include "game/world/world.h"

namespace game {
namespace {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

void SetAllActive(const Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

// These three change something for the walk in, until the guard ends.

engine::ScopeExit Hide(const Objects& walls) {
    SetAllActive(walls, false);
    // The guard keeps its own copy of the list, so showing the walls again doesn't depend on the
    // door still existing.
    return engine::ScopeExit([walls] { SetAllActive(walls, true); });
}

engine::ScopeExit TakeOutOfPlay(engine::Ref<engine::SceneObject> player) {
    player->SetLayer(physics::kPassingRoleLayer);
    player->SetTag("");
    // The player can be destroyed during the walk, so the reference is tested before the layer and
    // tag are put back.
    return engine::ScopeExit([player] {
        if (player) {
            player->SetLayer(physics::kRoleLayer);
            player->SetTag(std::string(kPlayerTag));
        }
    });
}

engine::ScopeExit StopFollowing(engine::Ref<RoleController> follower) {
    // Read before the following is cancelled, since the guard needs the id to take it up again.
    const int leaderId = follower->FollowTargetID();
    follower->CancelFollowTarget();
    follower->Owner().SetLayer(physics::kPassingRoleLayer);
    return engine::ScopeExit([follower, leaderId] {
        // A follower already marked for destruction is left alone rather than set to follow again.
        if (follower && !follower->Owner().IsDoomed()) {
            follower->FollowTarget(leaderId);
            follower->Owner().SetLayer(physics::kRoleLayer);
        }
    });
}

}  // namespace

void DescribeEnum(engine::Enum<SceneDoor::DoorTypeEnum>& type) {
    type.Sequence(
        {"Point", "BackDoor", "FrontDoor", "StairsIn", "StairsOut", "LadderIn", "LadderOut"});
}

void DescribeEnum(engine::Enum<SceneDoor::EnterDirection>& type) {
    type.Sequence({"left", "center", "right"});
}

void SceneDoor::Describe(engine::Type<SceneDoor>& type) {
    type.Field("_doorType", &SceneDoor::_doorType)
        .Field("_animator", &SceneDoor::_animator)
        .Field("_openAnimation", &SceneDoor::_openAnimation)
        .Field("_closeAnimation", &SceneDoor::_closeAnimation)
        .Field("_openIdleAnimation", &SceneDoor::_openIdleAnimation)
        .Field("_closeIdleAnimation", &SceneDoor::_closeIdleAnimation)
        .Field("_customCameraBound", &SceneDoor::_customCameraBound)
        .Field("_cameraSizeId", &SceneDoor::_cameraSizeId)
        .Field("_teleportEventConditions", &SceneDoor::_teleportEventConditions)
        .Field("_teleportEvent", &SceneDoor::_teleportEvent)
        .Field("m_enterDirection", &SceneDoor::m_enterDirection)
        .Field("UseRun", &SceneDoor::UseRun)
        .Field("enterPosition", &SceneDoor::enterPosition)
        .Field("ToPointAction", &SceneDoor::ToPointAction)
        .Field("HideWall", &SceneDoor::HideWall)
        .Field("FollowEntityUp", &SceneDoor::FollowEntityUp);
}

void SceneDoor::Awake() {
    for (ActionList* list : {&_teleportEvent, &ToPointAction}) {
        list->BindTarget(this);
        list->OnInitialize();
    }
}

engine::Routine SceneDoor::OpenDoor(bool isDirect) {
    if (isDirect) {
        OpenDoorDirect();
    } else if (CanPlay(_openAnimation)) {
        _animator->Play(_openAnimation);
        co_await GameUtil::WaitAnimationEnd(_animator, _openAnimation);
    }
}

engine::Routine SceneDoor::CloseDoor(bool isDirect, bool wait) {
    const std::string clip = isDirect ? _closeIdleAnimation : _closeAnimation;
    if (!isDirect && CanPlay(clip)) {
        co_await engine::NextFrame();
    }
    // Asked again because the animator may have gone during the frame given up above.
    if (!CanPlay(clip)) {
        co_return;
    }
    _animator->Play(clip);
    if (wait) {
        co_await GameUtil::WaitAnimationEnd(_animator, _closeAnimation);
    }
}

void SceneDoor::OpenDoorDirect() {
    if (CanPlay(_openIdleAnimation)) {
        _animator->Play(_openIdleAnimation);
    }
}

engine::Routine SceneDoor::AwakeWalk() {
    constexpr float kDelay = 0.2f;
    co_await GameUtil::WaitForSeconds(kDelay);
    co_await engine::WaitUntil(std::not_fn(covers::IsFadedOut));

    // Looked up after both waits, so that the role with the focus now is the one that walks.
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    const engine::Ref<RoleController> role = world ? world->FocusRole() : nullptr;
    if (!role) {
        co_return;
    }
    role->SetRunMode(GameState::RunModeEnum::None);
    // At `center` nobody walks, and `ToPointAction` doesn't run either.
    if (m_enterDirection != EnterDirection::center) {
        co_await WalkIn(role, world->Followers());
        co_await ToPointAction.YieldDoAction();
    }
}

engine::Vec3 SceneDoor::WalkInStart() const {
    constexpr float kWalkingDistance = 2.0f;
    constexpr float kRunningDistance = 3.0f;
    const engine::Vec2 usual(UseRun ? kRunningDistance : kWalkingDistance, 0.0f);
    // An x of 0 drops the whole of `enterPosition`, its y included: on the left, (0, 1) starts a
    // walking role at (-2, 0) from the door, while (1.5, 1) starts it at (-1.5, 1).
    const engine::Vec2 offset = enterPosition.x != 0.0f ? enterPosition : usual;
    return GetTransform().Position() + engine::Vec3(Side() * offset.x, offset.y, 0.0f);
}

engine::Routine SceneDoor::WalkIn(Role role, std::vector<Role> followers) {
    constexpr float kFollowerGap = 0.3f;
    const engine::Vec3 start = WalkInStart();
    const float doorX = GetTransform().Position().x;

    // Declared before `changes`, so it is destroyed after them: walls, layers and following are
    // restored before input returns.
    const engine::ScopeExit inputHold = GameState::HoldInput(*this);
    std::vector<engine::ScopeExit> changes;
    changes.push_back(Hide(HideWall));
    changes.push_back(TakeOutOfPlay(role->Owner()));
    role->GetTransform().SetPosition(start);

    // Followers share one spot 0.3 beyond the leader. With the door at x 10, `left` and no run,
    // the usual start is 8 for the leader and 7.7 for them, and they head for 9.7, short of the
    // door.
    const engine::Vec3 behind(Side() * kFollowerGap, FollowEntityUp ? kFollowerGap : 0.0f, 0.0f);
    for (const Role& follower : followers) {
        changes.push_back(StopFollowing(follower));
        follower->GetTransform().SetPosition(start + behind);
        follower->StartNavigation(doorX + behind.x, UseRun, nullptr);
    }
    // The leader's walk alone is awaited; followers still under way when it ends are set to follow
    // again by their guards.
    co_await role->StartNavigationIEnum(doorX, UseRun);
}

}  // namespace game
