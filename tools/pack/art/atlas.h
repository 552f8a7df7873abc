#pragma once

#include "pack/builder.h"

namespace pack {

/// Makes a sprite of every SVG and PNG, packing those of one folder into shared textures.
std::vector<Job> PlanAtlases(const std::vector<std::string>& files);

}  // namespace pack
