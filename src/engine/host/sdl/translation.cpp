/*
 * Translates both ways between SDL's codes for controls and the engine's enumerations, and between
 * points of the window and of the screen. One table for each kind of control serves both
 * directions: an engine value is the index of its SDL code, and the way back searches for the
 * code. Points pass through a flip of the y axis and through `Screen`, with the window's size
 * fetched from the `Display` service on each call, so that service must be there first.
 */
#include "engine/host/sdl/translation.h"

#include <algorithm>
#include <array>

#include "engine/host/display.h"
#include "engine/object/application.h"
#include "engine/render/screen.h"

namespace engine::sdl {

namespace {

// Each table is in the order of our enumeration.

// clang-format off
constexpr std::array kScancodes = {
    SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D,
    SDL_SCANCODE_E, SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J,
    SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_M, SDL_SCANCODE_N, SDL_SCANCODE_O, SDL_SCANCODE_P,
    SDL_SCANCODE_Q, SDL_SCANCODE_R, SDL_SCANCODE_S, SDL_SCANCODE_T, SDL_SCANCODE_U, SDL_SCANCODE_V,
    SDL_SCANCODE_W, SDL_SCANCODE_X, SDL_SCANCODE_Y, SDL_SCANCODE_Z, SDL_SCANCODE_0, SDL_SCANCODE_1,
    SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4, SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7,
    SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3,
    SDL_SCANCODE_F4, SDL_SCANCODE_F5, SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8,
    SDL_SCANCODE_F9, SDL_SCANCODE_F10, SDL_SCANCODE_F11, SDL_SCANCODE_F12, SDL_SCANCODE_KP_0,
    SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5,
    SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9,
    SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_RETURN,
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, SDL_SCANCODE_SPACE,
    SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_HOME,
    SDL_SCANCODE_END, SDL_SCANCODE_PAGEUP, SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_INSERT,
    SDL_SCANCODE_DELETE, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_LEFTBRACKET,
    SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_SEMICOLON,
    SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_GRAVE, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD,
    SDL_SCANCODE_SLASH, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL,
    SDL_SCANCODE_RCTRL, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT, SDL_SCANCODE_PAUSE,
};
// clang-format on
static_assert(kScancodes.size() == kKeyCount);

// The order is not SDL's own, which numbers left 1, middle 2 and right 3. SDL's 3 is therefore
// found at index 1.
constexpr std::array kMouseButtons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
static_assert(kMouseButtons.size() == kMouseButtonCount);

constexpr std::array kPadButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// This catches a missing or surplus entry, but not two that have changed places.
static_assert(kPadButtons.size() == kPadButtonCount);

constexpr std::array kPadAxes = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};
static_assert(kPadAxes.size() == kPadAxisCount);

// The index of the match becomes the engine's value. A code that is not in the table, such as that
// of a mouse's extra side button, gives nothing.
template <class Ours, class Table>
std::optional<Ours> Lookup(const Table& table, int code) {
    const auto entry = std::ranges::find_if(table, [&](int known) { return known == code; });
    if (entry == table.end()) {
        return std::nullopt;
    }
    return static_cast<Ours>(entry - table.begin());
}

Vec2i WindowSize() {
    return Service<Display>().WindowSize();
}

/// Between counting from the window's top and from its bottom, either way.
Vec2 Flipped(Vec2 point) {
    // Flipping twice gives the point back: in a window 600 high, 0.5 becomes 599.5 and then 0.5
    // again.
    return {point.x, static_cast<float>(WindowSize().y) - point.y};
}

}  // namespace

// A scancode without an entry comes out as `Key::Other`, and so does one whose entry is
// `Key::None`, so callers never receive `Key::None`.
Key ToKey(SDL_Scancode scancode) {
    const Key key = Lookup<Key>(kScancodes, scancode).value_or(Key::None);
    return key == Key::None ? Key::Other : key;
}

// The key is an unchecked index, so it must be one that has an entry in the table.
SDL_Scancode ToScancode(Key key) {
    return kScancodes[static_cast<int>(key)];
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    return Lookup<MouseButton>(kMouseButtons, button);
}

Uint8 FromMouseButton(MouseButton button) {
    return kMouseButtons[static_cast<int>(button)];
}

std::optional<PadButton> ToPadButton(Uint8 button) {
    return Lookup<PadButton>(kPadButtons, button);
}

SDL_GameControllerButton FromPadButton(PadButton button) {
    return kPadButtons[static_cast<int>(button)];
}

std::optional<PadAxis> ToPadAxis(Uint8 axis) {
    return Lookup<PadAxis>(kPadAxes, axis);
}

SDL_GameControllerAxis FromPadAxis(PadAxis axis) {
    return kPadAxes[static_cast<int>(axis)];
}

// Half a pixel is added to aim at the pixel's centre. In a window 600 high, row 0 flips to 599.5,
// inside the top row; without the half it would land on 600, the window's very edge.
Vec2 PixelToScreen(Vec2i pixel) {
    return Screen::FromWindow(Flipped(Vec2(pixel) + 0.5f), WindowSize());
}

// Rounding down gives the pixel that contains the point: 599.5 flips to 0.5 and lands in row 0.
// Nothing is clamped, so a position outside the window gives a pixel outside it.
Vec2i ScreenToPixel(Vec2 position) {
    const Vec2 point = Flipped(Screen::ToWindow(position, WindowSize()));
    return {FloorToInt(point.x), FloorToInt(point.y)};
}

// The fractions become pixels before the flip, which counts in pixels. In a window of 800 by 600,
// (0.25, 0.25) becomes (200, 150) and then (200, 450). No half pixel is added, since a fraction
// already names an exact point.
Vec2 FractionsToScreen(Vec2 fractions) {
    return Screen::FromWindow(Flipped(fractions * Vec2(WindowSize())), WindowSize());
}

// The same steps backwards: (200, 450) flips to (200, 150), and dividing by 800 by 600 gives
// (0.25, 0.25). The window must not be empty, or the division has no finite result.
Vec2 ScreenToFractions(Vec2 position) {
    return Flipped(Screen::ToWindow(position, WindowSize())) / Vec2(WindowSize());
}

}  // namespace engine::sdl
