#pragma once

#include "engine/object/call_list.h"
#include "engine/object/signal.h"
#include "engine/ui/controls/widget.h"

namespace engine {

/// The way in which a value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
void DescribeEnum(Enum<TrackDirection>& type);

/// A number that is set by dragging a handle along the handle's parent.
class TrackWidget : public Widget, public DragHandler {
public:
    static void Describe(Type<TrackWidget>& type);

    float Value() const { return Constrained(_value); }
    /// Clamps it, and tells of a change as a drag does.
    void SetValue(float value);
    void SetValueSilently(float value);

    Signal<float> changed;

protected:
    TrackWidget(TrackDirection direction, float value) : _direction(direction), _value(value) {}

    virtual float Constrained(float value) const = 0;
    virtual float ValueAt(float fraction) const = 0;

    /// How much of the track the handle covers, and so cannot travel.
    virtual float HandleShare() const { return 0.0f; }

    /// Anchors a part between two fractions of the way along its parent.
    void Span(RectTransform& part, float from, float to) const;
    void PlaceHandle(float fraction) const;

private:
    void OnPointerDown(UiPointerEvent& event) override;
    void OnDrag(UiPointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Axis Along() const;
    bool IsReversed() const;

    /// The fraction of its travel at which the handle's middle would be at that point.
    float FractionAt(Vec2 world) const;

    TrackDirection _direction;
    float _value;
    Ref<RectTransform> _handle;
    CallList _onChanged;
    float _grip = 0.0f;  ///< How far from its middle the handle is held, as a fraction.
};

class Slider : public TrackWidget {
public:
    static void Describe(Type<Slider>& type);

    Slider() : TrackWidget(TrackDirection::LeftToRight, 0.0f) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Not below the minimum. The value keeps within the new range.
    void SetMax(float max);

private:
    float Constrained(float value) const override;
    float ValueAt(float fraction) const override { return Lerp(_min, _max, fraction); }
    void Show() override;
    std::string FindMistake() const;

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;  ///< Stretched from the start of its parent to the value.
};

/// Its value runs from 0 to 1. As a rule it stands upright, with 1 at the top.
class Scrollbar : public TrackWidget {
public:
    static void Describe(Type<Scrollbar>& type);

    Scrollbar() : TrackWidget(TrackDirection::BottomToTop, 1.0f) {}

    /// As a fraction of the track.
    void SetHandleSize(float size);

private:
    float Constrained(float value) const override { return Clamp01(value); }
    float ValueAt(float fraction) const override { return fraction; }
    float HandleShare() const override;
    void Show() override;

    float _handleSize = 0.2f;
};

}  // namespace engine
