#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Graphic;
class Sprite;

/// How a control shows that it is hovered, pressed or not interactable.
enum class ControlLook { None, Tint, Sprite };
void DescribeEnum(Enum<ControlLook>& type);

/// A value for each state of a control.
template <class T>
struct ByControlState {
    static void Describe(Type<ByControlState>& type) {
        type.Field("normal", &ByControlState::normal)
            .Field("hovered", &ByControlState::hovered)
            .Field("pressed", &ByControlState::pressed)
            .Field("disabled", &ByControlState::disabled);
    }

    T normal;
    T hovered;
    T pressed;
    T disabled;
};

/// What buttons, toggles, sliders and text fields share: they are worked with the left button or a
/// finger, and show their state on a graphic.
class Control : public UiComponent, public PointerHoverHandler, public PointerPressHandler {
public:
    static void Describe(Type<Control>& type);

    /// One that is not still stops the pointer, but does nothing with it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void SetLook(ControlLook look);

protected:
    bool Accepts(const PointerEvent& event) const { return _interactable && event.IsLeft(); }

    /// Brings what it shows in line with its fields. An override must call it.
    virtual void Show();

    /// Calls `Show`, once it is awake. A template's references may not be whole before that.
    void Refresh();

    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    template <class T>
    const T& Pick(const ByControlState<T>& values) const;

    bool _interactable = true;
    ControlLook _look = ControlLook::Tint;
    Ref<Graphic> _target;  ///< None for the one on its own object.
    ByControlState<Color> _tints{kWhite, Color::FromRgba(0xEBEBEBFF), Color::FromRgba(0xC0C0C0FF),
                                 Color::FromRgba(0xC0C0C080)};
    ByControlState<Asset<Sprite>> _sprites;

    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace engine
