#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneLadderHandle;
}

namespace game::role {

/// Climbs a whole ladder on its own, up from its foot or down from its top. A follower climbs
/// first, and the leader after it.
class LadderAction final : public BaseAction {
public:
    void InitializeParam(engine::Ref<engine::Component> param) override;
    void OnEnabled() override;

    bool CanUpdateTrigger() const override { return false; }
    bool CanDoTrigger(Trigger /*trigger*/) const override { return false; }
    void UpdateMove() override {}
    bool CanStartNavigation() const override { return false; }

    /// 0 on the way to the ladder, 1 starting, 2 climbing.
    int CurState() const { return _curState; }

    engine::Ref<SceneLadderHandle> CurHandle;

protected:
    void OnFollow() override {}

private:
    engine::Routine Climb(engine::Ref<SceneLadderHandle> handle);
    engine::Routine LetFollowerGoFirst(engine::Ref<SceneLadderHandle> handle);
    engine::Routine ClimbDown(engine::Ref<SceneLadderHandle> handle);
    engine::Routine ClimbUp(engine::Ref<SceneLadderHandle> handle);
    /// Has the camera look at a point that goes there, while the role is on its way.
    engine::Routine GlideCamera(engine::Vec2 target, float seconds);
    void StartCameraGlide(engine::Vec2 target, float seconds);
    void PutAt(float y);
    float Y() const;

    int _curState = 0;
};

}  // namespace game::role
