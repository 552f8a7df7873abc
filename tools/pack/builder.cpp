/*
 * Reads sources and writes outputs for a job, adding each failure to the problems by which the job
 * is judged.
 */
#include "pack/builder.h"

#include "engine/assets/files.h"

namespace pack {

JobContext::JobContext(std::filesystem::path source, std::filesystem::path store)
    : _source(std::move(source)), _store(std::move(store)) {}

std::optional<std::string> JobContext::ReadSource(std::string_view file) {
    std::optional<std::string> bytes = engine::ReadWholeFile(SourcePath(file));
    if (!bytes) {
        _problems.Add(file, 0, "it cannot be read");
    }
    return bytes;
}

void JobContext::WriteOutput(std::string_view file, std::string_view bytes) {
    // Recorded before the write, so an output that fails to be written still counts as made by
    // this job.
    _outputs.emplace_back(file);
    if (!engine::WriteWholeFile(_store / file, bytes)) {
        _problems.Add(file, 0, fmt::format("it cannot be written to {}", _store.string()));
    }
}

}  // namespace pack
