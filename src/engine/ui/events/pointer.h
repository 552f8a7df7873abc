#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace engine {

class PointerRouter;

/// The mouse or one finger: what it is over and what it holds. It sends the pointer events.
class Pointer {
public:
    Pointer(PointerRouter& router, std::int64_t id) : _router(router), _id(id) {}

    /// Also to be called when it has not moved, since what lies under it may have.
    void MoveTo(Vec2 position);
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Scroll(Vec2 notches);

    /// Lets go of everything without a click, and leaves what it is over.
    void Withdraw();

private:
    struct Hold {
        PointerButton button = PointerButton::Left;
        Vec2 origin;
        Ref<Camera> camera;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    PointerEvent MakeEvent() const;
    PointerEvent MakeEvent(const Hold& hold) const;
    void Hover(Ref<SceneObject> hit);
    void Drag(Hold& hold);
    void LetGo(PointerButton button, bool cancelled);

    PointerRouter& _router;
    std::int64_t _id;
    Vec2 _position;
    Ref<SceneObject> _hit;
    Ref<Camera> _camera;
    std::vector<Ref<SceneObject>> _hovered;  ///< What is hit, then its ancestors.
    std::vector<Hold> _holds;
};

/// The object that takes a press on `hit`, or null.
Ref<SceneObject> FindPressTarget(Ref<SceneObject> hit);

}  // namespace engine
