#pragma once

#include "engine/object/call_list.h"
#include "engine/object/signal.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Scrollbar;

/// Moves a content rectangle behind a viewport, by dragging, the wheel or its bars, and keeps it
/// from leaving a gap. Code may also move or resize the content itself.
class ScrollView : public UiComponent, public DragHandler, public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }

    Ref<Scrollbar> VerticalBar() const { return _verticalBar; }
    void SetVerticalBar(Ref<Scrollbar> bar);

    /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    /// Content that fits is at the top left.
    Vec2 Position() const;
    void SetPosition(Axis axis, float position);
    float VerticalPosition() const { return Position().y; }
    void SetVerticalPosition(float position) { SetPosition(kVertical, position); }

    /// With the new position, once in each frame in which it has changed.
    Signal<Vec2> scrolled;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGrab(UiPointerEvent& /*event*/) override { _velocity = {}; }
    void OnBeginDrag(UiPointerEvent& event) override;
    void OnDrag(UiPointerEvent& event) override;
    void OnEndDrag(UiPointerEvent& event) override;
    void OnScroll(UiPointerEvent& event) override;

    const RectTransform& Viewport() const { return _viewport ? *_viewport : GetRectTransform(); }
    Ref<Scrollbar> Bar(Axis axis) const {
        return axis == kVertical ? _verticalBar : _horizontalBar;
    }
    bool Scrolls(Axis axis) const { return axis == kVertical ? _vertical : _horizontal; }

    // These measure in the viewport's space.
    Rect ContentBounds() const;
    Vec2 Overflow() const;
    void MoveContent(Vec2 offset);

    void ListenToBars();
    void Settle();
    void Coast();
    void ShowOnBar(Axis axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;  ///< None for its own rectangle.
    bool _horizontal = false;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalBar;
    Ref<Scrollbar> _verticalBar;
    bool _hideIdleBars = false;
    float _wheelStep = 80.0f;
    CallList _onScrolled;

    std::optional<Vec2> _grip;  ///< Where the pointer was, while it drags.
    Vec2 _dragged;              ///< How far it has in this frame.
    Vec2 _velocity;
    std::optional<Vec2> _reported;
    bool _isSettingBar = false;
};

}  // namespace engine
