#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Nothing if it is no regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Makes the missing folders and overwrites the file in place. Returns whether all was written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files below a folder, relative to it and sorted. Empty if it cannot be read.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Everything from the first dot of the file's own name: ".clip.yaml".
std::string_view FullExtension(std::string_view file);

/// A new, empty folder in the system's temporary one. It is deleted with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
