#pragma once

#include <string_view>

#include "engine/host/display.h"

namespace engine {

class TypeRegistry;

/// All that the engine knows of its guest.
struct GameInfo {
    std::string_view title;
    std::string_view fileName;  ///< Of its data folder and its log.
    std::string_view firstLevel;
    void (*registerTypes)(TypeRegistry&) = nullptr;

    /// How it is shown until it says otherwise.
    WindowMode windowMode = WindowMode::Windowed;
    Vec2i resolution{1280, 720};
};

}  // namespace engine
