#pragma once

#include <vector>

#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class PointerRouter;

/// The mouse or one finger: what it is over and what it holds. It sends the pointer events.
class Pointer {
public:
    Pointer(PointerRouter& router, PointerId id) : _router(router), _id(id) {}

    /// Also to be called when it has not moved, since what lies under it may have.
    void MoveTo(Vec2 position);
    void Press(MouseButton button);
    void Release(MouseButton button);
    void Scroll(Vec2 notches);

    /// Lets go of everything without a click, and leaves what it is over.
    void Withdraw();

private:
    struct Hold {
        MouseButton button = MouseButton::Left;
        Vec2 origin;
        Ref<Camera> camera;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    UiPointerEvent MakeEvent() const;
    UiPointerEvent MakeEvent(const Hold& hold) const;
    void Hover(Ref<SceneObject> hit);
    void Drag(Hold& hold);
    void LetGo(MouseButton button, bool cancelled);

    PointerRouter& _router;
    PointerId _id;
    Vec2 _position;
    Ref<SceneObject> _hit;
    Ref<Camera> _camera;
    std::vector<Ref<SceneObject>> _hovered;  ///< What is hit, then its ancestors.
    std::vector<Hold> _holds;
};

/// The object that takes a press on `hit`, or null.
Ref<SceneObject> FindPressTarget(Ref<SceneObject> hit);

}  // namespace engine
