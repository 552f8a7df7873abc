#pragma once

#include <map>

#include "engine/ui/events/pointer.h"
#include "engine/ui/events/raycaster.h"

namespace engine {

/// The service that, in `Phase::Pointer`, hands what the mouse and the fingers do to the topmost
/// object under them.
class PointerRouter {
public:
    PointerRouter();

    void AddRaycaster(Raycaster& raycaster) { _raycasters.emplace_back(raycaster); }
    void RemoveRaycaster(Raycaster& raycaster) { std::erase(_raycasters, Ref(raycaster)); }

    /// The topmost object at a point of the screen, of the UI or of the world.
    std::optional<PointerHit> HitAt(Vec2 screen) const;

    /// The widget that was pressed last, until something else is. A text field types while it is.
    Ref<SceneObject> Selected() const { return _selected; }
    void SetSelected(Ref<SceneObject> object);
    Signal<> selectionChanged;

    /// Lets a cursor that the game steers stand in for the mouse's position; none ends that.
    void SetCursorPosition(std::optional<Vec2> screen) { _cursorPosition = screen; }

    /// Presses or releases the left button for such a cursor, on the next frame.
    void SetCursorPressed(bool pressed) { _cursorPresses.push_back(pressed); }

private:
    void Step();
    void Route(const PointerEvent& event);
    void UpdateMouse();
    Pointer& PointerOf(PointerId id);

    std::vector<Ref<Raycaster>> _raycasters;
    std::map<PointerId, Pointer> _pointers;
    std::optional<Vec2> _mousePosition;  ///< None until it is used, as on a phone.
    std::optional<Vec2> _cursorPosition;
    std::vector<bool> _cursorPresses;
    Ref<SceneObject> _selected;
};

}  // namespace engine
