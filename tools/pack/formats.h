#pragma once

#include <string_view>
#include <vector>

#include "pack/builder.h"

namespace pack {

/// A type of resource. Every file of it is loaded once, which reports its mistakes.
struct Format {
    std::string_view extension;
    void (*load)(std::string_view path);
};

std::vector<Format> Formats();

/// The converters. A source that none of them takes is copied if it is of a `Format`.
std::vector<Builder> Builders();

}  // namespace pack
