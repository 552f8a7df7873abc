#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Graphic;
class Sprite;

/// How a control shows that it is hovered, pressed or not interactable.
enum class WidgetLook { None, Tint, Sprite };
void DescribeEnum(Enum<WidgetLook>& type);

/// A value for each state of a control.
template <class T>
struct ByWidgetState {
    static void Describe(Type<ByWidgetState>& type) {
        type.Field("normal", &ByWidgetState::normal)
            .Field("hovered", &ByWidgetState::hovered)
            .Field("pressed", &ByWidgetState::pressed)
            .Field("disabled", &ByWidgetState::disabled);
    }

    T normal;
    T hovered;
    T pressed;
    T disabled;
};

/// What buttons, toggles, sliders and text fields share: they are worked with the left button or a
/// finger, and show their state on a graphic.
class Widget : public UiComponent, public PointerHoverHandler, public PointerPressHandler {
public:
    static void Describe(Type<Widget>& type);

    /// One that is not still stops the pointer, but does nothing with it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void SetLook(WidgetLook look);

protected:
    bool Accepts(const UiPointerEvent& event) const { return _interactable && event.IsLeft(); }

    /// Brings what it shows in line with its fields. An override must call it.
    virtual void Show();

    /// Calls `Show`, once it is awake. A template's references may not be whole before that.
    void Refresh();

    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnPointerEnter(UiPointerEvent& event) override;
    void OnPointerExit(UiPointerEvent& event) override;
    void OnPointerDown(UiPointerEvent& event) override;
    void OnPointerUp(UiPointerEvent& event) override;

private:
    template <class T>
    const T& Pick(const ByWidgetState<T>& values) const;

    bool _interactable = true;
    WidgetLook _look = WidgetLook::Tint;
    Ref<Graphic> _target;  ///< None for the one on its own object.
    ByWidgetState<Color> _tints{kWhite, Color::FromRgba(0xEBEBEBFF), Color::FromRgba(0xC0C0C0FF),
                                Color::FromRgba(0xC0C0C080)};
    ByWidgetState<Asset<Sprite>> _sprites;

    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace engine
