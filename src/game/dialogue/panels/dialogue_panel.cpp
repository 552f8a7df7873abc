/*
 * Shows the lines of a talk and turns clicks and keys into continuing, choosing, auto play, the
 * record or the menu. DialogueManager holds the current line and the auto mode; the panel keeps
 * its own CurAutoMode for typing speed and for deciding what a press does. PlayStr keeps the raw
 * line so that Refresh can put in other key glyphs when the input device changes. An escape line,
 * once typed out, goes on only by the back key or the escape button. While the menu is open the
 * panel steps behind it unseen, and Update brings it back.
 */
#include "game/dialogue/panels/dialogue_panel.h"

#include "engine/assets/resource_store.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/dialogue/actors/ui_dialog_actor.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/graph/chat_node.h"
#include "game/dialogue/panels/choose_button.h"
#include "game/dialogue/panels/dialog_choose_panel.h"
#include "game/dialogue/text/text_animation.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr std::string_view kRecordPanel = "DialogueRecordPanel";
constexpr std::string_view kTabMenu = "TabPanel";
constexpr float kFastDivisor = 3.0f;

// Gives 0 when there is no current language.
float LanguageInterval() {
    const LangMgr::Language language = LangMgr::CurConfig();
    return language ? language->dialogue_inverval : 0.0f;
}

}  // namespace

void DialoguePanel::Describe(engine::Type<DialoguePanel>& type) {
    type.Base<PopUI>()
        .Field("_subTitle", &DialoguePanel::_subTitle)
        .Field("_continueBtn", &DialoguePanel::_continueBtn)
        .Field("_escBtn", &DialoguePanel::_escBtn)
        .Field("_choosePanel", &DialoguePanel::_choosePanel)
        .Field("_player", &DialoguePanel::_player)
        .Field("_npc", &DialoguePanel::_npc)
        .Field("_esc", &DialoguePanel::_esc)
        .Field("_continueMark", &DialoguePanel::_continueMark)
        .Field("_inputSet", &DialoguePanel::_inputSet)
        .Field("_AutoUinav", &DialoguePanel::_AutoUinav)
        .Field("_autoButton", &DialoguePanel::_autoButton)
        .Field("_fastAutoButton", &DialoguePanel::_fastAutoButton)
        .Field("_openRecodeButton", &DialoguePanel::_openRecodeButton);
}

void DialoguePanel::OnCreate() {
    PopUI::OnCreate();
    _continueBtn->clicked.Connect(*this, [this] { ContinueUnlessWaitingForEscape(); });
    if (_escBtn) {
        _escBtn->clicked.Connect(*this, [this] { ContinueIfEscapeLine(); });
    }
    if (_autoButton) {
        _autoButton->OnClickEvt.Connect(*this, [this] { ToggleAuto(1); });
    }
    if (_fastAutoButton) {
        _fastAutoButton->OnClickEvt.Connect(*this, [this] { ToggleAuto(2); });
    }
    if (_openRecodeButton) {
        // The same guard as in OnKey: nothing opens while the panel is closing.
        _openRecodeButton->OnClickEvt.Connect(*this, [this] {
            if (!Closing) {
                ShowRecord();
            }
        });
    }
}

void DialoguePanel::OnEnable() {
    if (_AutoUinav) {
        _AutoUinav->UnFocusItem();
        const int mode = DialogueManager::Instance().AutoMode;
        // Takes up the manager's mode again when the panel returns, unless a button is still
        // selected.
        if (!_AutoUinav->CurrentSelectItem()) {
            if (mode == 1 && _autoButton) {
                _AutoUinav->SelectItem(_autoButton);
                CurAutoMode = 1;
            } else if (mode == 2 && _fastAutoButton) {
                _AutoUinav->SelectItem(_fastAutoButton);
                CurAutoMode = 2;
            }
        }
    }
    // Close sets this, and keys and auto buttons are ignored until it is cleared here.
    Closing = false;
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
    AddGlobalEvent(EventList::OnInputModeChanged, [this] {
        // Only a line with a "{" can hold a key glyph, so other lines are left alone.
        if (_initText.find('{') != std::string::npos) {
            Refresh();
        }
    });
}

void DialoguePanel::OnDisable() {
    RemoveGlobalEvent();
    _behindMenu = false;
    PopUI::OnDisable();
}

