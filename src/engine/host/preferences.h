#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The service that keeps a few numbers from run to run, as `key=value` lines in the data folder.
class Preferences {
public:
    /// A line that cannot be read is passed over with a warning.
    Preferences();

    std::optional<int> Find(std::string_view key) const;

    /// Writes a change to the disk at once; if that fails, it is logged and lasts for this run.
    /// Throws for a key with a line break.
    void Set(std::string_view key, int value);

private:
    bool ReadLine(std::string_view line);
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, int, std::less<>> _values;
};

}  // namespace engine
