#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneHandle;
}

namespace game::role {

/// Working a device of the `SceneHandle` family. The role stands still while the device moves and
/// animates it; the device ends the action itself.
class HandleAction final : public BaseAction {
public:
    void InitializeParam(engine::Ref<engine::Component> param) override;

    void OnEnabled() override;
    void UpdateMove() override {}

    bool CanUpdateTrigger() const override { return false; }
    bool CanDoTrigger(Trigger /*trigger*/) const override { return false; }
    bool CanStartNavigation() const override { return false; }

    engine::Ref<SceneHandle> CurHandle;

protected:
    void OnFollow() override {}
};

}  // namespace game::role