void DialoguePanel::Update() {
    if (!_behindMenu) {
        return;
    }
    // Once the menu has gone, and not while it fades out in front.
    const GameUI::Panel menu = GameUI::FindUI(kTabMenu);
    if (!menu || !menu->Owner().IsActiveInHierarchy()) {
        StepBehindMenu(false);
    }
}

void DialoguePanel::LateUpdate() {
    if (_continueMark) {
        // The mark is hidden where the usual continue would do nothing or an answer is wanted.
        _continueMark->SetActive(!IsChoosePanel() && !WaitsForEscape());
    }
}

void DialoguePanel::Close(bool useAnimation) {
    // Set before the closing animation, so that presses during it do nothing.
    Closing = true;
    PopUI::Close(useAnimation);
}

// What the manager asks

void DialoguePanel::PlayStr(const std::string& text, float interval, Action callback) {
    _initText = text;
    // Fast mode types in a third of the time: an interval of 0.09 becomes 0.03.
    const float perCharacter = CurAutoMode == 2 ? interval / kFastDivisor : interval;
    _subTitle->SetText(ReplaceKey(text), perCharacter, std::move(callback));
}

void DialoguePanel::SkipPlay() {
    if (_subTitle->IsPlaying()) {
        _subTitle->Skip();
    }
}

// Modes 0 and 1 share the normal target; 2 uses a third of it. Any other value is stored but
// leaves the target as it was.
void DialoguePanel::SetDurationMode(int mode) {
    CurAutoMode = mode;
    if (mode == 0 || mode == 1) {
        _subTitle->SetTargetDuration(LanguageInterval());
    } else if (mode == 2) {
        _subTitle->SetTargetDuration(LanguageInterval() / kFastDivisor);
    }
}

bool DialoguePanel::IsChoosePanel() const {
    return _choosePanel->Owner().IsActiveInHierarchy();
}

void DialoguePanel::Next() {
    DoContinue();
}

bool DialoguePanel::HasPlay() const {
    return _subTitle->IsPlaying();
}

void DialoguePanel::StopPlay() {
    _subTitle->Clear();
}

void DialoguePanel::SetAuto(int code) {
    // Without the auto navigation, or with a code outside 0 to 2, neither the panel nor the
    // manager changes mode.
    if (!_AutoUinav || code < 0 || code > 2) {
        return;
    }
    SetDurationMode(code);
    DialogueManager::Instance().SetAutoMode(code);
    if (code == 0) {
        _AutoUinav->UnselectItem();
    }
}

// The player

bool DialoguePanel::IsEscapeLine() {
    // Choices straight after the start have no line before them.
    const std::shared_ptr<const ChatNode> line = DialogueManager::Instance().CurChat();
    return line && line->_escMode;
}

bool DialoguePanel::WaitsForEscape() const {
    // False while the line is still typing, so an ordinary continue press gets through until the
    // text is complete.
    return IsEscapeLine() && !_subTitle->IsPlaying();
}

void DialoguePanel::DoContinue() {
    if (_continueCallback) {
        // Runs a copy, because the callback may set a new one while it is running.
        const Action callback = _continueCallback;
        callback();
    }
}

void DialoguePanel::ContinueUnlessWaitingForEscape() {
    if (!WaitsForEscape()) {
        DoContinue();
    }
}

void DialoguePanel::ContinueIfEscapeLine() {
    if (IsEscapeLine()) {
        DoContinue();
    }
}

// Sets the manager's mode and clears the selected button, but does not write CurAutoMode itself.
void DialoguePanel::StopAuto() {
    DialogueManager::Instance().SetAutoMode(0);
    if (_AutoUinav) {
        _AutoUinav->UnselectItem();
    }
}

void DialoguePanel::ShowRecord() {
    // Keeps the talk from moving on by itself behind the record.
    StopAuto();
    GameUI::Show(kRecordPanel);
}

bool DialoguePanel::BackKeyHasWork() const {
    // These are the cases that the CloseExitMenu branch of OnKey acts on. A new one there belongs
    // here too, or the menu would open on the same press.
    return IsEscapeLine() || HasBackAnswer() || CurAutoMode != 0;
}

void DialoguePanel::OpenMenu(KeyType key) {
    StopAuto();
    StepBehindMenu(true);
    ItemTabPanel::ShowTab(key);
    // If no menu came up, the panel is shown again at once instead of staying invisible.
    if (!GameUI::IsShown(kTabMenu)) {
        StepBehindMenu(false);
    }
}

