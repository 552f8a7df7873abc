#pragma once

#include "pack/builder.h"

namespace pack {

/// Builds each table from "Configs/<Class>.csv" and the CSV files in "Configs/<Class>/". A table
/// without a file is built empty, unless there is no table at all.
std::vector<Job> PlanTables(const std::vector<std::string>& files);

/// Checks the running application's store, which must be the one built from `source`: every
/// resource loads (see `CheckStore`), and every row id in a template and every cell that names a
/// row or a resource leads to one. The tables' rows are read from their sources, and given to the
/// templates' ids as the application's `game::TableRows`.
void CheckContent(const std::filesystem::path& source, engine::Problems& problems);

}  // namespace pack
