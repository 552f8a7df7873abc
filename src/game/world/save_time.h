#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The one form in which a world's save time is written and read: local time, as
/// "2031-04-09 21:05:00", whatever the machine's locale.
std::string FormatSaveTime(std::time_t time);

/// Null for anything that is not a real date and time in that form.
std::optional<std::tm> ParseSaveTime(std::string_view text);

}  // namespace game
