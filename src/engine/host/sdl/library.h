#pragma once

#include <filesystem>
#include <string_view>

namespace engine::sdl {

/// SDL's video and pads, from their start to their end. Throws when there is no display.
class Library {
public:
    explicit Library(bool headless);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

/// Throws a `std::runtime_error` of one line, which ends in SDL's last error.
[[noreturn]] void ThrowError(std::string_view what);

std::filesystem::path ProgramFolder();

}  // namespace engine::sdl
