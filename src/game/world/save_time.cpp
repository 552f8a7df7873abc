/*
 * Writes a save time as text and reads it back strictly. ParseSaveTime calls ReadField for one
 * field after another, with a shared position that moves through the text. It then checks the
 * ranges and the calendar before it fills a tm.
 */
#include "game/world/save_time.h"

#include <algorithm>
#include <charconv>

#include <fmt/chrono.h>

namespace game {
namespace {

/// Reads `digits` decimal digits at `at`, and the separator after them if one is asked for.
std::optional<int> ReadField(std::string_view text, std::size_t& at, int digits, char separator) {
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    const std::string_view field = text.substr(at, digits);
    // Checked first because from_chars would accept a leading minus, and would stop quietly at a
    // later non-digit.
    if (!std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    at += digits;
    if (separator != '\0') {
        if (at >= text.size() || text[at] != separator) {
            return std::nullopt;
        }
        ++at;
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs a month from 1 to 12, as it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string FormatSaveTime(std::time_t time) {
    return fmt::format("{:%F %T}", fmt::localtime(time));
}

std::optional<std::tm> ParseSaveTime(std::string_view text) {
    std::size_t at = 0;
    const auto year = ReadField(text, at, 4, '-');
    // Each field is read only if the one before it was, so a value in second vouches for all six.
    const auto month = year ? ReadField(text, at, 2, '-') : std::nullopt;
    const auto day = month ? ReadField(text, at, 2, ' ') : std::nullopt;
    const auto hour = day ? ReadField(text, at, 2, ':') : std::nullopt;
    const auto minute = hour ? ReadField(text, at, 2, ':') : std::nullopt;
    const auto second = minute ? ReadField(text, at, 2, '\0') : std::nullopt;
    // The month is checked before DaysIn uses it as an index. A 29 February in 2031 is refused,
    // and so is text that goes on after the seconds.
    if (!second || at != text.size() || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysIn(*year, *month) || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    std::tm time{};
    // A tm counts years from 1900 and months from 0: April 2031 becomes 131 and 3.
    time.tm_year = *year - 1900;
    time.tm_mon = *month - 1;
    time.tm_mday = *day;
    time.tm_hour = *hour;
    time.tm_min = *minute;
    time.tm_sec = *second;
    return time;
}

}  // namespace game
