#pragma once

#include "engine/object/call_list.h"
#include "engine/object/signal.h"
#include "engine/ui/controls/widget.h"

namespace engine {

class Button : public Widget {
public:
    static void Describe(Type<Button>& type);

    /// Does what a click does, if it is enabled and interactable.
    void Click();

    Signal<> clicked;

private:
    void OnPointerClick(UiPointerEvent& event) override;

    CallList _onClick;
};

/// A switch that a click flips.
class Toggle : public Widget {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _on; }
    /// Tells of a change, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> changed;

private:
    void Show() override;
    void OnPointerClick(UiPointerEvent& event) override;

    bool _on = false;
    Ref<SceneObject> _checkmark;  ///< Active while it is on.
    CallList _onChanged;
};

}  // namespace engine
