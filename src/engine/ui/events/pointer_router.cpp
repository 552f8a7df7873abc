/*
 * Finds the topmost object at a screen point and drives the pointers from the device events of
 * each step. The registered raycasters each offer their own best hit, and the drawing order
 * decides between them. Pointers are made on first use, and dropped when a finger lifts or an
 * event cancels them.
 */
#include "engine/ui/events/pointer_router.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

/// Grows in the order of drawing.
auto DrawingRank(const PointerHit& hit) {
    // Tuples compare from the left, so a hit without a camera beats one with a camera, and later
    // entries only break ties. The z is negated to put the smaller one in front: z 1 ranks as -1,
    // above z 2 as -2.
    return std::tuple(!hit.camera, hit.camera ? hit.camera->Depth() : 0.0f, hit.sortingLayer,
                      hit.sortingOrder, -hit.z, hit.renderer);
}

}  // namespace

bool PointerHit::IsInFrontOf(const PointerHit& other) const {
    return DrawingRank(*this) > DrawingRank(other);
}

PointerRouter::PointerRouter() {
    Devices();
    Application::Current().AddSystem(Phase::Pointer, [this] { Step(); });
}

std::optional<PointerHit> PointerRouter::HitAt(Vec2 screen) const {
    std::optional<PointerHit> topmost;
    if (!Rect{{}, Screen::Size()}.Contains(screen)) {
        return topmost;
    }
    for (const Ref<Raycaster>& raycaster : _raycasters) {
        const std::optional<PointerHit> hit = raycaster ? raycaster->Raycast(screen) : std::nullopt;
        if (hit && (!topmost || hit->IsInFrontOf(*topmost))) {
            topmost = hit;
        }
    }
    return topmost;
}

void PointerRouter::SetSelected(Ref<SceneObject> object) {
    if (std::exchange(_selected, object) != object) {
        selectionChanged.Emit();
    }
}

void PointerRouter::Step() {
    for (const PointerEvent& event : Devices().PointerEvents()) {
        Route(event);
    }
    // Runs without mouse events too, as objects may have moved under a still mouse, and ahead of
    // the queued presses so that they land where the cursor is now.
    UpdateMouse();
    // The queue is emptied first, so a press that a handler adds meanwhile waits for the next
    // step.
    for (const bool pressed : std::exchange(_cursorPresses, {})) {
        if (pressed) {
            PointerOf(kMousePointer).Press(MouseButton::Left);
        } else {
            PointerOf(kMousePointer).Release(MouseButton::Left);
        }
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    Pointer& pointer = PointerOf(event.pointer);
    if (event.IsTouch()) {
        pointer.MoveTo(event.position);
    } else {
        _mousePosition = event.position;
        UpdateMouse();
    }

    if (event.kind == Kind::Pressed) {
        pointer.Press(event.button);
    } else if (event.kind == Kind::Released) {
        pointer.Release(event.button);
    } else if (event.kind == Kind::Scrolled) {
        pointer.Scroll(event.notches);
    }

    const bool isLifted = event.IsTouch() && event.kind == Kind::Released;
    if (isLifted || event.kind == Kind::Cancelled) {
        // Sends the exits and ends any remaining holds while the pointer still exists; `pointer`
        // must not be used after the erase.
        pointer.Withdraw();
        _pointers.erase(event.pointer);
    }
}

void PointerRouter::UpdateMouse() {
    if (const std::optional<Vec2> position = _cursorPosition ? _cursorPosition : _mousePosition) {
        PointerOf(kMousePointer).MoveTo(*position);
    } else {
        PointerOf(kMousePointer).Withdraw();
    }
}

Pointer& PointerRouter::PointerOf(PointerId id) {
    return _pointers.try_emplace(id, *this, id).first->second;
}

}  // namespace engine
