/*
 * Keeps the open SDL controllers and tells `Input` as they come and go. A pad is known by its SDL
 * instance id, because a device index can shift when another pad leaves. Opening stores the
 * identity it posts, so that `Announce` can post it again, and `Shake` uses the same id to fetch
 * the rumble.
 */
#include "engine/host/sdl/pads.h"

namespace engine::sdl {

namespace {

/// Rumble is renewed in every frame and runs out by itself, so a stalled game does not buzz on.
constexpr Uint32 kRumbleMilliseconds = 500;

Scheme SchemeOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return Scheme::PS;
        default:
            return Scheme::Xbox;
    }
}

// The fraction must lie within 0 and 1, where 1 gives 65535; more would not fit 16 bits.
Uint16 MotorSpeed(float fraction) {
    return static_cast<Uint16>(RoundToInt(fraction * SDL_MAX_UINT16));
}

}  // namespace

void Pads::Open(int deviceIndex, Input& input) {
    const PadId id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second announcement of an open pad must neither add an entry nor post it twice.
    const bool isOpen =
        std::ranges::any_of(_pads, [&](const OpenPad& pad) { return pad.identity.pad == id; });
    if (isOpen || (_virtualOnly && !SDL_JoystickIsVirtual(deviceIndex))) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        LogWarning("cannot use a pad: {}", SDL_GetError());
        return;
    }
    _pads.push_back({{controller, SDL_GameControllerClose}, {id, SchemeOf(controller)}});
    input.Post(_pads.back().identity);
}

void Pads::Close(PadId id, Input& input) {
    std::erase_if(_pads, [&](const OpenPad& pad) { return pad.identity.pad == id; });
    input.Post(PadUnplugged{id});
}

void Pads::Announce(Input& input) const {
    for (const OpenPad& pad : _pads) {
        input.Post(pad.identity);
    }
}

void Pads::Shake(const Input& input) {
    for (OpenPad& pad : _pads) {
        const Rumble rumble = input.RumbleOf(pad.identity.pad);
        // The first frame without rumble still sends zero speeds, which stops the motors at once
        // instead of after the remaining milliseconds.
        const bool wasShaking = std::exchange(pad.isShaking, rumble != Rumble{});
        if (wasShaking || pad.isShaking) {
            SDL_GameControllerRumble(pad.controller.get(), MotorSpeed(rumble.low),
                                     MotorSpeed(rumble.high), kRumbleMilliseconds);
        }
    }
}

}  // namespace engine::sdl
