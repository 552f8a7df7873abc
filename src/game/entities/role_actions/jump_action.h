#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneJumpHandle;
}

namespace game::role {

/// Jumps a chain of arcs with input shut, and sends the role that follows along the same chain a
/// second later.
class JumpAction final : public BaseAction {
public:
    void InitializeParam(engine::Ref<engine::Component> param) override;
    void OnEnabled() override;

    bool CanUpdateTrigger() const override { return false; }
    bool CanDoTrigger(Trigger /*trigger*/) const override { return false; }
    void UpdateMove() override {}
    bool CanStartNavigation() const override { return false; }

    /// Sends the role that follows the focused one, if that is another, along the same chain.
    void SetFollow();

    engine::Ref<SceneJumpHandle> CurHandle;

protected:
    void OnFollow() override {}
    bool CheckWall() const override { return false; }

private:
    engine::Routine Jump(engine::Ref<SceneJumpHandle> handle);
    engine::Routine Fly(engine::Ref<SceneJumpHandle> handle, engine::Vec2 origin, int index);
    engine::Routine FollowLater();
};

}  // namespace game::role
