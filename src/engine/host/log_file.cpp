/*
 * Sets the last run's log aside, then appends lines up to a byte limit.
 */
#include "engine/host/log_file.h"

namespace engine {

LogFile::LogFile(const std::filesystem::path& file) {
    std::error_code noEarlierRun;
    std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.log"),
                            noEarlierRun);
    // Opening empties the file, so the rename has to come first.
    _stream.open(file);
}

void LogFile::Write(std::string_view line) {
    if (_bytes >= kMostBytes) {
        return;
    }
    _stream << line << '\n';
    _bytes += line.size() + 1;
    // Reached once at most, since later calls return early.
    if (_bytes >= kMostBytes) {
        _stream << "The log is full; the rest is left out.\n";
    }
    _stream.flush();
}

}  // namespace engine
