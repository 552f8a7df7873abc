#pragma once

#include "game/mechanisms/scene_handle.h"

namespace engine {
class Animator;
}

namespace game {

/// A crank, lever or wheel worked by tapping the timing key. Each tap keeps the work going for a
/// moment; the bar fills while it goes on, drains after a pause if `_useBack`, and a full bar
/// finishes the device. The cancel key lets go.
class SceneQTEHandle : public SceneHandle {
public:
    static constexpr float kPressWindow = 0.3f;  ///< Seconds of work that a tap gives.
    static constexpr float kDrainDelay = 1.0f;   ///< Before the bar drains, after the last.

    static void Describe(engine::Type<SceneQTEHandle>& type);

    bool CanOperation() const override;

    float Duration() const { return _duration; }
    /// The fill last reported, from 0 to 1.
    float CurProgress = 0.0f;
    bool QteState() const { return _qteState; }
    void SetQteState(bool working);
    bool IsHold() const { return _isHold; }

    /// Starts the cooldown, during which it cannot be operated.
    void StartCD() { _curCd = _cooldown; }
    /// On the device's own animator, if it has one.
    void Play(std::string_view state) const;
    std::string GetQTEName(std::string_view suffix) const;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

    void OnKey(const KeyEventData& key) override;
    void OnStartOperation(engine::Ref<RoleController> role) override;
    engine::Routine OnFinishStart() override;
    engine::Routine OnCancel() override;
    engine::Routine OnEnd() override;

    /// The way there, to the grip.
    virtual engine::Routine StartAnimation();
    virtual void OnProgressChanged(float progress) { CurProgress = progress; }

private:
    void Work(float dt);
    /// Role switching opens again.
    void AllowSwitching();

    float _navigation = 0.1f;
    engine::Ref<engine::Animator> _animator;
    std::string _roleQTEName;
    float _duration = 1.0f;
    int _qteTriggerTipsTitle = 0;
    float _cooldown = 2.0f;
    bool _useBack = false;

    bool _isHold = false;  ///< In place: taps count.
    bool _isEnd = false;   ///< Ending: taps no longer count.
    float _qteDuration = 0.0f;
    float _stopDuration = 0.0f;
    float _qteProgress = 0.0f;  ///< Seconds of work done.
    bool _qteState = false;
    float _curCd = 0.0f;

    // The role may not switch while it works the device, nor while it lets go.
    engine::ScopeExit _switchLock;
    engine::ScopeExit _cancelSwitchLock;
};

}  // namespace game
