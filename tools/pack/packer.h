#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/types/problems.h"

namespace pack {

struct PackResult {
    engine::Problems problems;
    int jobsRun = 0;
    int jobsUpToDate = 0;
};

/// The source files below a folder, relative to it and sorted, but for hidden ones. A link that
/// leads out of the folder is a mistake, and left out, so that nothing outside is packed.
std::vector<std::string> ListSources(const std::filesystem::path& source,
                                     engine::Problems& problems);

/// Brings a store up to date with its sources: runs the jobs whose inputs have changed and deletes
/// what earlier runs made of sources that are gone.
PackResult BuildStore(const std::filesystem::path& source, const std::filesystem::path& store);

/// Loads every resource of the running application's store, whose types must be registered.
void CheckStore(engine::Problems& problems);

}  // namespace pack
