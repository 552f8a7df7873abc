/*
 * Runs a device that a role works by tapping a key. OnStartOperation closes role switching, zeroes
 * the counters and starts StartAnimation, which walks the role to the grip and sets `_isHold`.
 * From then on taps in OnKey refill timers, and FixedUpdate spends them in Work, which moves the
 * bar and calls Finish when it is full. `_isHold` and `_isEnd` gate both, so input and progress
 * stop once an ending begins. OnEnd opens switching again and starts the cooldown.
 */
#include "game/mechanisms/scene_qte_handle.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/qte_panel.h"

namespace game {
namespace {

/// What the cancel holds role switching shut with, beside the device itself.
constexpr const char* kCancelToken = "QTE";

constexpr float kEndingPause = 0.3f;
constexpr float kTurnPause = 0.5f;
constexpr float kShortPause = 0.1f;

engine::ScopeExit HoldSwitching(const Token& token) {
    GameState::DisableSwitchRole(token);
    return engine::ScopeExit([token] { GameState::EnableSwitchRole(token); });
}

}  // namespace

void SceneQTEHandle::Describe(engine::Type<SceneQTEHandle>& type) {
    type.Base<SceneHandle>()
        .Field("_navigation", &SceneQTEHandle::_navigation)
        .Field("_animator", &SceneQTEHandle::_animator)
        .Field("_roleQTEName", &SceneQTEHandle::_roleQTEName)
        .Field("_duration", &SceneQTEHandle::_duration)
        .Field("_qteTriggerTipsTitle", &SceneQTEHandle::_qteTriggerTipsTitle)
        .Field("_cooldown", &SceneQTEHandle::_cooldown)
        .Field("_useBack", &SceneQTEHandle::_useBack)
        .Method("StartCD", &SceneQTEHandle::StartCD);
}

bool SceneQTEHandle::CanOperation() const {
    return SceneHandle::CanOperation() && _curCd <= 0.0f;
}

void SceneQTEHandle::Play(std::string_view state) const {
    if (_animator) {
        _animator->Play(state);
    }
}

std::string SceneQTEHandle::GetQTEName(std::string_view suffix) const {
    return _roleQTEName + std::string(suffix);
}

void SceneQTEHandle::SetQteState(bool working) {
    // Work asks for false on every idle tick, so an unchanged state has to return here, or the
    // clips would be started over each time.
    if (std::exchange(_qteState, working) == working) {
        return;
    }
    const std::string clip = GetQTEName(working ? "qte" : "hold");
    if (working) {
        QTEPanel::HighLight();
        Play("qte");
    } else {
        QTEPanel::HideLight();
        Play("idle");
    }
    if (const auto role = Role()) {
        role->PlayAnimation(clip, true, true, true);
    }
}

// Taking hold

void SceneQTEHandle::OnStartOperation(engine::Ref<RoleController> role) {
    SceneHandle::OnStartOperation(role);
    _switchLock = HoldSwitching(*this);
    if (role) {
        role->UnSelectTrigger();
        role->RefreshAnimation();
    }
    _qteProgress = 0.0f;
    _qteDuration = 0.0f;
    _isHold = false;
    _isEnd = false;
    StartRoutine(StartAnimation());
}

engine::Routine SceneQTEHandle::StartAnimation() {
    const engine::Ref<RoleController> role = Role();
    if (!role) {
        co_return;
    }
    co_await role->StartNavigationIEnum(GetTransform().Position().x + _navigation, false);
    // The walk takes time, in which the role may vanish or let go of the device. Without this test
    // it would be posed at a device it no longer works; the same goes for the test after the ready
    // clip.
    if (!role || role != Role()) {
        co_return;
    }
    role->LookAt(GetTransform());
    Play("hold");
    co_await role->PlayAnimationOneShot(GetQTEName("ready"), true, false);
    if (!role || role != Role()) {
        co_return;
    }
    role->PlayAnimation(GetQTEName("hold"), true, true, true);
    Play("idle");
    QTEPanel::ShowQTE(_qteTriggerTipsTitle);
    // Set last, so that neither taps nor progress count before the role is in place and the panel
    // is up.
    _isHold = true;
}

// Working

void SceneQTEHandle::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledPlayerAndInput() || !_isHold || _isEnd ||
        key.KeyState != KeyState::Down) {
        return;
    }
    if (key.KeyId == KeyType::QteCancel) {
        Cancel();
    } else if (key.KeyId == KeyType::Qte) {
        if (_qteDuration == 0.0f) {
            SetQteState(true);
        }
        // Set, not added, so quick taps do not pile up: two taps 0.1 s apart give about 0.4 s of
        // work, not 0.6 s.
        _qteDuration = kPressWindow;
        _stopDuration = kDrainDelay;
    }
}

