#pragma once

#include <memory>
#include <string>

#include "engine/assets/resource_store.h"

namespace engine {

namespace detail {
void ReadAssetPath(Reader& reader, const Node& node, std::string_view extension, std::string& path);
void WarnOfMissingAsset(std::string_view path, std::string_view extension);
/// The one copy of a path that every asset made from it shares, for the life of the process.
const std::string* InternAssetPath(std::string path);
}  // namespace detail

/// A field that refers to a resource, such as a sprite or another template. Content writes the
/// resource's path, or `~`. It loads on first use and then keeps the resource in memory.
/// `T` may be declared forward.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::string path)
        : _pending(!path.empty()), _path(detail::InternAssetPath(std::move(path))) {}

    /// For a resource that is loaded already, or made at run time.
    Asset(std::shared_ptr<const T> resource) : _resource(std::move(resource)) {}
    Asset(std::shared_ptr<T> resource) : _resource(std::move(resource)) {}

    /// Empty unless it was made from a path.
    const std::string& Path() const {
        static const std::string kNone;
        return _path ? *_path : kNone;
    }

    /// A `shared_ptr`: null for none, and, after a warning, when the resource is missing.
    decltype(auto) Get() const {
        if constexpr (requires { T::kMayFormCycles; }) {
            // Left to the store to hold, or two that refer to each other could never be unloaded.
            return _pending ? Load() : std::shared_ptr<const T>(_resource);
        } else {
            if (_pending) {
                LoadPending();
            }
            return std::as_const(_resource);
        }
    }

    explicit operator bool() const { return Get() != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        const T* resource = Get().get();
        if (!resource) {
            detail::ThrowNullReference(typeid(T*), false);
        }
        return *resource;
    }

    bool operator==(const Asset& other) const { return Get() == other.Get(); }

private:
    /// Out of line, so that `Get` is small enough to inline where drawing calls it on every frame.
    [[gnu::noinline]] void LoadPending() const {
        _resource = Load();
        _pending = false;
    }

    std::shared_ptr<const T> Load() const {
        std::shared_ptr<const T> resource = Resources().Load<T>(*_path);
        if (!resource) {
            _pending = false;
            detail::WarnOfMissingAsset(*_path, T::kExtension);
        }
        return resource;
    }

    // What every use reads comes first, beside the fields before it; the path is for loading.
    // It is shared, since a crowd's renderers are read on every frame, and their size tells.
    mutable std::shared_ptr<const T> _resource;
    mutable bool _pending = false;
    const std::string* _path = nullptr;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Reader& reader, const Node& node, Asset<T>& asset) {
        std::string path;
        detail::ReadAssetPath(reader, node, T::kExtension, path);
        asset = Asset<T>(std::move(path));
    }
};

}  // namespace engine
