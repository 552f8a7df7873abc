#include "engine/assets/asset.h"

#include <mutex>
#include <unordered_set>

#include "engine/object/log.h"
#include "engine/object/types/codecs.h"

namespace engine {

void detail::ReadAssetPath(Reader& reader, const Node& node, std::string_view extension,
                           std::string& path) {
    if (!reader.Read(node, path) || path.empty()) {
        return;
    }
    const ResourceStore& store = Resources();
    if (!ResourceStore::IsInside(path)) {
        reader.Error(node, "the path '{}' leads out of the content", path);
    } else if (store.IsChecking() && !store.Exists(path, extension)) {
        reader.Error(node, "{}", store.DescribeMissing(path, extension));
    }
}

const std::string* detail::InternAssetPath(std::string path) {
    // Never destroyed, so that an asset in a static object can still name its path at exit. A
    // store holds few enough paths for that.
    static auto* const paths = new std::unordered_set<std::string>;
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    return &*paths->insert(std::move(path)).first;
}

void detail::WarnOfMissingAsset(std::string_view path, std::string_view extension) {
    LogWarning("the resource {}{} is missing", path, extension);
}

}  // namespace engine
