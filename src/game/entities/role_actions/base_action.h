#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/entities/role_controller.h"

namespace game {
class SlopesCheck;
}

namespace game::role {

/// How a role behaves while it is in one state, such as walking freely or climbing. This base
/// walks: by the move key, to a navigation's target, or after the one that the role follows.
///
/// Its routines run on the role, and go on when another action takes over.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    using NavigationData = RoleController::NavigationData;
    using Trigger = RoleController::Trigger;

    virtual ~BaseAction() = default;

    /// Once, when the entity has loaded.
    virtual void OnInitialize();
    /// Before `OnEnabled`, with the handle that `RoleController::SetAction` was given.
    virtual void InitializeParam(engine::Ref<engine::Component> /*param*/) {}
    virtual void OnEnabled() { RefreshAnimation(); }
    virtual void OnDisabled();

    /// In every frame, for the focused role only.
    virtual void UpdateMove();
    /// In every fixed step, for every role.
    virtual void OnFixedUpdate();

    // Triggers

    /// Whether the selection follows by itself as the role enters and leaves their areas.
    virtual bool CanAutoUpdateTrigger() const { return true; }
    virtual bool CanUpdateTrigger() const { return true; }
    virtual bool CanSelectTrigger(Trigger /*trigger*/) const { return true; }
    virtual bool CanDoTrigger(Trigger /*trigger*/) const { return !GameState::IsFollowActioning(); }

    // Moving

    virtual void StartMove();
    virtual void StopMove(bool hitWall = false);
    virtual void StartRun() { Role->SetRunMode(GameState::Flags().RunMode); }
    virtual void StopRun() { Role->SetRunMode(GameState::RunModeEnum::None); }
    virtual float GetMoveSpeed() const;
    virtual bool CanRefreshFace() const { return true; }

    // Navigation

    bool IsNavigation() const { return _navigationData != nullptr; }
    /// Null without a navigation. For use on the spot.
    const NavigationData* GetNavigationData() const { return _navigationData.get(); }

    virtual bool CanStartNavigation() const { return true; }
    /// One that is refused is told so at once.
    void StartNavigation(NavigationData data);
    /// These two do not ask. The routine waits until the navigation is over or the role is gone.
    void StartNavigationInline(NavigationData data);
    engine::Routine StartNavigationInline(float x, bool useRun, bool useRoleRun);
    /// The callback still sees the navigation, and may end it again or start the next.
    virtual void EndNavigation(bool isFinish, bool hitWall);

    // Clips

    virtual void RefreshAnimation() { Role->RefreshAnimation(); }
    virtual void OnSkinChanged() { RefreshAnimation(); }
    virtual void OnMoveChanged() { RefreshAnimation(); }
    virtual void OnRunChanged() { RefreshAnimation(); }

    void PlayAnimation(std::string_view name, bool useSkin, bool isLoop, int layer,
                       bool autoDestroy);
    engine::Routine PlayAnimationOneShot(std::string name, bool useSkin, bool autoDestroy);
    void StopAnimation() { Role->StopAnimation(); }

    engine::Ref<RoleController> Role;
    bool IsEnabled = false;  ///< It is the current action.

protected:
    virtual void OnFollow();
    virtual void OnNavigation();
    virtual bool CheckWall() const { return true; }
    virtual void OnHitWall() {}

    bool IsFocusPlayer() const { return Role->IsFocusPlayer(); }
    bool IsFollow() const { return bool(Role->FollowEntity()); }
    engine::Ref<RoleController> FollowRole() const;
    float X() const;

    /// Begins a navigation, and waits until it is over or the role is gone.
    engine::Routine Navigate(NavigationData data);

    /// One arc of a jump, at the role's jump speed.
    struct Arc {
        std::function<engine::Vec2(float)> sample;  ///< The offset from `origin` at 0 to 1.
        float distance = 0.0f;
        float startHeight = 0.0f;  ///< Above it the role is still rising.
        engine::Vec2 origin;
        std::string fallClip;  ///< Looped from where the arc stops rising.
        bool useSkin = true;
        std::function<void(float)> eachFrame;  ///< Told the progress once the role has moved.
    };
    /// Carries the role along the arc, a frame at a time, until it has landed.
    engine::Routine FlyArc(Arc arc);

    // Both last as long as the role, and are heard only while this action is the current one.
    void AddGlobalEvent(EventList event, EventCallback callback);
    void AddEvent(EntityEventList event, EventCallback callback);

private:
    struct Navigation : NavigationData {
        bool isEnding = false;
        bool isGoingOn = false;  ///< Taken over by the next point of the same held pointer.
    };

    EventCallback WhileEnabled(EventCallback callback);
    bool IsSteered() const;
    bool IsHeldStill() const;
    bool IsWallAhead() const;
    bool IsWallToward(engine::Vec2 direction) const;
    /// Whether a step to that side is free of walls and still on the ground.
    bool CanStepToward(float side) const;
    /// Steps a follower back from a leader who has come to stand on its spot; false while there
    /// is no need, and the follow goes on as ever.
    bool MakeRoom(const RoleController& leader, float offset);
    /// Behind the leader, or else away from a wall; 0 with walls on both sides.
    float SideForRoom(const RoleController& leader, float offset) const;
    bool IsSpeedForced() const;
    void Push();
    void Rest();

    std::shared_ptr<Navigation> _navigationData;
    engine::Ref<SlopesCheck> _slopesCheck;
    float _roomSide = 0.0f;  ///< Where a follower steps to make room, while it does.
};

/// Moves only by navigation and by following.
class NpcAction final : public BaseAction {
public:
    void UpdateMove() override {}
};

/// For scripted scenes: the role still walks, but the normal action's keys do nothing.
class CustomAction final : public BaseAction {};

}  // namespace game::role
