/*
 * Collects device events as they are posted and applies them together once a frame. `RunFrame`
 * takes the queue, clears what lasted only one frame, then sends each event to its `Apply` and
 * emits `changed`, so that actions see the states one after another and not just the last. The
 * `Apply` overloads share the scheme, the pointer events and the order of `_pads`, whose last
 * element is the current pad.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using Kind = PointerEvent::Kind;

/// A worn stick wanders this far by itself, which must not take the scheme from the keyboard.
constexpr float kDrift = 0.3f;

/// A pad reports a stick's two axes one after the other; an action should see one movement.
bool IsSameMovement(const DeviceEvent& event, const DeviceEvent& next) {
    const auto* first = std::get_if<PadAxisMoved>(&event);
    const auto* second = std::get_if<PadAxisMoved>(&next);
    // Only x followed directly by y counts. Triggers, or y followed by x, get a `changed` for each
    // event.
    return first && second && first->pad == second->pad &&
           ((first->axis == PadAxis::LeftX && second->axis == PadAxis::LeftY) ||
            (first->axis == PadAxis::RightX && second->axis == PadAxis::RightY));
}

}  // namespace

Input::Input() {
    // The system captures `this`, so the object must stay where it is for as long as the system
    // can run.
    Application::Current().AddSystem(Phase::Input, [this] { RunFrame(); });
}

void Input::Post(DeviceEvent event) {
    _posted.push_back(std::move(event));
}

bool Input::AnyWentDown() const {
    const auto isPress = [](const PointerEvent& event) { return event.kind == Kind::Pressed; };
    // The mouse buttons need no check of their own, because each press also adds a `Pressed`
    // pointer event.
    return _keys.AnyWentDown() || std::ranges::any_of(_pointerEvents, isPress) ||
           std::ranges::any_of(_pads, [](const Pad& pad) { return pad.buttons.AnyWentDown(); });
}

ScopeExit Input::BeginTextEntry() {
    ++*_textEntries;
    // The guard shares ownership of the counter, so it can outlive this object. Counting lets
    // several text entries overlap.
    return ScopeExit([entries = _textEntries] { --*entries; });
}

bool Input::PadButtonWentDown(PadButton button) const {
    return std::ranges::any_of(_pads, [&](const Pad& pad) { return pad.buttons.WentDown(button); });
}

void Input::SetRumble(Rumble rumble) {
    // Without a pad the request is dropped, so it does not start up a pad that is plugged in
    // later.
    if (CurrentPad()) {
        _rumble = {Clamp01(rumble.low), Clamp01(rumble.high)};
    }
}

Rumble Input::RumbleOf(PadId pad) const {
    const bool isCurrent = CurrentPad() && CurrentPad()->id == pad;
    // The rumble belongs to whichever pad is current, so it moves along when the player picks up
    // another one.
    return isCurrent && !_rumblePaused && Application::Current().IsFocused() ? _rumble : Rumble{};
}

void Input::RunFrame() {
    // What a listener posts belongs to the next frame.
    const std::vector<DeviceEvent> events = std::exchange(_posted, {});
    ForgetLastFrame();
    // Motion and wheel are back at 0 by now, so actions bound to them can end even in a frame
    // without events.
    changed.Emit();
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::visit([this](const auto& event) { Apply(event); }, events[i]);
        if (i + 1 == events.size() || !IsSameMovement(events[i], events[i + 1])) {
            changed.Emit();
        }
    }
}

void Input::ForgetLastFrame() {
    _keys.BeginFrame();
    _keystrokes.clear();
    _mouseButtons.BeginFrame();
    _mouseMotion = {};
    _wheel = {};
    _pointerEvents.clear();
    for (Pad& pad : _pads) {
        pad.buttons.BeginFrame();
    }
}

void Input::Apply(const KeyChanged& event) {
    // A repeating key is no change, yet it still adds a keystroke below; only a real press takes
    // the scheme. Since the state is set first, pressing Shift itself already reports `shift`.
    const bool isChange = _keys.Set(event.key, event.down);
    if (!event.down) {
        return;
    }
    _keystrokes.push_back({
        .key = event.key,
        .shift = _keys.IsHeld(Key::LeftShift) || _keys.IsHeld(Key::RightShift),
        .control = _keys.IsHeld(Key::LeftControl) || _keys.IsHeld(Key::RightControl),
    });
    if (isChange) {
        UseScheme(Scheme::Pc);
    }
}

void Input::Apply(const TextTyped& event) {
    if (WantsText()) {
        _keystrokes.push_back({.text = event.text});
    }
}

void Input::Apply(const MouseMoved& event) {
    // `std::exchange` stores the new position and yields the old one: from (10, 10) to (13, 14)
    // the motion is (3, 4).
    const Vec2 motion = event.position - std::exchange(_mousePosition, event.position);
    if (motion == Vec2()) {
        return;
    }
    _pointerEvents.push_back({.kind = Kind::Moved, .position = _mousePosition});
    if (!event.warped) {
        _mouseMotion += motion;
        UseScheme(Scheme::Pc);
    }
}

void Input::Apply(const MouseButtonChanged& event) {
    if (!_mouseButtons.Set(event.button, event.down)) {
        return;
    }
    _pointerEvents.push_back({.kind = event.down ? Kind::Pressed : Kind::Released,
                              .position = _mousePosition,
                              .button = event.button});
    if (event.down) {
        UseScheme(Scheme::Pc);
    }
}

void Input::Apply(const WheelTurned& event) {
    _wheel += event.notches;
    _pointerEvents.push_back(
        {.kind = Kind::Scrolled, .position = _mousePosition, .notches = event.notches});
    UseScheme(Scheme::Pc);
}

void Input::Apply(const TouchChanged& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    // Moves and ends of an unknown finger are ignored, such as one that was cancelled when the
    // focus was lost.
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) {
            BeginTouch(event.finger, event.position);
        }
        return;
    }
    touch->position = event.position;
    if (touch->pointer == _touchAsMouse) {
        _mouseMotion += event.position - std::exchange(_mousePosition, event.position);
    }
    if (event.phase == TouchPhase::Ended) {
        EndTouch(*touch, Kind::Released);
    } else {
        _pointerEvents.push_back({Kind::Moved, touch->pointer, event.position});
    }
}

void Input::BeginTouch(FingerId finger, Vec2 position) {
    const PointerId pointer = ++_lastPointer;
    // The left button is tried only for a lone finger. If the mouse already holds it, `Set`
    // returns false and the finger remains a plain touch. The jump to the finger is not counted as
    // motion.
    if (_touches.empty() && _mouseButtons.Set(MouseButton::Left, true)) {
        _touchAsMouse = pointer;
        _mousePosition = position;
    }
    _touches.push_back({pointer, finger, position});
    _pointerEvents.push_back({Kind::Pressed, pointer, position});
    UseScheme(Scheme::Pc);
}

// `touch` is a copy because callers pass an element of `_touches`, which is erased before its
// position is used.
void Input::EndTouch(Touch touch, PointerEvent::Kind how) {
    if (touch.pointer == _touchAsMouse) {
        _touchAsMouse.reset();
        _mouseButtons.Set(MouseButton::Left, false);
    }
    std::erase_if(_touches, [&](const Touch& it) { return it.pointer == touch.pointer; });
    _pointerEvents.push_back({how, touch.pointer, touch.position});
}

void Input::Apply(const PadPlugged& event) {
    if (FindPad(event.pad)) {
        return;
    }
    // It does not take the place of a pad that the player is using.
    const auto place = _scheme == Scheme::Pc ? _pads.end() : _pads.begin();
    _pads.insert(place, Pad{.id = event.pad, .scheme = event.scheme});
    padPlugged.Emit(event.pad);
}

void Input::Apply(const PadUnplugged& event) {
    // This has to be asked before the pad is erased, as another one may then be last.
    const bool wasCurrent = CurrentPad() && CurrentPad()->id == event.pad;
    if (std::erase_if(_pads, [&](const Pad& pad) { return pad.id == event.pad; }) == 0) {
        return;
    }
    if (wasCurrent) {
        _rumble = {};
        // Its actions end while the scheme is still the one that they started in.
        changed.Emit();
        UseScheme(Scheme::Pc);
    }
    padUnplugged.Emit(event.pad);
}

void Input::Apply(const PadButtonChanged& event) {
    Pad* pad = FindPad(event.pad);
    // `Set` comes before the test of `down` so that releases are recorded too, though they do not
    // make the pad current.
    if (pad && pad->buttons.Set(event.button, event.down) && event.down) {
        UsePad(event.pad);
    }
}

void Input::Apply(const PadAxisMoved& event) {
    if (Pad* pad = FindPad(event.pad)) {
        const float before = std::exchange(pad->axes[static_cast<int>(event.axis)], event.value);
        // Only a push that grows past the drift counts: 0.5 to 0.6 does, 0.6 to 0.5 and 0 to 0.2
        // do not.
        if (std::abs(event.value) > std::max(kDrift, std::abs(before))) {
            UsePad(event.pad);
        }
    }
}

void Input::Apply(const FocusChanged& event) {
    if (!event.focused) {
        ReleaseEverything();
    }
    Application::Current().SetFocused(event.focused);
}

void Input::ReleaseEverything() {
    _keys.ReleaseAll();
    // Touches end before the mouse buttons, so a left button held by a finger is not cancelled a
    // second time as the mouse's.
    while (!_touches.empty()) {
        EndTouch(_touches.front(), Kind::Cancelled);
    }
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (_mouseButtons.Set(button, false)) {
            _pointerEvents.push_back({Kind::Cancelled, kMousePointer, _mousePosition, button});
        }
    }
    for (Pad& pad : _pads) {
        pad.buttons.ReleaseAll();
        pad.axes = {};
    }
}

Pad* Input::FindPad(PadId id) {
    const auto pad = std::ranges::find(_pads, id, &Pad::id);
    return pad == _pads.end() ? nullptr : &*pad;
}

void Input::UsePad(PadId id) {
    const auto pad = std::ranges::find(_pads, id, &Pad::id);
    // Using A in [A, B, C] gives [B, C, A]. The id must be in the list, which both callers check,
    // and pointers from `FindPad` may name another pad afterwards.
    std::rotate(pad, pad + 1, _pads.end());
    UseScheme(_pads.back().scheme);
}

void Input::UseScheme(Scheme scheme) {
    // The new scheme is stored before the signal, so listeners that ask `CurrentScheme` already
    // get it.
    if (std::exchange(_scheme, scheme) != scheme) {
        schemeChanged.Emit(scheme);
    }
}

}  // namespace engine
