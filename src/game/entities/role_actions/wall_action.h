#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneWallHandle;
}

namespace game::role {

/// Hangs on a wall, where the move key moves the role any way at its climbing speed. It gets off
/// by a wall spot: back over the top, or by a jump.
class WallAction final : public BaseAction {
public:
    void InitializeParam(engine::Ref<engine::Component> param) override;
    void OnInitialize() override;
    void OnEnabled() override;
    /// Lets go of the wall, wherever the role is.
    void OnDisabled() override;

    bool CanUpdateTrigger() const override { return _isReady; }
    bool CanSelectTrigger(Trigger trigger) const override;
    void RefreshAnimation() override;
    void UpdateMove() override;
    bool CanStartNavigation() const override { return _isReady; }
    void OnFixedUpdate() override;

    /// Gets off by that spot.
    void Release(engine::Ref<SceneWallHandle> handle);

    /// Walks in two dimensions to that point, and waits until the walk is over.
    engine::Routine StartNavigationInline(engine::Vec2 position);
    using BaseAction::StartNavigationInline;

    bool IsReady() const { return _isReady; }
    bool IsEnd() const { return _isEnd; }

    engine::Ref<SceneWallHandle> CurHandle;

protected:
    void OnFollow() override {}
    void OnNavigation() override;

private:
    engine::Routine GetOn(engine::Ref<SceneWallHandle> handle);
    engine::Routine GetOff(engine::Ref<SceneWallHandle> handle);
    engine::Routine JumpOff(engine::Ref<SceneWallHandle> handle);
    void OnKey(const KeyEventData& key);
    void LetGo();

    bool _isReady = false;
    bool _isEnd = false;
    engine::Vec2 _heading{};  ///< Of the last 2D step, towards the target below.
    engine::Vec2 _headingTarget{};
    engine::RoutineHandle _routine;  ///< Getting on or off.
};

}  // namespace game::role
