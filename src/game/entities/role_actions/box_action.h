#pragma once

#include "game/entities/role_actions/base_action.h"

namespace game {
class SceneBoxHandle;
}

namespace game::role {

/// Pushing and pulling a box by one of its grips. The role walks to the grip and takes hold; from
/// then on the move keys move it at its push speed, and the box keeps beside it. A box that
/// reaches a goal is finished, and the role lets go.
class BoxAction final : public BaseAction {
public:
    static constexpr int kGripTip = 4;  ///< The control tip shown while it holds a box.

    void InitializeParam(engine::Ref<engine::Component> param) override;
    /// Lets go of the box, if it holds one.
    void Release();

    engine::Ref<SceneBoxHandle> CurBoxHandle;

    void OnInitialize() override;
    void OnEnabled() override;
    void UpdateMove() override;
    void OnFixedUpdate() override;

    bool CanAutoUpdateTrigger() const override { return false; }
    bool CanUpdateTrigger() const override { return false; }
    bool CanDoTrigger(Trigger /*trigger*/) const override { return false; }
    bool CanStartNavigation() const override { return _isReady; }
    float GetMoveSpeed() const override;
    bool CanRefreshFace() const override { return !_isReady; }
    void RefreshAnimation() override;

    bool IsReady() const { return _isReady; }
    bool IsEnding() const { return _isEnding; }

protected:
    void OnHitWall() override;

private:
    bool HasBox() const;
    void OnKey(const KeyEventData& key);
    void RaiseDust();
    void CheckTargets();

    engine::Routine StartPush();
    engine::Routine Refuse();
    engine::Routine EndPush();
    engine::Routine FinishBox();
    void LetGoOfNothing();

    bool _isReady = false;   ///< It holds the box, and the keys move it.
    bool _isEnding = false;  ///< The box has reached a goal.
    float _cooldown = 0.0f;  ///< Of the keys, after a move that was stopped.
    float _duration = 0.0f;  ///< Since the last dust.
    float _targetDuration = 0.0f;
};

}  // namespace game::role
