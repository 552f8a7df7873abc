#pragma once

#include "pack/builder.h"

namespace pack {

/// Checks every dialogue's script and copies it, and writes the table that gives each of their
/// lines a key.
std::vector<Job> PlanDialogues(const std::vector<std::string>& files);

}  // namespace pack
