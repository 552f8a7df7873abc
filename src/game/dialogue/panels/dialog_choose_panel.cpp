/*
 * Fills the list of answers from a pool of buttons and handles the keys that move through it.
 * AddButton takes the next button from GetButton and dresses it as open or locked; an open one
 * leads to Pick, which hides the list and runs the answer, a locked one to LockFeedback, which
 * leaves the list open. _index counts the buttons in use, so Clear has to come before the answers
 * of a new choice.
 */
#include "game/dialogue/panels/dialog_choose_panel.h"

#include <span>

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/dialogue/panels/choose_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void DialogChoosePanel::Describe(engine::Type<DialogChoosePanel>& type) {
    type.Field("_chooseBtn", &DialogChoosePanel::_chooseBtn)
        .Field("_chooseBtnParent", &DialogChoosePanel::_chooseBtnParent)
        .Field("_uinav", &DialogChoosePanel::_uinav);
}

void DialogChoosePanel::OnEnable() {
    AddGlobalEvent(EventList::UIKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
                       if (key.KeyState != KeyState::Down || !_uinav) {
                           return;
                       }
                       if (key.KeyId == KeyType::Trigger) {
                           _uinav->SelectFocus(false);
                       } else if (key.KeyId == KeyType::DiaChooseMove) {
                           _uinav->UseDirectionFocus(key.Value2);
                       }
                   }));
}

void DialogChoosePanel::OnDisable() {
    RemoveGlobalEvent();
}

engine::Ref<ChooseButton> DialogChoosePanel::AddButton(const std::string& text, int chooseIconId,
                                                       Action callback, bool isGray, bool isLock,
                                                       const std::string& lockStr) {
    const engine::Ref<ChooseButton> button = GetButton();
    if (!button) {
        return nullptr;
    }
    button->SetLocked(isLock);
    // A reused button still has its last icon, and SetIcon leaves that in place for an unknown id,
    // so the original goes back first.
    button->ResetIcon();
    if (isLock) {
        button->SetText(lockStr);
        button->SetGray(true);
        button->SetIcon(kLockIcon);
        button->SetClickAction([this, button] { StartRoutine(LockFeedback(button)); });
        return button;
    }
    button->SetText(text);
    button->SetGray(isGray);
    button->SetIcon(chooseIconId);
    button->SetClickAction(
        [this, button, callback = std::move(callback)] { Pick(button, callback); });
    return button;
}

void DialogChoosePanel::Pick(engine::Ref<ChooseButton> button, const Action& callback) {
    if (const engine::Ref<UINavigation> navigation = button->Navigation()) {
        navigation->UnselectItem(button, true);
    }
    // The list goes before the answer is acted on: an answer that leads straight to another
    // choice shows that list again, and must not see it hidden after.
    Owner().SetActive(false);
    if (callback) {
        // The callback belongs to the button's click action, which the answer may replace while it
        // runs, so a copy is called.
        const Action answer = callback;
        answer();
    }
}

engine::Routine DialogChoosePanel::LockFeedback(engine::Ref<ChooseButton> button) {
    constexpr float kRefusal = 0.3f;
    // Held until the routine ends, so input stays blocked for the 0.3 seconds of the refusal.
    const auto hold = GameState::HoldInput(*this);
    button->PlayAnimation("on_lock");
    co_await engine::WaitSeconds(kRefusal);
}

void DialogChoosePanel::FocusFirstOpen() {
    if (!_uinav) {
        return;
    }
    // Looks only at buttons in use: with five made and _index at 3, the last two are left over
    // from a longer choice. If all three are locked, the focus stays as it was.
    const auto shown = std::span(_buttons).first(static_cast<std::size_t>(_index));
    const auto open = std::ranges::find_if(shown, [](const engine::Ref<ChooseButton>& button) {
        return button && !button->IsLocked() && button->CanSelect();
    });
    if (open != shown.end()) {
        _uinav->FocusItem(*open);
    }
}

void DialogChoosePanel::Clear() {
    for (const engine::Ref<ChooseButton>& button : _buttons) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
    // The buttons stay in the pool, and the next AddButton starts again from the first.
    _index = 0;
}

engine::Ref<ChooseButton> DialogChoosePanel::GetButton() {
    // Makes a button only when all are in use: with three made and _index at 3, a fourth is added
    // as "Answer4". Without a template the result is null and AddButton gives up.
    if (_index >= static_cast<int>(_buttons.size())) {
        if (!_chooseBtn) {
            return nullptr;
        }
        engine::SceneObject& object = engine::Instantiate(
            _chooseBtn->Root(),
            _chooseBtnParent ? engine::Ref(_chooseBtnParent->Owner()) : engine::Ref(Owner()));
        // Numbered from 1 in the order shown, so that each answer has a path of its own.
        object.SetName(fmt::format("Answer{}", _buttons.size() + 1));
        object.SetActive(true);
        // Stored even if the template has no ChooseButton, which is why the loops over the pool
        // check for null.
        _buttons.push_back(object.GetComponent<ChooseButton>());
    }
    const engine::Ref<ChooseButton> button = _buttons[_index++];
    if (button) {
        button->Owner().SetActive(true);
    }
    return button;
}

}  // namespace game
