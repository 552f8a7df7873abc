/*
 * Empties SDL's queue once a frame and posts what the engine has a use for to the `Input` of the
 * running application. The mouse is remembered as a window pixel and the screen point that it
 * mapped to, which tells a real movement from a repeated report, a warp or a change of resolution.
 * `BeginRun` comes before a run's first `Pump`; `SendFeedback` carries rumble and text input the
 * other way, after the frame has decided on them.
 */
#include "engine/host/sdl/event_pump.h"

#include "engine/host/sdl/translation.h"
#include "engine/host/sdl/window.h"

namespace engine::sdl {

void EventPump::BeginRun() {
    // What was meant for a run that has quit must not reach this one.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    // With no pixel known, the first motion of the run is posted even if the mouse is where the
    // last run left it.
    _mousePixel.reset();
    _pads.Announce(Devices());
    SendFeedback();
}

void EventPump::Pump() {
    // Comes before the queue is read, so that a real movement in this frame is posted later and
    // has the last word.
    RemapRestingMouse();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Translate(event);
    }
}

void EventPump::SendFeedback() {
    const Input& input = Devices();
    _pads.Shake(input);
    // SDL's own state is compared with the wish, so input is started or stopped only when the two
    // differ.
    if (input.WantsText() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!input.WantsText() && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

// Storing the pixel beforehand makes `MoveMouse` drop SDL's report of the warp, which would
// otherwise be posted as the player's own movement.
void EventPump::WarpPointer(Window& window, Vec2 position) {
    const Vec2i pixel = ScreenToPixel(position);
    if (window.HasFocus() && pixel != _mousePixel) {
        // The system reports the warp as a movement, to where the mouse is then known to be.
        _mousePixel = pixel;
        _mousePosition = PixelToScreen(pixel);
        window.WarpPointer(pixel);
    }
}

void EventPump::Translate(const SDL_Event& event) {
    Input& input = Devices();
    switch (event.type) {
        case SDL_QUIT:
            return Application::Current().Quit();
        case SDL_WINDOWEVENT:
            return TranslateWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return input.Post(
                KeyChanged{ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT:
            return input.Post(TextTyped{event.text.text});
        case SDL_MOUSEMOTION:
            return MoveMouse({event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateMouseButton(event.button);
        case SDL_MOUSEWHEEL:
            return input.Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
            return TranslateFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return TranslateFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return TranslateFinger(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERDEVICEADDED:
            return _pads.Open(event.cdevice.which, input);
        case SDL_CONTROLLERDEVICEREMOVED:
            return _pads.Close(event.cdevice.which, input);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return TranslatePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return TranslatePadAxis(event.caxis);
        default:
            return;
    }
}

void EventPump::TranslateWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Devices().Post(FocusChanged{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
    }
}

void EventPump::TranslateMouseButton(const SDL_MouseButtonEvent& event) {
    if (const std::optional<MouseButton> button = ToMouseButton(event.button)) {
        // A finger may have taken the pointer elsewhere since the mouse last moved.
        _mousePixel.reset();
        // Posts the position ahead of the button, so that the press is taken at the right point.
        MoveMouse({event.x, event.y});
        Devices().Post(MouseButtonChanged{*button, event.state == SDL_PRESSED});
    }
}

void EventPump::TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    Devices().Post(TouchChanged{event.fingerId, phase, FractionsToScreen({event.x, event.y})});
}

void EventPump::TranslatePadButton(const SDL_ControllerButtonEvent& event) {
    if (const std::optional<PadButton> button = ToPadButton(event.button)) {
        Devices().Post(PadButtonChanged{event.which, *button, event.state == SDL_PRESSED});
    }
}

void EventPump::TranslatePadAxis(const SDL_ControllerAxisEvent& event) {
    if (const std::optional<PadAxis> axis = ToPadAxis(event.axis)) {
        // The axis runs from -32768 to 32767. Divided by 32767, the lowest value falls just under
        // -1, and is clamped.
        const float value =
            std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        Devices().Post(PadAxisMoved{event.which, *axis, value * AxisDirection(*axis)});
    }
}

void EventPump::MoveMouse(Vec2i pixel) {
    // An empty `_mousePixel` is unequal to every pixel, so the first call after a reset is sure to
    // post.
    if (std::exchange(_mousePixel, pixel) != pixel) {
        _mousePosition = PixelToScreen(pixel);
        Devices().Post(MouseMoved{_mousePosition});
    }
}

/// A new resolution puts another point of the screen under a mouse that has not moved.
void EventPump::RemapRestingMouse() {
    // The same pixel maps to the same point until the mapping changes, so an exact comparison is
    // enough. With no pixel known there is nothing to remap.
    if (_mousePixel && PixelToScreen(*_mousePixel) != _mousePosition) {
        _mousePosition = PixelToScreen(*_mousePixel);
        // Marked as warped because the player did not touch the mouse.
        Devices().Post(MouseMoved{.position = _mousePosition, .warped = true});
    }
}

}  // namespace engine::sdl
