/*
 * Wraps file access so that a failed read or write comes back as a result, while a temporary
 * folder that cannot be made throws.
 */
#include "engine/assets/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // Getting fewer bytes than the size also fails the stream, so a file that has shrunk meanwhile
    // yields nothing, whereas an empty one yields an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;  // Opening the file fails in that case too.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a failure at that late point still shows in `good`.
    stream.close();
    return stream.good();
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored)) {
            files.push_back(entry->path().lexically_relative(folder).generic_string());
        }
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::string_view FullExtension(std::string_view file) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, the start. Dots in folder
    // names are passed over: "a.b/c" has no extension.
    const std::size_t dot = file.find('.', file.rfind('/') + 1);
    return dot == std::string_view::npos ? "" : file.substr(dot);
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the chosen name over the X's, in place.
    std::string name = std::filesystem::temp_directory_path() / "sidelight-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
