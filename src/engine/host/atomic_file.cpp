/*
 * Replaces a file as a whole, so that its name leads to the old content or the new, not to a part.
 * `WriteFileAtomically` writes and syncs a draft in the same folder, renames it over the file and
 * syncs the folder. The system calls go through the `Disk` service, whose results are negative on
 * failure, with the reason in `errno`. A draft's name carries its writer's process id, by which
 * `RemoveDrafts` finds those left behind.
 */
#include "engine/host/atomic_file.h"

#include <charconv>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include "engine/object/application.h"

namespace engine {
namespace {

// Reads `errno`, so it must come right after the call that failed, before anything else can change
// it.
std::error_code ErrorOf(std::ptrdiff_t result) {
    return result < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
}

std::error_code WriteAll(Disk& disk, int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::ptrdiff_t written = disk.Write(descriptor, bytes);
        // A write may take only part: of 10 bytes it may take 4, and the next round offers the
        // other 6. One that a signal interrupted is tried again.
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return ErrorOf(written);
        }
    }
    return {};
}

/// Opens a file or a folder, writes the bytes if there are any, and waits for the disk.
std::error_code WriteThrough(Disk& disk, const std::filesystem::path& path, int flags,
                             std::string_view bytes = {}) {
    const int descriptor = disk.Open(path, flags);
    if (descriptor < 0) {
        return ErrorOf(descriptor);
    }
    std::error_code error = WriteAll(disk, descriptor, bytes);
    if (!error) {
        error = ErrorOf(disk.Sync(descriptor));
    }
    // The descriptor is closed after a failure too. The first error is the one reported, and an
    // error from closing counts only if there was none before.
    const std::error_code closeError = ErrorOf(disk.Close(descriptor));
    return error ? error : closeError;
}

std::error_code SyncFolder(Disk& disk, const std::filesystem::path& folder) {
    const std::error_code error = WriteThrough(disk, folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder and answer with this error, which is taken as
    // success.
    const bool isUnsupported = error == std::errc::invalid_argument;
    return isUnsupported ? std::error_code() : error;
}

/// Two copies of the game must not write into one draft.
std::filesystem::path DraftOf(const std::filesystem::path& file, pid_t writer) {
    // For `save.dat` and process 412 this gives `save.dat.412.new`.
    return fmt::format("{}.{}.new", file.string(), writer);
}

/// The process that wrote a draft of the file `fileName`, if `draftName` names one.
std::optional<pid_t> WriterOf(std::string_view draftName, std::string_view fileName) {
    constexpr std::string_view kEnd = ".new";
    // The length is tested as well, because name and ending could otherwise overlap: a file called
    // `a.new` both starts and ends as its own draft would, and cutting the ending off the empty
    // rest would be undefined.
    if (draftName.size() < fileName.size() + kEnd.size() || !draftName.starts_with(fileName) ||
        !draftName.ends_with(kEnd)) {
        return std::nullopt;
    }
    std::string_view number = draftName.substr(fileName.size());
    number.remove_suffix(kEnd.size());
    if (!number.starts_with('.')) {
        return std::nullopt;
    }
    number.remove_prefix(1);
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
    // The whole middle part must be a positive number: `412x` stops early and is refused. Zero and
    // negative numbers must not pass, since `kill` takes them for groups of processes.
    if (error != std::errc() || end != number.data() + number.size() || writer <= 0) {
        return std::nullopt;
    }
    return writer;
}

bool IsGone(pid_t process) {
    // Signal 0 sends nothing and only asks whether the process exists. Only `ESRCH` means that it
    // is gone, as a lack of permission also makes the call fail. This process's own id counts as
    // gone, so drafts must not be removed while it is writing one for the same file.
    return process == getpid() || (kill(process, 0) != 0 && errno == ESRCH);
}

}  // namespace

std::vector<std::filesystem::path> RemoveDrafts(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string fileName = file.filename().string();
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    // An error on opening the folder or stepping through it ends the search, and what was removed
    // until then is still returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), fileName);
        if (std::error_code ignored;
            writer && IsGone(*writer) && std::filesystem::remove(entry->path(), ignored)) {
            removed.push_back(entry->path());
        }
    }
    return removed;
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    Disk& disk = Service<Disk>();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // Opening the draft fails in that case too.
    std::filesystem::create_directories(folder, ignored);

    const std::filesystem::path draft = DraftOf(file, getpid());
    // Flags that empty an existing draft let a leftover with the same process id be reused.
    std::error_code error = WriteThrough(disk, draft, O_WRONLY | O_CREAT | O_TRUNC, bytes);
    if (!error) {
        // The draft is synced before this, or a crash could leave the file's name on content that
        // never reached the disk.
        error = ErrorOf(disk.Rename(draft, file));
    }
    if (error) {
        // The file itself is untouched at this point, so only the draft has to go.
        std::filesystem::remove(draft, ignored);
        return error;
    }
    // An error from here comes after the file has been replaced: the new content is in place, but
    // the renaming may not outlast a crash.
    return SyncFolder(disk, folder);
}

int Disk::Open(const std::filesystem::path& path, int flags) {
    constexpr mode_t kReadAndWrite = 0666;
    // The mode matters only when a file is created, and the process's umask narrows it.
    // `O_CLOEXEC` keeps the descriptor from programs that the process starts.
    return open(path.c_str(), flags | O_CLOEXEC, kReadAndWrite);
}

std::ptrdiff_t Disk::Write(int descriptor, std::string_view bytes) {
    return write(descriptor, bytes.data(), bytes.size());
}

int Disk::Sync(int descriptor) {
    return fsync(descriptor);
}

int Disk::Close(int descriptor) {
    return close(descriptor);
}

int Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace engine
