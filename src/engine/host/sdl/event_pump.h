#pragma once

#include <optional>

#include <SDL.h>

#include "engine/host/sdl/pads.h"

namespace engine::sdl {

class Window;

/// Turns SDL's events into those of the running application's `Input`, and sends back to the
/// devices what the game wants of them.
class EventPump {
public:
    explicit EventPump(bool virtualPadsOnly) : _pads(virtualPadsOnly) {}

    void BeginRun();
    void Pump();

    /// Rumble, and whether the input method is on.
    void SendFeedback();

    /// Does nothing while the player is in another window.
    void WarpPointer(Window& window, Vec2 position);

private:
    void Translate(const SDL_Event& event);
    void TranslateWindow(const SDL_WindowEvent& event);
    void TranslateMouseButton(const SDL_MouseButtonEvent& event);
    void TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    void TranslatePadButton(const SDL_ControllerButtonEvent& event);
    void TranslatePadAxis(const SDL_ControllerAxisEvent& event);
    void MoveMouse(Vec2i pixel);
    void RemapRestingMouse();

    Pads _pads;
    std::optional<Vec2i> _mousePixel;
    Vec2 _mousePosition;  ///< Where `_mousePixel` lay on the screen when it was last looked at.
};

}  // namespace engine::sdl
