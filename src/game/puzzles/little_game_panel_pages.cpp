/*
 * Gives the panel its read and page buttons and keeps them in step with the page shown.
 * CreateReadAndPageButtons has to run before SetSavedPage, since it finds _mainPage and listens
 * for its page changes. A change passes through OnPageChanged, which updates the page buttons and
 * takes over the page's check id and info; UpdateReadState shows the read button by these, and
 * OnRead opens what they name.
 */
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/overlays/check_panel.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/pages/base_page.h"
#include "game/puzzles/pages/base_page_controller.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void LittleGamePanel::CreateReadAndPageButtons() {
    _readBtn = MakeButton(_readButtonPrefab, kCopyReadButtonPrefab, kReadButtonPrefab,
                          &LittleGamePanel::OnRead);
    if (_readBtn) {
        _readAnimator = _readBtn->Owner().GetComponent<engine::Animator>();
        _readBtn->Owner().SetActive(false);
    }
    // The panel's own check stands until a page replaces it, and stays when there is no page
    // controller.
    _currentReadConfigId = _checkId;
    _currentCheckInfo = _checkInfo;
    _mainPage = Owner().GetComponentInChildren<BasePageController>(engine::Inactive::Include);
    if (!_mainPage) {
        return;
    }
    _nextBtn = MakeButton(_nextButtonPrefab, kCopyNextButtonPrefab, kNextButtonPrefab,
                          &LittleGamePanel::NextPage);
    _previousBtn = MakeButton(_previousButtonPrefab, kCopyPreviousButtonPrefab,
                              kPreviousButtonPrefab, &LittleGamePanel::PreviousPage);
    _mainPage->OnPageChanged.Connect(*this,
                                     [this](engine::Ref<BasePage> page) { OnPageChanged(page); });
    UpdatePageBtn();
    if (const auto page = _mainPage->GetCurrentPage()) {
        _currentReadConfigId = page->CheckId();
        _currentCheckInfo = page->CheckInfo();
    }
}

// Uses the puzzle's own prefab if it has one, else the copy or the normal one, by _copyCheck. The
// result is null if the prefab cannot be made or holds no KeyButton, so callers must test it.
engine::Ref<KeyButton> LittleGamePanel::MakeButton(const GameUtil::Prefab& own,
                                                   std::string_view copy, std::string_view normal,
                                                   void (LittleGamePanel::*onClick)()) {
    const GameUtil::ObjectRef object =
        AsKeyHint(own ? GameUtil::CreatePrefab(own, Owner())
                      : GameUtil::CreatePrefab(_copyCheck ? copy : normal, Owner()));
    if (!object) {
        return nullptr;
    }
    const auto button = object->GetComponentInChildren<KeyButton>(engine::Inactive::Include);
    if (button) {
        button->OnClickEvt.Connect(*this, [this, onClick] { (this->*onClick)(); });
    }
    return button;
}

void LittleGamePanel::NextPage() {
    if (_mainPage && GameState::IsEnabledInput()) {
        _mainPage->Next();
    }
}

void LittleGamePanel::PreviousPage() {
    if (_mainPage && GameState::IsEnabledInput()) {
        _mainPage->Previous();
    }
}

void LittleGamePanel::OnPageChanged(engine::Ref<BasePage> page) {
    UpdatePageBtn();
    // While DisableRead holds, the read button keeps the check it had before the page turned.
    if (page && !_mainPage->DisableRead()) {
        _currentReadConfigId = page->CheckId();
        _currentCheckInfo = page->CheckInfo();
        UpdateReadState();
    }
}

void LittleGamePanel::UpdatePageBtn() {
    if (!_mainPage) {
        return;
    }
    if (_nextBtn) {
        _nextBtn->SetGray(!_mainPage->HasNext());
    }
    if (_previousBtn) {
        _previousBtn->SetGray(!_mainPage->HasPrevious());
    }
}

void LittleGamePanel::SetHideCheck(bool hide) {
    _hideCheck = hide;
    UpdateReadState();
}

void LittleGamePanel::SetCurrentReadConfigId(int checkId) {
    _currentReadConfigId = checkId;
    UpdateReadState();
}

void LittleGamePanel::UpdateReadState() {
    if (!_readBtn) {
        return;
    }
    // Either an id or an info is enough; id 0 means none, and _hideCheck overrides both.
    const bool shown = !_hideCheck && (_currentReadConfigId != 0 || _currentCheckInfo);
    _readBtn->Owner().SetActive(shown);
    // Played on each update that shows the button, so a page turn replays it.
    if (shown && _readAnimator) {
        _readAnimator->Play("open");
    }
}

void LittleGamePanel::OnRead() {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    // An info takes precedence over an id: with both set, the config is not looked up.
    if (_currentCheckInfo) {
        GameUI::Show(_currentCheckInfo.Get());
        return;
    }
    if (_currentReadConfigId == 0) {
        return;
    }
    const auto config =
        ConfigMgr::Instance().GetConfig<LittleGameCheckConfig>(_currentReadConfigId);
    if (!config) {
        return;
    }
    if (const auto reader = GameUI::Show<CheckPanel>()) {
        reader->Initialize(*config);
    }
}

void LittleGamePanel::SetSavedPage() {
    if (!_mainPage || _mainPage->PageCount() == 0) {
        return;
    }
    // Without a record, or with _disableSavePage, the puzzle opens on page 0.
    int index = 0;
    if (!_disableSavePage && _commonData) {
        index = _commonData->GetInt(kPageIndexKey, 0);
    }
    // A record from another build of the puzzle may name a page that it no longer has.
    const int last = _mainPage->PageCount() - 1;
    // With 5 pages, last is 4: a saved 7 becomes 4 and a saved -1 becomes 0, either one with a
    // warning.
    if (index < 0 || index > last) {
        Log::Waring(fmt::format("页码超出范围:{} (共{}页)", index, last + 1), this);
        index = std::clamp(index, 0, last);
    }
    _mainPage->SetPage(index);
}

}  // namespace game
