/*
 * Reads the command line into `Options` in one pass, with the script's name allowed before,
 * between or after the flags. Each mistake ends in `Refuse`, which throws, so a caller gets either
 * complete options or an exception.
 */
#include "playtest/options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/host.h"

namespace playtest {

namespace {

[[noreturn]] void Refuse(std::string_view mistake) {
    throw std::invalid_argument(fmt::format(
        "{}\nusage: sidelight-playtest [--data DIR] [--content DIR] [--phone] [--seed N] SCRIPT",
        mistake));
}

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // `from_chars` stops at the first character that does not fit: "12x" yields 12 but stops at
    // the x, and is refused here. Empty text, "-1" and numbers beyond 64 bits set `error`.
    if (error != std::errc() || stop != end) {
        Refuse(fmt::format("the seed '{}' is not a whole number from 0 up", text));
    }
    return seed;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options{.content = engine::StoreBesideProgram()};
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Advances the loop's own iterator, so a value is not read again as an argument: of
        // `--seed 7 a.lua` the loop itself sees only `--seed` and `a.lua`.
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end()) {
                Refuse(fmt::format("{} needs a value", argument));
            }
            return *next++;
        };
        if (argument == "--data") {
            options.data = value();
        } else if (argument == "--content") {
            options.content = value();
        } else if (argument == "--phone") {
            options.phone = true;
        } else if (argument == "--seed") {
            options.seed = ParseSeed(value());
        } else if (argument.starts_with('-') || !options.script.empty()) {
            // A second script ends here as well as an unknown flag.
            Refuse(fmt::format("unexpected argument '{}'", argument));
        } else {
            options.script = argument;
        }
    }
    if (options.script.empty()) {
        Refuse("no script is named");
    }
    // Waits until the loop is over, because `--content` may replace the default folder.
    if (!std::filesystem::is_directory(options.content)) {
        Refuse(fmt::format("there is no store at {}", options.content.string()));
    }
    return options;
}

}  // namespace playtest
