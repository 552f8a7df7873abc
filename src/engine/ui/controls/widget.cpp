/*
 * Holds what toggles, sliders and text fields build on: hover and press flags, an interactable
 * switch, and a tint or sprite that shows them on a graphic. Pointer events and setters end in the
 * virtual Show, so a subclass that overrides it redraws its own parts at the same moments.
 * TextField and TrackWidget call the press handler here before they do their own part.
 */
#include "engine/ui/controls/widget.h"

#include "engine/object/describe.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {

void DescribeEnum(Enum<WidgetLook>& type) {
    type.Sequence({"None", "Tint", "Sprite"});
}

void Widget::Describe(Type<Widget>& type) {
    type.Field("interactable", &Widget::_interactable, &Widget::Refresh)
        .Field("look", &Widget::_look, &Widget::Refresh)
        .Field("target", &Widget::_target)
        .Field("tints", &Widget::_tints, &Widget::Refresh)
        .Field("sprites", &Widget::_sprites, &Widget::Refresh)
        .Method("SetInteractable", &Widget::SetInteractable);
}

void Widget::SetInteractable(bool interactable) {
    _interactable = interactable;
    Refresh();
}

void Widget::SetLook(WidgetLook look) {
    _look = look;
    Refresh();
}

template <class T>
const T& Widget::Pick(const ByWidgetState<T>& values) const {
    if (!_interactable) {
        return values.disabled;
    }
    if (_pressed) {
        return values.pressed;
    }
    return _hovered ? values.hovered : values.normal;
}

void Widget::Show() {
    const Ref<Graphic> target = _target ? _target : Owner().GetComponent<Graphic>();
    if (!target) {
        return;
    }
    // Tint and sprite are both written, the one not in use to its neutral value, so that a change
    // of look leaves nothing behind.
    target->SetTint(_look == WidgetLook::Tint ? Pick(_tints) : kWhite);
    if (const Ref<UiImage> image = target.As<UiImage>()) {
        image->SetOverrideSprite(_look == WidgetLook::Sprite ? Pick(_sprites) : nullptr);
    }
}

void Widget::Refresh() {
    if (IsAwake()) {
        Show();
    }
}

void Widget::OnDisable() {
    _hovered = _pressed = false;
    Widget::Show();
    // Gives up the selection only if it is its own; another object's stays.
    if (auto& router = Service<PointerRouter>(); router.Selected() == Ref(Owner())) {
        router.SetSelected(nullptr);
    }
}

void Widget::OnPointerEnter(UiPointerEvent& /*event*/) {
    _hovered = true;
    Show();
}

void Widget::OnPointerExit(UiPointerEvent& /*event*/) {
    _hovered = false;
    Show();
}

void Widget::OnPointerDown(UiPointerEvent& event) {
    if (Accepts(event)) {
        _pressed = true;
        Service<PointerRouter>().SetSelected(Owner());
        Show();
    }
}

void Widget::OnPointerUp(UiPointerEvent& event) {
    // Any left release ends the press, even if the widget has become non-interactable since.
    if (event.IsLeft()) {
        _pressed = false;
        Show();
    }
}

}  // namespace engine
