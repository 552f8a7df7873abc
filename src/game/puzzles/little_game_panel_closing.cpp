/*
 * Closes the puzzle panel and looks after its close button. Keys and clicks lead to Close, which
 * may refuse, then to ToCloseEvt and CloseNow, which saves before the popup goes; OnHideOrDestroy
 * afterwards gives back what the panel held. Tokens in _disableCloseSet stop the CloseLittleGame
 * key and the button made by ReplaceCloseButton, while _disableClose is tested in Close itself, so
 * direct callers meet it too.
 */
#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

void LittleGamePanel::Close(bool useAnimation) {
    if (!GameState::IsEnabledCloseLittleGame() || !GameState::IsEnabledInput() ||
        (_NeedOpenCloseButton && _hideClose)) {
        return;
    }
    // A close refused here or for the panel quest is answered with the dialogue _closeDiaId,
    // unless that is 0.
    if (_disableClose) {
        if (_closeDiaId != 0) {
            DialogueManager::Instance().StartDialogue(_closeDiaId);
        }
        return;
    }
    if (OpenQuest && _quest) {
        if (_closeDiaId != 0) {
            DialogueManager::Instance().StartDialogue(_closeDiaId);
        }
        return;
    }
    _warking = false;
    // A close list is always there, if only empty: the panel closes through it, and one that is
    // hidden already closes no further.
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(ToCloseEvt(useAnimation));
    }
}

// An unmet _condition skips the close event, not the closing itself.
engine::Routine LittleGamePanel::ToCloseEvt(bool useAnimation) {
    if (_condition.DoCondition()) {
        co_await _closeEvt.YieldDoAction();
    }
    CloseNow(useAnimation);
}

// Skips the checks of Close as well as the event, but still saves.
void LittleGamePanel::CloseWithoutEvt(bool useAnimation) {
    CloseNow(useAnimation);
}

void LittleGamePanel::CloseNow(bool useAnimation) {
    if (!_isSaved) {
        OnSaving();
        Save();
    }
    PopUI::Close(useAnimation);
}

void LittleGamePanel::OnHideOrDestroy() {
    GameState::OnCloseLittleGame(*this);
    PopUI::OnHideOrDestroy();
    // Taken out before it is called, so that hiding and then destroying the panel runs it once.
    if (const auto finish = std::exchange(_finishCallback, nullptr)) {
        finish();
    }
    GameState::EnabledPlayer(*this);
    GameState::EnabledInput(*this);
}

void LittleGamePanel::EnableClose(const engine::Object& token) {
    std::erase(_disableCloseSet, token.GetInstanceId());
}

// An id is listed once, so one EnableClose undoes repeated calls: after ids 7, 7 and 9 the set
// holds 7 and 9, and releasing 7 still leaves 9 blocking.
void LittleGamePanel::DisableClose(const engine::Object& token) {
    if (std::ranges::find(_disableCloseSet, token.GetInstanceId()) == _disableCloseSet.end()) {
        _disableCloseSet.push_back(token.GetInstanceId());
    }
}

void LittleGamePanel::OnUIKey(const KeyEventData& key) {
    // R passes over the tokens, the dialogue and CloseTime, though Close still makes its own
    // checks.
    const bool closesByR = key.IsDown(KeyType::R) && _rClose;
    const bool closesByHand = key.IsDown(KeyType::CloseLittleGame) && MayCloseByHand() &&
                              !DialogueManager::Instance().CurDialog() && CloseTime <= 0.0f &&
                              !_hideClose;
    if (closesByR || closesByHand) {
        Close(/*useAnimation=*/true);
    }
}

bool LittleGamePanel::MayCloseByHand() const {
    return _disableCloseSet.empty();
}

void LittleGamePanel::OnCloseBtnClick() {
    if (!_hideClose) {
        Close(/*useAnimation=*/true);
    }
}

void LittleGamePanel::CreateCloseButton() {
    ReplaceCloseButton(_disableClose ? kDisabledCloseButtonPrefab : kCloseButtonPrefab);
    // While the panel quest is open its own close button, which looks disabled, stands in for it.
    if (CloseButton && CloseButton->IsActiveSelf() && _closeBtn) {
        _closeBtn->Owner().SetActive(false);
    }
}

void LittleGamePanel::OpenCloseBtn() {
    _disableClose = false;
    _hideClose = false;
    ReplaceCloseButton(kCloseButtonPrefab);
}

// The button looks disabled yet still takes clicks, which Close answers with the dialogue.
void LittleGamePanel::SetCloseBtn() {
    _disableClose = true;
    _hideClose = false;
    ReplaceCloseButton(kDisabledCloseButtonPrefab);
}

void LittleGamePanel::ReplaceCloseButton(std::string_view prefab) {
    if (_closeBtn) {
        GameUtil::DestroyObject(_closeBtn->Owner());
    }
    // Cleared first, so that a prefab that fails to load does not leave a reference to the
    // destroyed button.
    _closeBtn = nullptr;
    const GameUtil::ObjectRef button = AsKeyHint(GameUtil::CreatePrefab(prefab, Owner()));
    if (!button) {
        return;
    }
    button->SetActive(!_hideClose);
    // The object may just have been hidden by _hideClose, so inactive children are searched too.
    _closeBtn = button->GetComponentInChildren<engine::Button>(engine::Inactive::Include);
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] {
            if (GameState::IsEnabledInput() && MayCloseByHand()) {
                OnCloseBtnClick();
            }
        });
    }
}

}  // namespace game
