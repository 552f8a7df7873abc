/*
 * Runs the comic as a chain of routines guarded by `_state` and `_isClosing`. OnCreate hides the
 * buttons and starts ShowTitle, the start button runs Begin, and Begin hands over to Play, which
 * opens one frame per call and calls ShowEnd after the last. OnKey makes the further Play calls
 * while `_state` is Reading. The close button, the back button and the close key all end in
 * CloseCard.
 */
#include "game/dialogue/overlays/cartoon_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/panel_animations.h"

namespace game {
namespace {

void SetShown(const engine::Ref<KeyButton>& button, bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

}  // namespace

void CartoonPanel::Describe(engine::Type<CartoonPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_animators", &CartoonPanel::_animators)
        .Field("_closeBtn", &CartoonPanel::_closeBtn)
        .Field("_startBtn", &CartoonPanel::_startBtn)
        .Field("_backBtn", &CartoonPanel::_backBtn)
        .Field("_startAni", &CartoonPanel::_startAni)
        .Field("_delay", &CartoonPanel::_delay)
        .Method("ShowEnd", &CartoonPanel::ShowEnd);
}

CartoonPanel::CartoonPanel() {
    SetAnimations(nullptr, std::make_shared<AnimatorAnime>("close", true));
}

void CartoonPanel::ShowEnd() {
    _state = Step::Finished;
    SetShown(_backBtn, false);
    SetShown(_closeBtn, true);
}

engine::Routine CartoonPanel::Play() {
    engine::ScopeExit input = GameState::HoldInput();
    if (_index >= static_cast<int>(_animators.size())) {
        co_return;
    }
    // `_index` counts the frames already opened and moves before any wait, so a call made
    // meanwhile cannot open the same frame again. With three frames, the third call opens frame 2
    // and leaves `_index` at 3, the size, which leads to ShowEnd; a fourth call returns at the
    // top.
    const engine::Ref<engine::Animator> frame = _animators[_index++];
    frame->Play("open");
    if (_index == static_cast<int>(_animators.size())) {
        co_await engine::WaitSeconds(_delay);
        ShowEnd();
    }
    co_await GameUtil::WaitAnimationEnd(frame, "open");
}

void CartoonPanel::OnCreate() {
    AdditiveUI::OnCreate();
    SetShown(_startBtn, false);
    SetShown(_backBtn, false);
    SetShown(_closeBtn, false);
    StartRoutine(ShowTitle());
    if (_startBtn) {
        _startBtn->OnClickEvt.Connect(*this, [this] { StartRoutine(Begin()); });
    }
    for (const auto& button : {_closeBtn, _backBtn}) {
        if (button) {
            button->OnClickEvt.Connect(*this, [this] { CloseCard(); });
        }
    }
}

void CartoonPanel::OnEnable() {
    AdditiveUI::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
    // The flag pairs each SetUIMode with one RemoveUIMode in OnDisable, even if either callback
    // runs twice in a row.
    if (!std::exchange(_holdsUiMode, true)) {
        GameInputManager::Instance().SetUIMode();
    }
}

void CartoonPanel::OnDisable() {
    AdditiveUI::OnDisable();
    OnCloseEvt.Emit();
    if (std::exchange(_holdsUiMode, false)) {
        GameInputManager::Instance().RemoveUIMode();
    }
}

engine::Routine CartoonPanel::ShowTitle() {
    engine::ScopeExit input = GameState::HoldInput();
    _startAni->Play("up");
    co_await engine::WaitSeconds(1.0f);
    SetShown(_startBtn, true);
    SetShown(_backBtn, true);
    _canClose = true;
}

engine::Routine CartoonPanel::Begin() {
    engine::ScopeExit input = GameState::HoldInput();
    if (const auto animator = _startBtn->Owner().GetComponent<engine::Animator>()) {
        animator->Play("close");
    }
    co_await engine::WaitSeconds(0.5f);
    SetShown(_startBtn, false);
    _startAni->Play("open");
    co_await engine::WaitSeconds(1.0f);
    // Begin lets go of its hold here because Play takes one of its own for the frame it opens.
    input.RunNow();
    _state = Step::Reading;
    StartRoutine(Play());
}

// `_canClose` stays false until ShowTitle has brought up the buttons, and nothing clears it
// afterwards, so the close key also works once the last frame is done.
void CartoonPanel::OnKey(const KeyEventData& key) {
    if (_isClosing) {
        return;
    }
    // On the press, before the any-key of the same press turns a page.
    if (_canClose && key.IsDown(KeyType::CloseExitMenu)) {
        CloseCard();
    } else if (_state == Step::Reading && key.IsDown(KeyType::AnyKey)) {
        StartRoutine(Play());
    }
}

void CartoonPanel::CloseCard() {
    if (std::exchange(_isClosing, true)) {
        return;
    }
    SetShown(_closeBtn, false);
    SetShown(_backBtn, false);
    Close(true);
}

}  // namespace game
