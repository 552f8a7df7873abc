/*
 * Puts a question or a notice to the player in one reusable box and runs the action that belongs
 * to the answer. The static calls show the panel and hand over to `Ask`, which stores both actions
 * and fills in the text. The buttons and the cancel key all end in `Answer`, which runs the chosen
 * action and then hides the box.
 */
#include "game/ui/menus/confirm_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void ConfirmPanel::Describe(engine::Type<ConfirmPanel>& type) {
    type.Base<PopUI>()
        .Field("_yes", &ConfirmPanel::_yes)
        .Field("_no", &ConfirmPanel::_no)
        .Field("_info", &ConfirmPanel::_info);
}

void ConfirmPanel::ShowConfirm(int langId, Action onConfirm, Action onCancel) {
    // The empty list makes this a call with four arguments, which only the other overload accepts.
    ShowConfirm(langId, {}, std::move(onConfirm), std::move(onCancel));
}

void ConfirmPanel::ShowConfirm(int langId, std::vector<std::string> args, Action onConfirm,
                               Action onCancel) {
    GameUI::Show<ConfirmPanel>()->Ask(langId, std::move(args), std::move(onConfirm),
                                      std::move(onCancel));
}

void ConfirmPanel::ShowNotice(int langId, std::vector<std::string> args, Action onClose) {
    constexpr std::string_view kNoticePanel = "NoticePanel";
    if (const auto box = GameUI::Show(kNoticePanel).As<ConfirmPanel>()) {
        // Both answers get the same action, so closing by key counts like pressing the button.
        // `onClose` is copied because it is needed twice.
        box->Ask(langId, std::move(args), onClose, onClose);
    }
}

void ConfirmPanel::Ask(int langId, std::vector<std::string> args, Action onConfirm,
                       Action onCancel) {
    // Both actions are replaced, even by empty ones; otherwise an action left from the previous
    // question could run.
    OnCancelAct = std::move(onCancel);
    OnConfirmAct = std::move(onConfirm);
    _info->SetLangId(langId);
    _info->SetArgs(std::move(args));
    // The exit menu sets the time scale to 0 and opens this box over itself. An animator on scaled
    // time would stand still there.
    Owner().GetComponent<engine::Animator>()->SetUnscaledTime(true);
}

void ConfirmPanel::OnCreate() {
    // The lambdas read the stored action at the click, so connecting once serves all later
    // questions.
    _yes->OnClickEvt.Connect(*this, [this] { Answer(OnConfirmAct); });
    _no->OnClickEvt.Connect(*this, [this] { Answer(OnCancelAct); });
    PopUI::OnCreate();
}

void ConfirmPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::CloseExitMenu)) {
            Answer(OnCancelAct);
        }
    });
}

void ConfirmPanel::OnShow() {
    PopUI::OnShow();
    // A new question must not open on the answer that the last one got.
    if (const engine::Ref<UINavigation> navigation = _yes->Navigation()) {
        navigation->FocusFirst();
    }
}

void ConfirmPanel::Answer(Action action) {
    // Two keys or two fingers in one frame are one answer.
    if (IsPlayingAnimation()) {
        return;
    }
    if (action) {
        action();
    }
    Hide();
}

}  // namespace game
