/*
 * Turns the moves and buttons of one pointer into events for the objects under it. A move asks the
 * router for the topmost hit and stores it, and a press, scroll or release then acts on that
 * stored hit, so MoveTo has to come first. A press makes a hold that remembers its targets, and
 * the drag and release go to those, whatever is hit by then.
 */
#include "engine/ui/events/pointer.h"

#include "engine/render/screen.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/ui_component.h"

namespace engine {

namespace {

/// How far a held pointer moves before it drags, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.01f;

// Starts with the object itself and climbs to the nearest ancestor with an enabled handler; null
// when there is none.
template <class Handler>
Ref<SceneObject> FindTarget(Ref<SceneObject> object) {
    while (object && !FindEnabled<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*handle)(UiPointerEvent&), UiPointerEvent event) {
    if (!target) {
        return;
    }
    // The handlers share this call's copy of the event, so a `used` set by one is seen by the
    // next.
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsActiveAndEnabled()) {
            Guarded(component.Get(), [&] { (*handler.*handle)(event); });
        }
    }
}

}  // namespace

Ref<SceneObject> FindPressTarget(Ref<SceneObject> hit) {
    return FindTarget<PointerPressHandler>(hit);
}

void Pointer::MoveTo(Vec2 position) {
    const bool moved = std::exchange(_position, position) != position;
    const PointerHit hit = _router.HitAt(position).value_or(PointerHit{});
    _camera = hit.camera;
    Hover(hit.object);
    if (moved) {
        for (Hold& hold : _holds) {
            Drag(hold);
        }
    }
}

void Pointer::Press(MouseButton button) {
    // Pressing a button that is already held ends the old hold as cancelled, so a button has at
    // most one hold.
    LetGo(button, true);
    const Hold hold{button, _position, _camera, FindPressTarget(_hit),
                    FindTarget<DragHandler>(_hit)};
    _holds.push_back(hold);
    // Cleared before OnPointerDown goes out, so that a handler can select its own object there and
    // keep the selection.
    if (_router.Selected() != hold.pressed) {
        _router.SetSelected(nullptr);
    }
    Send(hold.pressed, &PointerPressHandler::OnPointerDown, MakeEvent(hold));
    Send(hold.dragged, &DragHandler::OnGrab, MakeEvent(hold));
}

void Pointer::Release(MouseButton button) {
    LetGo(button, false);
}

void Pointer::Scroll(Vec2 notches) {
    UiPointerEvent event = MakeEvent();
    event.scroll = notches;
    Send(FindTarget<ScrollHandler>(_hit), &ScrollHandler::OnScroll, event);
}

void Pointer::Withdraw() {
    while (!_holds.empty()) {
        LetGo(_holds.back().button, true);
    }
    Hover(nullptr);
}

UiPointerEvent Pointer::MakeEvent() const {
    return {.pointer = _id, .position = _position, .hit = _hit, .camera = _camera};
}

UiPointerEvent Pointer::MakeEvent(const Hold& hold) const {
    UiPointerEvent event = MakeEvent();
    event.button = hold.button;
    event.pressPosition = hold.origin;
    // A held pointer keeps the camera of its press, so its world positions stay comparable when it
    // passes over something that another camera sees.
    event.camera = hold.camera;
    return event;
}

void Pointer::Hover(Ref<SceneObject> hit) {
    _hit = hit;
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> it = hit; it; it = it->Parent()) {
        chain.push_back(it);
    }
    const auto sendToOthers = [this](const auto& objects, const auto& except, auto handle) {
        for (const Ref<SceneObject>& object : objects) {
            if (std::ranges::find(except, object) == except.end()) {
                Send(object, handle, MakeEvent());
            }
        }
    };
    // Objects in both chains hear nothing: moving between two buttons of one panel sends an exit
    // and an enter to the buttons, and neither to the panel.
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, chain);
    sendToOthers(before, chain, &PointerHoverHandler::OnPointerExit);
    sendToOthers(chain, before, &PointerHoverHandler::OnPointerEnter);
}

void Pointer::Drag(Hold& hold) {
    if (!hold.isDragging) {
        const auto* handler = hold.dragged ? FindEnabled<DragHandler>(*hold.dragged) : nullptr;
        // On a screen 1080 pixels high, the pointer has to get 10.8 pixels away from where it was
        // pressed.
        const bool isFar = Distance(hold.origin, _position) >= kDragThreshold * Screen::Size().y;
        if (!handler || !(isFar || handler->DragsAtOnce())) {
            return;
        }
        hold.isDragging = true;
        if (hold.pressed != hold.dragged) {
            UiPointerEvent event = MakeEvent(hold);
            event.cancelled = true;
            // Clearing `pressed` here keeps LetGo from sending a second release or a click once
            // the drag ends.
            Send(std::exchange(hold.pressed, nullptr), &PointerPressHandler::OnPointerUp, event);
        }
        Send(hold.dragged, &DragHandler::OnBeginDrag, MakeEvent(hold));
    }
    Send(hold.dragged, &DragHandler::OnDrag, MakeEvent(hold));
}

void Pointer::LetGo(MouseButton button, bool cancelled) {
    const auto found = std::ranges::find(_holds, button, &Hold::button);
    if (found == _holds.end()) {
        return;
    }
    // A copy: the hold leaves the list before its event goes out.
    const Hold hold = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    _holds.erase(found);

    UiPointerEvent event = MakeEvent(hold);
    event.cancelled = cancelled;
    // Decided before OnPointerUp, whose handlers may change the hierarchy. It is also true when
    // both are null, and Send then does nothing.
    const bool isClick = !cancelled && FindPressTarget(_hit) == hold.pressed;
    Send(hold.pressed, &PointerPressHandler::OnPointerUp, event);
    if (isClick) {
        Send(hold.pressed, &PointerPressHandler::OnPointerClick, event);
    }
    if (hold.isDragging) {
        Send(hold.dragged, &DragHandler::OnEndDrag, event);
    }
}

}  // namespace engine
