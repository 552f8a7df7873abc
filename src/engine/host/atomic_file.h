#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Replaces a file so that a crash, a power cut or a full disk leaves either the old one or the
/// new one, whole. Makes the missing folders. No error means that the new one is on the disk.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file,
                                                  std::string_view bytes);

/// Removes the drafts that writes of that file left when their process died in the middle. The
/// draft of a process that still runs may be in use, and stays. Gives those that it removed.
std::vector<std::filesystem::path> RemoveDrafts(const std::filesystem::path& file);

/// The system calls that `WriteFileAtomically` makes: each returns -1 and sets `errno` when it
/// fails. It is a service, so that a test can provide one that breaks.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int Open(const std::filesystem::path& path, int flags);
    virtual std::ptrdiff_t Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
