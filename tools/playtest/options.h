#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct Options {
    std::filesystem::path script;
    std::filesystem::path data;  ///< Empty for a temporary folder.
    std::filesystem::path content;
    bool phone = false;
    std::uint64_t seed = 0;
};

/// Throws `std::invalid_argument`, with the mistake and the usage.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
