#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine::sdl {

/// The pads that are plugged in. SDL reports only on those that are kept open.
class Pads {
public:
    explicit Pads(bool virtualOnly) : _virtualOnly(virtualOnly) {}

    void Open(int deviceIndex, Input& input);
    void Close(PadId id, Input& input);

    /// Tells a new run of the pads that are there already.
    void Announce(Input& input) const;

    void Shake(const Input& input);

private:
    struct OpenPad {
        std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> controller;
        PadPlugged identity;
        bool isShaking = false;
    };

    bool _virtualOnly;
    std::vector<OpenPad> _pads;
};

}  // namespace engine::sdl
