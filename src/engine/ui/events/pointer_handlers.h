#pragma once

// A component hears of pointers by implementing the interfaces below. An event goes to the nearest
// object, at or above the one that was hit, that has an enabled handler for it.

#include "engine/input/input.h"

namespace engine {

class Camera;
class SceneObject;

struct UiPointerEvent {
    PointerId pointer = kMousePointer;
    MouseButton button = MouseButton::Left;  ///< A touch counts as the left one.

    // In the screen's pixels.
    Vec2 position;
    Vec2 pressPosition;

    Vec2 scroll;  ///< In notches of the wheel; up is positive.

    Ref<SceneObject> hit;  ///< What is under the pointer now.
    Ref<Camera> camera;    ///< That sees what was pressed, or else what is hit.

    /// On a release: no click follows, since the press was taken over by a drag or called off.
    bool cancelled = false;

    /// For handlers to tell those after them on the object that they have acted.
    bool used = false;

    bool IsTouch() const { return pointer != kMousePointer; }
    bool IsLeft() const { return button == MouseButton::Left; }

    Vec2 WorldPosition() const;
    Vec2 LocalPosition(const SceneObject& object) const;
};

/// Unlike the other events, these come to the object that is hit and to all of its ancestors.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(UiPointerEvent& /*event*/) {}
    virtual void OnPointerExit(UiPointerEvent& /*event*/) {}

protected:
    ~PointerHoverHandler() = default;
};

/// The release goes to the object that was pressed, wherever the pointer is by then. A click
/// follows it if the pointer is still over that object.
class PointerPressHandler {
public:
    virtual void OnPointerDown(UiPointerEvent& /*event*/) {}
    virtual void OnPointerUp(UiPointerEvent& /*event*/) {}
    virtual void OnPointerClick(UiPointerEvent& /*event*/) {}

protected:
    ~PointerPressHandler() = default;
};

/// A drag begins once a held pointer has moved a little way, and cancels the press of any other
/// object.
class DragHandler {
public:
    /// The pointer has gone down on it, and may or may not go on to drag.
    virtual void OnGrab(UiPointerEvent& /*event*/) {}
    virtual void OnBeginDrag(UiPointerEvent& /*event*/) {}
    virtual void OnDrag(UiPointerEvent& event) = 0;
    virtual void OnEndDrag(UiPointerEvent& /*event*/) {}

    /// Whether its drag begins with the first pixel.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(UiPointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

}  // namespace engine
