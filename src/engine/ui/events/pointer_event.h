#pragma once

// A component hears of pointers by implementing the interfaces below. An event goes to the nearest
// object, at or above the one that was hit, that has an enabled handler for it.

#include "engine/math/vector.h"
#include "engine/object/ref.h"

namespace engine {

class Camera;
class SceneObject;

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    /// The id of the mouse, and of a cursor that stands in for it. A touch has its finger's.
    static constexpr std::int64_t kMouse = -1;

    std::int64_t pointer = kMouse;
    PointerButton button = PointerButton::Left;  ///< A touch counts as the left one.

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

    bool IsTouch() const { return pointer != kMouse; }
    bool IsLeft() const { return button == PointerButton::Left; }

    Vec2 WorldPosition() const;
    Vec2 LocalPosition(const SceneObject& object) const;
};

/// Unlike the other events, these come to the object that is hit and to all of its ancestors.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}

protected:
    ~PointerHoverHandler() = default;
};

/// The release goes to the object that was pressed, wherever the pointer is by then. A click
/// follows it if the pointer is still over that object.
class PointerPressHandler {
public:
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    virtual void OnPointerClick(PointerEvent& /*event*/) {}

protected:
    ~PointerPressHandler() = default;
};

/// A drag begins once a held pointer has moved a little way, and cancels the press of any other
/// object.
class DragHandler {
public:
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}

    /// Whether its drag begins with the first pixel.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

}  // namespace engine
