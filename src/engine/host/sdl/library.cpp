#include "engine/host/sdl/library.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)

/// SDL unloads the graphics driver as it ends, and what that keeps in its globals would then look
/// leaked. Keeping it loaded needs no suppression, which could hide a leak of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
#endif

namespace engine::sdl {

namespace {

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseDesktopDriver() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return;
    }
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    const char* drivers = !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

void ChooseHeadlessDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

Library::Library(bool headless) {
    if (headless) {
        ChooseHeadlessDriver();
    } else {
        ChooseDesktopDriver();
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS4_RUMBLE, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS5_RUMBLE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        ThrowError("no display");
    }
    // The game can be played without pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Library::~Library() {
    SDL_Quit();
}

void ThrowError(std::string_view what) {
    std::string line = fmt::format("{}: {}", what, SDL_GetError());
    std::ranges::replace(line, '\n', ' ');
    throw std::runtime_error(line);
}

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

}  // namespace engine::sdl
