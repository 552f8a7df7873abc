#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class NormalSceneQTEHandle;
}

namespace game::role {

/// Working a tap-to-fill device (`NormalSceneQTEHandle`). Each tap of the timing key keeps the work
/// going for a moment, and the bar fills while it does; once the player stops, it drains after a
/// pause. A full bar completes the device, and the cancel key lets it go.
class SceneQTEAction final : public BaseAction {
public:
    static constexpr float kPressWindow = 0.3f;  ///< Seconds of work that a tap gives.
    static constexpr float kDrainDelay = 1.0f;   ///< Before the bar drains, after the last.

    void InitializeParam(engine::Ref<engine::Component> param) override;

    /// The device's prefix followed by that name.
    std::string GetQTEName(std::string_view name) const;
    /// Whether the role is working now. A change switches the presentation over.
    bool QteState() const { return _qteState; }
    void SetQteState(bool working);
    void UpdateProgress();

    void OnInitialize() override;
    void OnEnabled() override;
    void UpdateMove() override {}
    void OnFixedUpdate() override;

    bool CanAutoUpdateTrigger() const override { return false; }
    bool CanUpdateTrigger() const override { return false; }
    bool CanStartNavigation() const override { return false; }

    float Progress() const { return _qteProgress; }
    bool IsHold() const { return _isHold; }
    bool IsEnd() const { return _isEnd; }

    engine::Ref<NormalSceneQTEHandle> CurHandle;

private:
    void OnKey(const KeyEventData& key);
    void StopSound();
    /// The device has gone midway.
    void Abandon();

    engine::Routine StartQTE();
    engine::Routine Complete();
    engine::Routine CancelQTE();

    float _qteDuration = 0.0f;  ///< Left of the window that the last tap opened.
    float _stopDuration = 0.0f;
    float _qteProgress = 0.0f;  ///< Seconds of work done.
    bool _isHold = false;       ///< It is in place, and taps count.
    bool _isEnd = false;
    bool _qteState = false;  ///< Kept from one use to the next.
};

}  // namespace game::role
