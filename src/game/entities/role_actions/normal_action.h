#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game::role {

/// Free movement, with the keys that interact, look up and down, switch roles and open the menus.
class NormalAction final : public BaseAction {
public:
    void OnInitialize() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Only a role that can climb walls takes a wall spot.
    bool CanSelectTrigger(Trigger trigger) const override;

private:
    engine::Routine EndInitDelay();
    void OnKey(const KeyEventData& key);
    void Obey(const KeyEventData& key);
    void StartLooking(bool up);
    void StopLooking();

    bool _cameraCtrlFlag = false;  ///< The look key is held.
    bool _initDelay = true;        ///< It has only just appeared, and ignores the interact key.
};

}  // namespace game::role
