#pragma once

#include <string>

#include "engine/assets/resource_store.h"

namespace engine {

/// A mono or stereo recording. It stays in its file's encoding, and is decoded as it plays.
struct SoundClip {
    static constexpr std::string_view kExtension = ".sound";
    static std::shared_ptr<SoundClip> Load(ResourceFile& file);

    std::string bytes;
    double seconds = 0.0;
};

}  // namespace engine
