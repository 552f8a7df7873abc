#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneStairsHandle;
}

namespace game::role {

/// Takes a role from one end of a flight of stairs to the other, and perhaps into another level.
/// A follower climbs first, and the leader waits until it is on the stairs.
class StairsAction final : public BaseAction {
public:
    void InitializeParam(engine::Ref<engine::Component> param) override;
    void OnEnabled() override;
    /// Stops the climb and the level change where they are.
    void OnDisabled() override;

    bool CanUpdateTrigger() const override { return false; }
    bool CanDoTrigger(Trigger /*trigger*/) const override { return false; }
    void UpdateMove() override {}
    bool CanStartNavigation() const override { return false; }

    /// 0 on the way, 1 at the foot of the stairs, 2 on them.
    int CurState() const { return _curState; }

    engine::Ref<SceneStairsHandle> CurHandle;

protected:
    void OnFollow() override {}

private:
    engine::Routine Climb(engine::Ref<SceneStairsHandle> handle);
    engine::Routine LetFollowerGoFirst(engine::Ref<SceneStairsHandle> handle);
    engine::Routine Glide(engine::Vec3 to);
    engine::Routine Teleport(engine::Ref<SceneStairsHandle> handle);

    int _curState = 0;
    engine::RoutineHandle _ani;
    engine::RoutineHandle _teleport;
};

}  // namespace game::role
