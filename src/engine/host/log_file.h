#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

/// The log of one run on the disk. That of the run before stays beside it, as "<name>.old.log".
class LogFile {
public:
    /// An error in every frame must not fill the disk.
    static constexpr std::size_t kMostBytes = 16 << 20;

    explicit LogFile(const std::filesystem::path& file);

    bool IsOpen() const { return _stream.is_open(); }

    /// The line is out of the process when this returns, so a crash does not lose it.
    void Write(std::string_view line);

private:
    std::ofstream _stream;
    std::size_t _bytes = 0;
};

}  // namespace engine
