/*
 * Turns accepted pointer clicks into button clicks and toggle changes, each told first to the
 * bound event and then to the signal.
 */
#include "engine/ui/controls/button.h"

#include "engine/object/describe.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Widget>().Field("onClick", &Button::_onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    // `Click` can be called without a pointer event, so it checks the state itself.
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.Invoke();
        clicked.Emit();
    }
}

void Button::OnPointerClick(UiPointerEvent& event) {
    if (Accepts(event)) {
        Click();
    }
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Widget>()
        .Field("isOn", &Toggle::_on, &Toggle::Refresh)
        .Field("checkmark", &Toggle::_checkmark)
        .Field("onChanged", &Toggle::_onChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on != _on) {
        // The state is stored before anyone is told, so a listener that sets the same value again
        // causes no loop.
        SetOnSilently(on);
        _onChanged.Invoke(on);
        changed.Emit(on);
    }
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    Refresh();
}

void Toggle::Show() {
    Widget::Show();
    if (_checkmark) {
        _checkmark->SetActive(_on);
    }
}

void Toggle::OnPointerClick(UiPointerEvent& event) {
    if (Accepts(event)) {
        SetOn(!_on);
    }
}

}  // namespace engine
