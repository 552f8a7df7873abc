#include "pack/packer.h"

#include <atomic>
#include <set>
#include <thread>

#include "engine/assets/files.h"
#include "engine/assets/resource_store.h"
#include "pack/formats.h"
#include "pack/manifest.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

struct JobResult {
    JobRecord record;
    engine::Problems problems;
    bool wasRun = false;
};

/// Leaves out hidden files, such as those of editors.
std::vector<std::string> ListSources(const fs::path& source) {
    std::vector<std::string> files = engine::ListFiles(source);
    std::erase_if(files, [](const std::string& file) {
        return file.starts_with('.') || file.find("/.") != std::string::npos || file.ends_with('~');
    });
    return files;
}

Job CopyJob(const std::string& file) {
    return {.name = file, .inputs = {file}, .run = [file](JobContext& context) {
                if (const auto bytes = context.ReadSource(file)) {
                    context.WriteOutput(file, *bytes);
                }
            }};
}

std::vector<Job> PlanJobs(const std::vector<std::string>& files, engine::Problems& problems) {
    std::vector<Job> jobs;
    std::set<std::string> taken;
    for (const Builder builder : Builders()) {
        for (Job& job : builder(files)) {
            taken.insert(job.inputs.begin(), job.inputs.end());
            jobs.push_back(std::move(job));
        }
    }

    std::vector<std::string_view> extensions;
    std::ranges::transform(Formats(), std::back_inserter(extensions), &Format::extension);
    for (const std::string& file : files) {
        const std::string_view extension = engine::FullExtension(file);
        if (taken.contains(file)) {
            continue;
        }
        if (std::ranges::find(extensions, extension) != extensions.end()) {
            jobs.push_back(CopyJob(file));
        } else {
            problems.Add(file, 0,
                         fmt::format("no kind of content ends in '{}'{}", extension,
                                     engine::SuggestName(extension, extensions)));
        }
    }
    return jobs;
}

std::uint64_t Fingerprint(const Job& job, const fs::path& source) {
    std::string inputs = std::to_string(job.version);
    for (const std::string& file : job.inputs) {
        const std::string bytes = engine::ReadWholeFile(source / file).value_or("");
        inputs += fmt::format("\n{} {}", file, std::hash<std::string>()(bytes));
    }
    return std::hash<std::string>()(inputs);
}

JobResult RunIfStale(const Job& job, const Manifest& previous, const fs::path& source,
                     const fs::path& store) {
    const std::uint64_t fingerprint = Fingerprint(job, source);
    const auto isThere = [&](const std::string& file) {
        std::error_code error;
        return fs::exists(store / file, error);
    };
    if (const auto known = previous.find(job.name);
        known != previous.end() && known->second.fingerprint == fingerprint &&
        std::ranges::all_of(known->second.outputs, isThere)) {
        return {known->second};
    }

    JobContext context(source, store);
    try {
        job.run(context);
    } catch (const std::exception& exception) {
        context.Problems().Add(job.inputs.empty() ? job.name : job.inputs[0], 0, exception.what());
    }
    const bool succeeded = context.Problems().IsEmpty();
    return {{succeeded ? fingerprint : 0, context.Outputs()}, context.Problems(), true};
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

/// Also reports a file that two jobs make.
void DeleteStaleOutputs(const Manifest& previous, Manifest& current, const fs::path& store,
                        engine::Problems& problems) {
    std::map<std::string, std::string> makers;
    for (auto& [name, record] : current) {
        for (const std::string& file : record.outputs) {
            if (const auto [maker, isFirst] = makers.emplace(file, name); !isFirst) {
                problems.Add(name, 0, fmt::format("{} is also made of {}", file, maker->second));
                record.fingerprint = current.at(maker->second).fingerprint = 0;
            }
        }
    }
    for (const auto& [name, record] : previous) {
        for (const std::string& file : record.outputs) {
            if (std::error_code ignored; !makers.contains(file)) {
                fs::remove(store / file, ignored);
            }
        }
    }
}

}  // namespace

PackResult BuildStore(const fs::path& source, const fs::path& store) {
    PackResult result;
    const std::vector<Job> jobs = PlanJobs(ListSources(source), result.problems);
    const Manifest previous = ReadManifest(store);

    std::vector<JobResult> results(jobs.size());
    ForEachInParallel(jobs.size(), [&](std::size_t i) {
        results[i] = RunIfStale(jobs[i], previous, source, store);
    });

    Manifest current;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        current[jobs[i].name] = results[i].record;
        result.problems.Add(results[i].problems);
        ++(results[i].wasRun ? result.jobsRun : result.jobsUpToDate);
    }
    DeleteStaleOutputs(previous, current, store, result.problems);
    if (!WriteManifest(store, current)) {
        result.problems.Add(store.string(), 0, "the store cannot be written");
    }
    return result;
}

void CheckStore(engine::Problems& problems) {
    engine::ResourceStore& store = engine::Resources();
    store.CheckInto(problems);
    for (const Format& format : Formats()) {
        for (const std::string& path : store.List(format.extension)) {
            format.load(path);
        }
    }
}

}  // namespace pack
