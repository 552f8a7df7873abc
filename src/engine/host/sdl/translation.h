#pragma once

// SDL's names for controls and points, and ours.

#include <optional>

#include <SDL.h>

#include "engine/input/controls.h"
#include "engine/math/vector.h"

namespace engine::sdl {

Key ToKey(SDL_Scancode scancode);
SDL_Scancode ToScancode(Key key);

std::optional<MouseButton> ToMouseButton(Uint8 button);
Uint8 FromMouseButton(MouseButton button);

std::optional<PadButton> ToPadButton(Uint8 button);
SDL_GameControllerButton FromPadButton(PadButton button);

std::optional<PadAxis> ToPadAxis(Uint8 axis);
SDL_GameControllerAxis FromPadAxis(PadAxis axis);

/// SDL's sticks point down.
constexpr float AxisDirection(PadAxis axis) {
    return axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1.0f : 1.0f;
}

/// SDL gives the mouse in pixels of the window and a finger in fractions of it, from the top left.
Vec2 PixelToScreen(Vec2i pixel);
Vec2i ScreenToPixel(Vec2 position);
Vec2 FractionsToScreen(Vec2 fractions);
Vec2 ScreenToFractions(Vec2 position);

}  // namespace engine::sdl
