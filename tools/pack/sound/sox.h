#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "pack/sound/wave.h"

namespace pack {

/// Runs a chain of sox effects on a sound, or on silence, in an empty folder `scratch`. The same
/// chain always gives the same samples. Its complaints, and clipping, are thrown.
Wave RunSox(const std::optional<Wave>& input, std::span<const std::string> effects,
            const std::filesystem::path& scratch);

}  // namespace pack
