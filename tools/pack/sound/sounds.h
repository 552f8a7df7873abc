#pragma once

#include "pack/builder.h"

namespace pack {

/// Makes a clip of every WAV and Ogg file, and of every public recipe of a ".sox" file.
std::vector<Job> PlanSounds(const std::vector<std::string>& files);

}  // namespace pack