void SceneQTEHandle::FixedUpdate() {
    const float dt = MainGame::FixedDeltaTime();
    // The event goes out once per cooldown, on the tick that crosses zero, because this test fails
    // afterwards.
    if (_curCd > 0.0f) {
        _curCd -= dt;
        // The roles chose their prompts as the operation ended, when this could not be chosen.
        if (_curCd <= 0.0f) {
            EventMgr::Send(EventList::UpdatePlayerTrigger);
        }
    }
    if (_isHold && !_isEnd) {
        Work(dt);
    }
}

void SceneQTEHandle::Work(float dt) {
    if (_qteDuration > 0.0f) {
        _qteDuration -= dt;
        // The bar measures time worked, not taps: with a `_duration` of 1 and about 0.3 s from
        // each tap, three taps are not enough. Finish comes on the working tick after the one that
        // filled the bar.
        if (_qteProgress < _duration) {
            _qteProgress += dt;
        } else {
            Finish();
        }
        _qteDuration = std::max(_qteDuration, 0.0f);
    } else {
        _qteDuration = 0.0f;
        SetQteState(false);
        if (_useBack) {
            // This delay starts to run only when the press window is spent, so the bar begins to
            // fall about 1.3 s after the last tap. It then falls as fast as it filled, and stops
            // at zero.
            if (_stopDuration > 0.0f) {
                _stopDuration -= dt;
            } else {
                _qteProgress = std::max(_qteProgress - dt, 0.0f);
            }
        }
    }
    const float fill = _qteProgress / _duration;
    QTEPanel::UpdateQTEProgress(fill);
    OnProgressChanged(fill);
}

// Letting go

engine::Routine SceneQTEHandle::OnFinishStart() {
    // Set before the first wait, since Work would otherwise go on through the pause and could call
    // Finish again.
    _isEnd = true;
    QTEPanel::OverLight();
    co_await engine::WaitSeconds(kEndingPause);
    Play("over");
    if (const auto role = Role()) {
        co_await role->PlayAnimationOneShot(GetQTEName("over"), true, false);
    }
    QTEPanel::HideQTE();
    if (const auto role = Role()) {
        role->StopAnimation();
    }
    HideTips();
    TurnRole();
    StartRoutine(SceneHandle::OnFinishStart());
    co_await engine::WaitSeconds(kTurnPause);
}

engine::Routine SceneQTEHandle::OnCancel() {
    _cancelSwitchLock = HoldSwitching(kCancelToken);
    _isEnd = true;
    QTEPanel::HideQTE();
    Play("cancel");
    if (const auto role = Role()) {
        co_await role->PlayAnimationOneShot(GetQTEName("cancel"), true, false);
    }
    Play("idle");
    if (const auto role = Role()) {
        role->StopAnimation();
    }
    StartRoutine(SceneHandle::OnCancel());
    co_await engine::WaitSeconds(kShortPause);
}

engine::Routine SceneQTEHandle::OnEnd() {
    AllowSwitching();
    // Comes before the base ends the operation, so that CanOperation already refuses when the
    // roles choose their prompts again.
    StartCD();
    co_await SceneHandle::OnEnd();
}

void SceneQTEHandle::AllowSwitching() {
    _switchLock.RunNow();
    _cancelSwitchLock.RunNow();
}

void SceneQTEHandle::OnDisable() {
    // Its routines die with it, and so would not open switching again.
    AllowSwitching();
    // The panel is reached through static calls and shared, so a device that is not in use must
    // leave it to whichever one is.
    if (IsUsing()) {
        QTEPanel::HideQTE();
    }
    SceneHandle::OnDisable();
}

}  // namespace game
