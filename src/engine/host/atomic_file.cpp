#include "engine/host/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/files.h"

namespace engine {

namespace {

bool FlushToDisk(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Two copies of the game must not write into one draft.
    const std::filesystem::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    std::error_code error;
    if (WriteWholeFile(draft, bytes) && FlushToDisk(draft)) {
        std::filesystem::rename(draft, file, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace engine
