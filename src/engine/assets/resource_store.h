#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/application.h"
#include "engine/object/types/reader.h"

namespace engine {

/// One file of the store, as a resource's `Load` gets it.
struct ResourceFile {
    std::string path;   ///< What it was asked for by: "Props/Lamp".
    std::string bytes;  ///< Free to move from.
    Reader& reader;     ///< Takes its mistakes. A resource that has any is discarded.

    /// Reports a syntax error and gives a null node for it.
    Node ParseYaml() const;
};

/// The game's packed content, by path. A path has no extension: the type asked for adds its own,
/// so "Props/Lamp" can name a template and a sprite. A resource type declares
///
///     static constexpr std::string_view kExtension = ".clip.yaml";
///     static std::shared_ptr<Clip> Load(ResourceFile& file);
///
/// and needs no `Load` if it is a described record in YAML.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);
    ~ResourceStore();

    /// The one shared copy of a resource. Null when there is none; null and logged when the file
    /// is broken, or the path is absolute or holds "..".
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(path, T::kExtension, &LoadAs<T>));
    }

    template <class T>
    bool Exists(std::string_view path) const {
        return Exists(path, T::kExtension);
    }
    bool Exists(std::string_view path, std::string_view extension) const;

    /// The paths of all resources of a type, sorted. "Walk.clip.yaml" is no ".yaml" file here.
    template <class T>
    std::vector<std::string> List() const {
        return List(T::kExtension);
    }
    std::vector<std::string> List(std::string_view extension) const;

    /// For a report: says that there is no such resource, and names the nearest one.
    std::string DescribeMissing(std::string_view path, std::string_view extension) const;

    /// False for a path that is absolute or climbs with "..".
    static bool IsInside(std::string_view path);

    /// A file's bytes, uncached. `file` has its extension.
    std::optional<std::string> ReadFile(std::string_view file) const;

    /// Whether that resource's `Load` is under way, so that asking for it again would be a cycle.
    bool IsLoading(std::string_view path, std::string_view extension) const;

    /// Drops every resource that nothing outside the store holds.
    void UnloadUnused();
    std::size_t LoadedCount() const;

    /// For checking content: mistakes go to `problems` instead of the log, and a path that leads
    /// to no resource counts as one. `problems` must outlive the store's use.
    void CheckInto(Problems& problems) { _checked = &problems; }
    bool IsChecking() const { return _checked != nullptr; }

private:
    using Loader = std::shared_ptr<const void> (*)(ResourceFile&);

    template <class T>
    static std::shared_ptr<const void> LoadAs(ResourceFile& file) {
        if constexpr (requires { T::Load(file); }) {
            return T::Load(file);
        } else {
            auto resource = std::make_shared<T>();
            file.reader.Read(file.ParseYaml(), *resource);
            return resource;
        }
    }

    std::shared_ptr<const void> Load(std::string_view path, std::string_view extension,
                                     Loader loader);
    void Publish(const Problems& problems);

    std::filesystem::path _root;
    /// By file name. A broken file is remembered as null, so that it is reported once.
    std::map<std::string, std::shared_ptr<const void>, std::less<>> _cache;
    std::vector<std::string> _loading;
    Problems* _checked = nullptr;
};

/// The running application's store. The host provides it.
inline ResourceStore& Resources() {
    return Service<ResourceStore>();
}

}  // namespace engine
