#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

/// What each job made on an earlier run, and of what.
struct JobRecord {
    std::uint64_t fingerprint = 0;  ///< 0 for a job that failed.
    std::vector<std::string> outputs;
};

/// By job name.
using Manifest = std::map<std::string, JobRecord>;

/// Empty for a new store or an unreadable file: everything is then built again.
Manifest ReadManifest(const std::filesystem::path& store);
bool WriteManifest(const std::filesystem::path& store, const Manifest& manifest);

}  // namespace pack
