#pragma once

#include <string>
#include <string_view>

namespace game {

std::string RandomGuid();

/// The same for a name in every build. Saves depend on that.
std::string GuidOf(std::string_view name);

}  // namespace game