void DialoguePanel::StepBehindMenu(bool behind) {
    // Stores the new state and stops if it is unchanged, so the layer and alpha are touched only
    // on a real change.
    if (std::exchange(_behindMenu, behind) == behind) {
        return;
    }
    GameUI::RefreshLayer(*this);
    // Out of sight, so that its line and its hints do not show through the menu's.
    if (const auto group = Owner().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(behind ? 0.0f : 1.0f);
    }
}

void DialoguePanel::ToggleAuto(int code) {
    if (Closing) {
        return;
    }
    // Pressing the active mode turns auto off; pressing the other switches over. In mode 1, code 2
    // gives fast and code 1 gives off.
    if (CurAutoMode != code) {
        DialogueManager::Instance().SetAutoMode(code);
    } else {
        StopAuto();
    }
}

// The back answer is known by its icon alone, and only the last button is looked at, so it has to
// be added last.
bool DialoguePanel::HasBackAnswer() const {
    const engine::Ref<ChooseButton> last = _buttons.empty() ? nullptr : _buttons.back();
    const engine::Ref<engine::UiImage> icon = last ? last->GetIcon() : nullptr;
    return icon && icon->GetSprite() == engine::Resources().Load<engine::Sprite>(kBackIcon);
}

void DialoguePanel::PickBackAnswer() {
    // Call only after HasBackAnswer, since the list must not be empty.
    const engine::Ref<ChooseButton> last = _buttons.back();
    engine::LogInfo("准备选择");
    const engine::Ref<UINavigation> navigation = last->Navigation();
    if (!navigation) {
        return;
    }
    // Takes two presses when the focus is elsewhere: the first moves it to the back answer, the
    // second picks it.
    if (navigation->CurrentFocusItem() == last) {
        navigation->SelectItem(last);
    } else {
        navigation->FocusItem(last);
    }
}

void DialoguePanel::OnKey(const KeyEventData& key) {
    if (Closing || key.KeyState != KeyState::Down) {
        return;
    }
    switch (key.KeyId) {
        case KeyType::Space:
        case KeyType::Trigger:
            return ContinueUnlessWaitingForEscape();
        case KeyType::CloseExitMenu:
            // Does not return: after continuing an escape line, the same press still checks for a
            // back answer and then for auto mode. Picking a back answer leaves auto mode on.
            ContinueIfEscapeLine();
            if (HasBackAnswer()) {
                return PickBackAnswer();
            }
            if (CurAutoMode != 0) {
                StopAuto();
            }
            return;
        // The keys that open the menu elsewhere open it here too, for a pause in the talk. The
        // menu key is the back key as well: that comes first where it has work.
        case KeyType::ShowQuest:
            return OpenMenu(KeyType::ShowQuest);
        case KeyType::ShowExitMenu:
            if (!BackKeyHasWork()) {
                OpenMenu(KeyType::ShowExitMenu);
            }
            return;
        case KeyType::RecordDialog:
            return ShowRecord();
        case KeyType::AutoRead:
            if (_AutoUinav && _autoButton) {
                // Goes through the navigation, as OnEnable does, rather than calling ToggleAuto
                // directly.
                _AutoUinav->SelectItem(_autoButton);
            }
            return;
        case KeyType::FastAutoRead:
            if (_AutoUinav && _fastAutoButton) {
                _AutoUinav->SelectItem(_fastAutoButton);
            }
            return;
        default:
            return;
    }
}

// Key glyphs

std::string DialoguePanel::ReplaceKey(std::string text) const {
    const std::size_t open = text.find('{');
    if (open == std::string::npos) {
        return text;
    }
    // The first "}" ends the key, even one that comes before the "{".
    const std::size_t close = text.find('}');
    // For "Press {Jump} now", open is 6 and close is 11, so the key is the 4 characters from 7,
    // "Jump". With no "}" it is the rest of the text. Only the first key is read.
    const std::string key =
        close != std::string::npos && close < open
            ? std::string()
            : text.substr(open + 1,
                          close == std::string::npos ? std::string::npos : close - open - 1);
    engine::LogInfo("s===={}", key);
    return InputModeCodeSet::ReplaceToken(std::move(text), key, _inputSet);
}

void DialoguePanel::Refresh() {
    // Starts from the raw line, since the text on show has already had its key replaced. Unlike
    // PlayStr, it passes no interval or callback.
    std::string text = ReplaceKey(_initText);
    engine::LogInfo("{}", text);
    _subTitle->SetImText(std::move(text));
}

}  // namespace game
