#pragma once

#include "pack/builder.h"

namespace pack {

/// Builds each table from "Configs/<Class>.csv" and the CSV files in "Configs/<Class>/". A table
/// without a file is built empty, unless there is no table at all.
std::vector<Job> PlanTables(const std::vector<std::string>& files);

/// Reports the cells that name a row or a resource that is not there. The running application's
/// store must be the one built from `source`.
void CheckTableLinks(const std::filesystem::path& source, engine::Problems& problems);

}  // namespace pack
