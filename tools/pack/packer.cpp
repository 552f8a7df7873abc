/*
 * Turns the sources into jobs, runs the stale ones on several threads and records the outcome in
 * the manifest. BuildStore drives this: ListSources and PlanJobs make the job list, RunIfStale
 * compares each job with the previous manifest, and the results are merged on the calling thread
 * once the workers are done. Stale outputs are deleted before the new manifest is written, because
 * that step also resets fingerprints. CheckStore is separate and works on the store of the running
 * application.
 */
#include "pack/packer.h"

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "engine/assets/files.h"
#include "engine/assets/levels.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/assets/yaml.h"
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

/// Such as those of editors.
bool IsHidden(const std::string& file) {
    return file.starts_with('.') || file.find("/.") != std::string::npos || file.ends_with('~');
}

// Compares whole path components, so `/src2/a` is not within `/src`, as a text prefix would have
// it. Symbolic links and `..` are not resolved here, so both paths must come in canonical form.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const auto [end, _] = std::ranges::mismatch(outer, inner);
    return end == outer.end();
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
            // An input of a job is not copied as well, whatever its extension; a builder that
            // wants the source in the store writes it itself.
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

// Hashes the version and, for each input, its name and a hash of its bytes. Adding, removing or
// renaming an input thus counts as a change, even when the contents stay the same. An unreadable
// input hashes like an empty one.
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
    // A job is skipped only if its inputs are unchanged and its outputs all still exist, so a file
    // deleted from the store is made again on the next run.
    if (const auto known = previous.find(job.name);
        known != previous.end() && known->second.fingerprint == fingerprint &&
        std::ranges::all_of(known->second.outputs, isThere)) {
        return {known->second};
    }

    JobContext context(source, store);
    try {
        job.run(context);
    } catch (const std::exception& exception) {
        // An exception spoils only this job, and is reported under its first input. Left uncaught
        // in a worker thread, it would end the program.
        context.Problems().Add(job.inputs.empty() ? job.name : job.inputs[0], 0, exception.what());
    }
    const bool succeeded = context.Problems().IsEmpty();
    // Problems are not stored in the manifest, so a failed job gets 0 and runs again next time,
    // reporting them anew. Its outputs are recorded all the same, which keeps them from being
    // deleted as stale.
    return {{succeeded ? fingerprint : 0, context.Outputs()}, context.Problems(), true};
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Declared after the counter, so the threads are destroyed first: their destructors join, and
    // the function returns only when all work is done.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            // Each worker claims the next index by the atomic increment, so no index is worked
            // twice. With 3 items and 2 workers, the last claims are 3 and 4, which end the loops.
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
                // Either job may have written last. At 0 both run again, so that once one of them
                // is gone the other puts its own bytes back.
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

/// A level that holds nothing cannot be entered: the file is blank, or was cut short.
void CheckLevels(engine::Problems& problems) {
    const engine::ResourceStore& store = engine::Resources();
    for (const std::string& path : store.List(engine::Template::kExtension)) {
        if (!path.starts_with(engine::kLevelFolder)) {
            continue;
        }
        const std::string file = path + std::string(engine::Template::kExtension);
        // Syntax mistakes go into a list of their own and are dropped here, since loading the
        // template reports them.
        engine::Problems syntax;
        engine::Reader reader(file, syntax);
        const engine::Node root = engine::ParseYaml(store.ReadFile(file).value_or(""), reader);
        if (syntax.IsEmpty() && (root.IsNull() || (root.IsMap() && root.items.empty()))) {
            problems.Add(file, root.line, "the level is empty");
        }
    }
}

}  // namespace

std::vector<std::string> ListSources(const fs::path& source, engine::Problems& problems) {
    std::error_code error;
    const fs::path root = fs::canonical(source, error);
    std::vector<std::string> files;
    std::map<std::string, fs::path> linksOut;
    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().lexically_relative(source).generic_string();
        std::error_code ignored;
        if (IsHidden(file)) {
            continue;
        }
        if (entry->is_symlink(ignored)) {
            const fs::path target = fs::weakly_canonical(entry->path(), ignored);
            if (!IsWithin(target, root)) {
                linksOut.emplace(file, target);
                continue;
            }
        }
        // Follows links, so a link to a file within the sources is listed like the file itself; a
        // linked folder is not entered.
        if (entry->is_regular_file(ignored)) {
            files.push_back(file);
        }
    }
    for (const auto& [file, target] : linksOut) {
        problems.Add(file, 0, fmt::format("it links to {}, outside the sources", target.string()));
    }
    std::ranges::sort(files);
    return files;
}

PackResult BuildStore(const fs::path& source, const fs::path& store) {
    PackResult result;
    const std::vector<Job> jobs = PlanJobs(ListSources(source, result.problems), result.problems);
    const Manifest previous = ReadManifest(store);

    std::vector<JobResult> results(jobs.size());
    ForEachInParallel(jobs.size(), [&](std::size_t i) {
        // Each call writes only its own element, sized beforehand, and only reads the shared
        // manifest, so no lock is needed.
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
    CheckLevels(problems);
}

}  // namespace pack
