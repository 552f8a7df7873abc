/*
 * Keeps the state of a control worked by the pointer and paints it on a graphic. Pointer events
 * set the hovered and pressed flags, setters change the fields, and both lead to Show, which asks
 * Pick for the value that fits the state. Setters go through Refresh, which draws nothing until
 * the component is awake.
 */
#include "engine/ui/controls/control.h"

#include "engine/object/describe.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {

void DescribeEnum(Enum<ControlLook>& type) {
    type.Sequence({"None", "Tint", "Sprite"});
}

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_interactable, &Control::Refresh)
        .Field("look", &Control::_look, &Control::Refresh)
        .Field("target", &Control::_target)
        .Field("tints", &Control::_tints, &Control::Refresh)
        .Field("sprites", &Control::_sprites, &Control::Refresh)
        .Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    Refresh();
}

void Control::SetLook(ControlLook look) {
    _look = look;
    Refresh();
}

template <class T>
const T& Control::Pick(const ByControlState<T>& values) const {
    // Disabled outranks pressed, and pressed outranks hovered: a control held down under the
    // pointer has both flags set and shows `pressed`.
    if (!_interactable) {
        return values.disabled;
    }
    if (_pressed) {
        return values.pressed;
    }
    return _hovered ? values.hovered : values.normal;
}

void Control::Show() {
    const Ref<Graphic> target = _target ? _target : Owner().GetComponent<Graphic>();
    if (!target) {
        return;
    }
    target->SetTint(_look == ControlLook::Tint ? Pick(_tints) : kWhite);
    if (const Ref<UiImage> image = target.As<UiImage>()) {
        image->SetOverrideSprite(_look == ControlLook::Sprite ? Pick(_sprites) : nullptr);
    }
}

void Control::Refresh() {
    if (IsAwake()) {
        Show();
    }
}

void Control::OnDisable() {
    _hovered = _pressed = false;
    // Qualified, so that no override runs while it is being disabled. The flags are cleared first,
    // or it would keep its pressed look.
    Control::Show();
    if (auto& router = Service<PointerRouter>(); router.Selected() == Ref(Owner())) {
        router.SetSelected(nullptr);
    }
}

void Control::OnPointerEnter(PointerEvent& /*event*/) {
    _hovered = true;
    Show();
}

void Control::OnPointerExit(PointerEvent& /*event*/) {
    _hovered = false;
    Show();
}

void Control::OnPointerDown(PointerEvent& event) {
    if (Accepts(event)) {
        _pressed = true;
        Service<PointerRouter>().SetSelected(Owner());
        Show();
    }
}

void Control::OnPointerUp(PointerEvent& event) {
    // Does not ask `Accepts`, or a control made non-interactable while held would stay pressed.
    if (event.IsLeft()) {
        _pressed = false;
        Show();
    }
}

}  // namespace engine
