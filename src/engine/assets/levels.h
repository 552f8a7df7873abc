#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the templates of levels are.
constexpr std::string_view kLevelFolder = "Levels/";

/// At the end of the frame, replaces every object that is not kept across levels by the template
/// "Levels/<name>". Without such a template it logs an error, changes nothing and returns false.
bool LoadLevel(std::string_view name);

/// The level that was swapped in last; empty before the first.
const std::string& CurrentLevel();

}  // namespace engine
