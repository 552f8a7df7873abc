/*
 * Mirrors a button's state in its animator: Awake finds both parts and connects the click, Update
 * copies the disabled state, and the pointer handlers set and clear "held".
 */
#include "game/ui/navigation/button_feedback.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/ui/navigation/navigation_button.h"

namespace game {

void ButtonFeedback::Describe(engine::Type<ButtonFeedback>& type) {
    type.Field("_deniedSound", &ButtonFeedback::_deniedSound).Check(&ButtonFeedback::FindMistake);
}

void ButtonFeedback::Awake() {
    _button = Owner().GetComponent<NavigationButton>();
    _animator = Owner().GetComponent<engine::Animator>();
    _button->OnClickEvt.Connect(*this, [this] { _animator->SetTrigger("clicked"); });
}

void ButtonFeedback::Update() {
    _animator->SetBool("disabled", !_button->CanSelect());
}

void ButtonFeedback::OnPointerDown(engine::UiPointerEvent& event) {
    if (!event.IsLeft()) {
        return;
    }
    if (_button->CanSelect()) {
        _animator->SetBool("held", true);
    } else {
        GameUtil::PlaySoundInstance(_deniedSound);
    }
}

void ButtonFeedback::OnPointerUp(engine::UiPointerEvent& /*event*/) {
    // Cleared without asking CanSelect, so a button that is disabled during a press does not stay
    // held.
    _animator->SetBool("held", false);
}

// Awake, Update and the pointer handlers use both parts without a null check, which is why both
// are required here.
std::string ButtonFeedback::FindMistake() const {
    const bool isWhole =
        Owner().GetComponent<NavigationButton>() && Owner().GetComponent<engine::Animator>();
    return isWhole ? "" : "it needs a NavigationButton and an Animator beside it";
}

}  // namespace game
