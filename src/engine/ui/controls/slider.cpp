/*
 * Turns a pointer position on a track into a value, and a value into the place of a handle. A
 * press or drag goes through FractionAt and the subclass's ValueAt to SetValue, which stores the
 * constrained value, redraws through Refresh and tells of a change. Slider maps fractions to its
 * own range and stretches a fill, while Scrollbar uses them as they are and has a handle of
 * variable size.
 */
#include "engine/ui/controls/slider.h"

#include "engine/object/describe.h"

namespace engine {

void DescribeEnum(Enum<TrackDirection>& type) {
    type.Sequence({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
}

void TrackWidget::Describe(Type<TrackWidget>& type) {
    type.Base<Widget>()
        .Field("direction", &TrackWidget::_direction, &TrackWidget::Refresh)
        .Field("value", &TrackWidget::_value, &TrackWidget::Refresh)
        .Field("handle", &TrackWidget::_handle)
        .Field("onChanged", &TrackWidget::_onChanged)
        .Method("SetValue", &TrackWidget::SetValue);
}

void TrackWidget::SetValue(float value) {
    const float previous = Value();
    SetValueSilently(value);
    // Compares constrained values: on a whole-number slider at 3, setting 3.2 tells nobody.
    // `Value()` is read again for the signal, as an `_onChanged` call may have altered it.
    if (const float now = Value(); now != previous) {
        _onChanged.Invoke(now);
        changed.Emit(Value());
    }
}

void TrackWidget::SetValueSilently(float value) {
    _value = Constrained(value);
    Refresh();
}

void TrackWidget::Span(RectTransform& part, float from, float to) const {
    const Axis axis = Along();
    Anchors anchors = part.GetAnchors();
    // Reversed, a span from 0.2 to 0.5 is anchored from 0.5 to 0.8. The other axis keeps its
    // anchors.
    anchors.min[axis] = IsReversed() ? 1.0f - to : from;
    anchors.max[axis] = IsReversed() ? 1.0f - from : to;
    part.SetAnchors(anchors);
}

void TrackWidget::PlaceHandle(float fraction) const {
    if (_handle) {
        // With a share of 0.2, a fraction of 0.5 spans 0.4 to 0.6, and 1 spans 0.8 to 1, so the
        // handle stays on the track.
        const float start = fraction * (1.0f - HandleShare());
        Span(*_handle, start, start + HandleShare());
    }
}

void TrackWidget::OnPointerDown(UiPointerEvent& event) {
    Widget::OnPointerDown(event);
    if (!Accepts(event)) {
        return;
    }
    const Vec2 world = event.WorldPosition();
    if (_handle && _handle->ContainsWorldPoint(world)) {
        // Remembers where on the handle it was taken, so that it does not jump. Pressed at 0.53
        // with the value at 0.5, the grip is 0.03, and a pointer at 0.73 gives 0.7. A press beside
        // the handle brings its middle to the pointer instead.
        _grip = FractionAt(world) - InverseLerp(ValueAt(0.0f), ValueAt(1.0f), Value());
    } else {
        _grip = 0.0f;
        OnDrag(event);
    }
}

void TrackWidget::OnDrag(UiPointerEvent& event) {
    // A handle that fills the track has no travel; FractionAt would give 0 and throw the value to
    // the start.
    if (Accepts(event) && HandleShare() < 1.0f) {
        SetValue(ValueAt(FractionAt(event.WorldPosition()) - _grip));
    }
}

Axis TrackWidget::Along() const {
    const bool isLevel =
        _direction == TrackDirection::LeftToRight || _direction == TrackDirection::RightToLeft;
    return isLevel ? kHorizontal : kVertical;
}

bool TrackWidget::IsReversed() const {
    return _direction == TrackDirection::RightToLeft || _direction == TrackDirection::TopToBottom;
}

float TrackWidget::FractionAt(Vec2 world) const {
    const Ref<SceneObject> holder = _handle ? _handle->Owner().Parent() : nullptr;
    const RectTransform& track = holder ? RectTransform::Of(*holder) : GetRectTransform();
    const Axis axis = Along();
    const float travel = track.Size()[axis] * (1.0f - HandleShare());
    if (travel <= 0.0f) {
        return 0.0f;
    }
    const Vec2 offset =
        track.GetTransform().InverseTransformPoint(world) - track.LocalRect().Center();
    // On a track of 100 with a share of 0.2 the travel is 80, so a point 20 past the centre gives
    // 0.5 + 20 / 80 = 0.75. Points near the ends can fall outside 0 to 1.
    return 0.5f + (IsReversed() ? -offset[axis] : offset[axis]) / travel;
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<TrackWidget>()
        .Field("min", &Slider::_min, &Slider::Refresh)
        .Field("max", &Slider::_max, &Slider::Refresh)
        .Field("wholeNumbers", &Slider::_wholeNumbers, &Slider::Refresh)
        .Field("fill", &Slider::_fill)
        .Check(&Slider::FindMistake);
}

void Slider::SetMax(float max) {
    _max = std::max(max, _min);
    // Stores the clamped value. Otherwise an 8 cut to 5 by a lower maximum would return once the
    // maximum rose again.
    SetValueSilently(Value());
    Refresh();
}

float Slider::Constrained(float value) const {
    return Clamp(_wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, _min, _max);
}

void Slider::Show() {
    TrackWidget::Show();
    const float fraction = InverseLerp(_min, _max, Value());
    PlaceHandle(fraction);
    if (_fill) {
        // Anchors that met would not stretch, and the fill would spring to a size of its own.
        constexpr float kSliver = 1e-6f;
        Span(*_fill, 0.0f, std::max(fraction, kSliver));
    }
}

std::string Slider::FindMistake() const {
    return _min > _max ? "a slider's min is above its max" : "";
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<TrackWidget>().Field("handleSize", &Scrollbar::_handleSize, &Scrollbar::Refresh);
}

void Scrollbar::SetHandleSize(float size) {
    _handleSize = size;
    Refresh();
}

float Scrollbar::HandleShare() const {
    constexpr float kSmallest = 0.08f;
    // Clamped on reading: a size of 0.02 still gives a handle of 0.08 that can be grabbed.
    return Clamp(_handleSize, kSmallest, 1.0f);
}

void Scrollbar::Show() {
    TrackWidget::Show();
    PlaceHandle(Value());
}

}  // namespace engine
