#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/types/problems.h"

namespace pack {

/// What a job works with. File names are relative to the source folder or the store, with "/".
class JobContext {
public:
    JobContext(std::filesystem::path source, std::filesystem::path store);

    std::filesystem::path SourcePath(std::string_view file) const { return _source / file; }

    /// Both report a failure themselves.
    std::optional<std::string> ReadSource(std::string_view file);
    void WriteOutput(std::string_view file, std::string_view bytes);

    engine::Problems& Problems() { return _problems; }
    const std::vector<std::string>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _source;
    std::filesystem::path _store;
    engine::Problems _problems;
    std::vector<std::string> _outputs;
};

/// Turns some source files into files of the store. It is run again only when its inputs have
/// changed, and on any thread: it must not use the application or its services.
struct Job {
    /// Unique among all jobs, and the same from run to run.
    std::string name;
    std::vector<std::string> inputs;
    /// Raise it when the job makes something else of the same inputs.
    int version = 1;
    std::function<void(JobContext&)> run;
};

/// Plans the jobs for the source files that it understands, out of all of them (sorted). A file
/// that no job takes as an input is reported.
using Builder = std::vector<Job> (*)(const std::vector<std::string>& files);

}  // namespace pack
