/*
 * Turns files below one root folder into shared, immutable resources. The typed `Load` ends in the
 * untyped one, which tries the cache, reads the bytes, runs the type's loader with a reader that
 * collects mistakes, publishes those and caches the outcome. A loader may ask the store for
 * further resources, so loads nest, and `_loading` lists the files now under way.
 */
#include "engine/assets/resource_store.h"

#include "engine/assets/files.h"
#include "engine/assets/yaml.h"
#include "engine/object/log.h"

namespace engine {
namespace {

std::string FileName(std::string_view path, std::string_view extension) {
    return std::string(path).append(extension);
}

}  // namespace

Node ResourceFile::ParseYaml() const {
    return engine::ParseYaml(bytes, reader);
}

ResourceStore::ResourceStore(std::filesystem::path root) : _root(std::move(root)) {}

ResourceStore::~ResourceStore() = default;

bool ResourceStore::Exists(std::string_view path, std::string_view extension) const {
    // Taking an error code makes a failing query count as "no such file" instead of throwing.
    std::error_code error;
    return IsInside(path) &&
           std::filesystem::is_regular_file(_root / FileName(path, extension), error);
}

std::vector<std::string> ResourceStore::List(std::string_view extension) const {
    std::vector<std::string> paths;
    for (const std::string& file : ListFiles(_root)) {
        if (FullExtension(file) == extension) {
            // With ".yaml", the file "Levels/One.yaml" becomes "Levels/One": 15 characters less 5.
            paths.push_back(file.substr(0, file.size() - extension.size()));
        }
    }
    return paths;
}

std::string ResourceStore::DescribeMissing(std::string_view path,
                                           std::string_view extension) const {
    const std::vector<std::string> paths = List(extension);
    // These views point into `paths`, which has to live until the message is formatted.
    const std::vector<std::string_view> known(paths.begin(), paths.end());
    return fmt::format("there is no resource '{}' ({}){}", path, extension,
                       SuggestName(path, known));
}

bool ResourceStore::IsInside(std::string_view path) {
    const std::filesystem::path steps(path);
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    return !steps.has_root_path() && path.find('\0') == std::string_view::npos &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

std::optional<std::string> ResourceStore::ReadFile(std::string_view file) const {
    if (!IsInside(file)) {
        LogError("the resource path '{}' leads out of the store", file);
        return std::nullopt;
    }
    return ReadWholeFile(_root / file);
}

bool ResourceStore::IsLoading(std::string_view path, std::string_view extension) const {
    return std::ranges::find(_loading, FileName(path, extension)) != _loading.end();
}

// A null entry has a use count of 0, so broken files are forgotten here too, and the next request
// reads and reports them again.
void ResourceStore::UnloadUnused() {
    // Again and again, since one resource may be all that holds another.
    while (std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() <= 1; })) {
    }
}

std::size_t ResourceStore::LoadedCount() const {
    return std::ranges::count_if(_cache, [](const auto& entry) { return bool(entry.second); });
}

std::shared_ptr<const void> ResourceStore::Load(std::string_view path, std::string_view extension,
                                                Loader loader) {
    const std::string file = FileName(path, extension);
    // A hit may be null: the file was broken before and is not parsed again.
    if (const auto cached = _cache.find(file); cached != _cache.end()) {
        return cached->second;
    }
    std::optional<std::string> bytes = ReadFile(file);
    // Nothing is cached for a file that could not be read, so a later request tries the disk
    // again.
    if (!bytes) {
        return nullptr;
    }

    Problems problems;
    Reader reader(file, problems);
    // A file under way has no cache entry yet, so a cycle gets this far. The outer load still
    // writes the entry when it ends.
    if (IsLoading(path, extension)) {
        reader.Report(0, "it needs itself in order to load");
        Publish(problems);
        return nullptr;
    }

    std::shared_ptr<const void> resource;
    _loading.push_back(file);
    try {
        // An exception from the loader becomes a mistake of this file, and control still reaches
        // the `pop_back` that pairs with the push.
        ResourceFile source{std::string(path), std::move(*bytes), reader};
        resource = loader(source);
    } catch (const std::exception& exception) {
        reader.Report(0, exception.what());
    }
    _loading.pop_back();

    Publish(problems);
    return _cache[file] = problems.IsEmpty() ? resource : nullptr;
}

void ResourceStore::Publish(const Problems& problems) {
    if (_checked) {
        _checked->Add(problems);
        return;
    }
    for (const std::string& line : problems.Lines()) {
        LogError("{}", line);
    }
}

}  // namespace engine
