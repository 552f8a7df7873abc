#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "game/data/records/byte_reader.h"
#include "game/data/records/save_hooks.h"

namespace game {

/// Shared like a record, and may be null.
using ByteArray = std::shared_ptr<std::string>;

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;
};

namespace saved {

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
concept Object = std::derived_from<T, ICustomSave>;

template <class T>
concept SharedObject = Object<typename T::element_type>;

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

/// A vector, a set or the like.
template <class T>
concept List = !Dictionary<T> && !std::convertible_to<T, std::string_view> &&
               requires(T list, typename T::value_type item) { list.insert(list.end(), item); };

template <class Value>
class OrderedMap;

}  // namespace saved

/// The record in which all saved state is kept: one map from keys to values for each plain kind,
/// in the order in which the keys were first set. Anything else is a nested record.
///
/// `SetValue` and `GetValue` take the plain kinds, enumerations, vectors, rectangles, objects
/// with `ICustomSave` (by value or `shared_ptr`), and lists, sets and dictionaries of all these.
/// A getter gives its fallback when the key is absent.
class CommonData {
public:
    /// No record of a file lies deeper than this.
    static constexpr int kMaxDepth = 128;

    static CommonDataPtr Create() { return std::make_shared<CommonData>(); }

    CommonData();
    ~CommonData();

    void SetValue(std::string_view key, int value);
    void SetValue(std::string_view key, std::int64_t value);
    void SetValue(std::string_view key, float value);
    void SetValue(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, ByteArray value);
    /// An absent record stores nothing and leaves an earlier one in place.
    void SetValue(std::string_view key, CommonDataPtr value);
    /// A template, so that no text or other pointer converts to it.
    void SetValue(std::string_view key, std::same_as<bool> auto value) { SetBool(key, value); }

    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    ByteArray GetBytes(std::string_view key, ByteArray fallback = nullptr) const;
    CommonDataPtr GetObject(std::string_view key, CommonDataPtr fallback = nullptr) const;

    void SetValue(std::string_view key, engine::Vec2 value);
    void SetValue(std::string_view key, engine::Vec3 value);
    /// A quaternion is stored like this too.
    void SetValue(std::string_view key, engine::Vec4 value);
    void SetValue(std::string_view key, engine::Vec2i value);
    void SetValue(std::string_view key, glm::ivec3 value);
    void SetValue(std::string_view key, const engine::Rect& value);
    void SetValue(std::string_view key, const RectInt& value);

    engine::Vec2 GetVector2(std::string_view key, engine::Vec2 fallback = {}) const;
    engine::Vec3 GetVector3(std::string_view key, engine::Vec3 fallback = {}) const;
    engine::Vec4 GetVector4(std::string_view key, engine::Vec4 fallback = {}) const;
    engine::Vec2i GetVector2Int(std::string_view key, engine::Vec2i fallback = {}) const;
    glm::ivec3 GetVector3Int(std::string_view key, glm::ivec3 fallback = {}) const;
    engine::Rect GetRect(std::string_view key, const engine::Rect& fallback = {}) const;
    RectInt GetRectInt(std::string_view key, const RectInt& fallback = {}) const;

    void SetValue(std::string_view key, saved::Enum auto value) {
        SetValue(key, static_cast<int>(value));
    }

    /// An absent key gives the value 0; `GetValue` takes a fallback.
    template <saved::Enum E>
    E GetEnum(std::string_view key) const {
        return static_cast<E>(GetInt(key));
    }

    void SetValue(std::string_view key, ICustomSave& object) { SetCustomData(key, &object); }
    void SetValue(std::string_view key, const saved::SharedObject auto& object) {
        SetCustomData(key, object.get());
    }

    /// No object stores an empty record.
    void SetCustomData(std::string_view key, ICustomSave* object);

    /// Loads into the given object, or else into a new one, and returns that.
    template <saved::Object T>
    std::shared_ptr<T> GetCustomData(std::string_view key, std::shared_ptr<T> target = {}) const {
        target = target ? target : std::make_shared<T>();
        Load(GetObject(key), *target);
        return target;
    }

    template <class List>
        requires saved::List<std::remove_cvref_t<List>>
    void SetValue(std::string_view key, List&& list) {
        SetItems(key, kCountKey, list);
    }

    template <class Dictionary>
        requires saved::Dictionary<std::remove_cvref_t<Dictionary>>
    void SetValue(std::string_view key, Dictionary&& dictionary);

    /// An array differs from a list only in storing "Length" in place of "Count".
    void SetArray(std::string_view key, auto&& items) { SetItems(key, kLengthKey, items); }

    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> fallback = {}) const {
        const CommonDataPtr array = CollectionUnder(key);
        return array ? array->Items<std::vector<T>>(key, kLengthKey) : std::move(fallback);
    }

    /// The getter for the fallback's type. A missing item of a collection reads as zero, null or a
    /// fresh object. An absurd count, a dictionary's repeated key, or a collection or an item that
    /// is stored as another kind of value, is a `ReadFailure`.
    ///
    /// A float that is not finite, or a vector or rectangle with such a component, is refused: it
    /// is logged with its key, and the fallback is given in its place.
    template <class T>
    T GetValue(std::string_view key, T fallback = {}) const;
    std::string GetValue(std::string_view key, const char* fallback) const {
        return GetString(key, fallback);
    }

    /// A new record of the object, with its callbacks.
    static CommonDataPtr Save(ICustomSave& object);
    static void Load(CommonDataPtr data, ICustomSave& object);

    /// For an object that may or may not have `ICustomSave`. Without, these give and do nothing.
    template <class T>
        requires(!saved::Object<T> && std::is_polymorphic_v<T>)
    static CommonDataPtr Save(T& object) {
        auto* saved = dynamic_cast<ICustomSave*>(&object);
        return saved ? Save(*saved) : nullptr;
    }
    template <class T>
        requires(!saved::Object<T> && std::is_polymorphic_v<T>)
    static void Load(const CommonDataPtr& data, T& object) {
        if (auto* saved = dynamic_cast<ICustomSave*>(&object)) {
            Load(data, *saved);
        }
    }

    /// A deep copy. Where a record holds itself, that entry is left out with a warning.
    CommonDataPtr CopyData() const;

    /// A dump for the log, without the byte arrays.
    std::string ToString() const;

    /// Appends the binary form. Throws for a record too deep to be read back, as one that holds
    /// itself is.
    void WriteStreamData(std::string& stream) const { Write(stream, 0); }
    /// After a `ReadFailure` the record is of no use.
    void ReadStreamData(ByteReader& stream) { Read(stream, 0); }

private:
    /// Null while absent, which the binary form tells from empty.
    template <class Value>
    using Map = std::unique_ptr<saved::OrderedMap<Value>>;
    using Path = std::vector<const CommonData*>;

    using ComponentKeys = std::array<std::string_view, 4>;

    static constexpr std::string_view kCountKey = "Count";
    static constexpr std::string_view kLengthKey = "Length";
    static std::string EntryKey(int entry);
    static std::string EntryValue(int entry);

    void SetBool(std::string_view key, bool value);
    /// Absent if the key holds no record, or one with a component that is not finite.
    template <class Vector>
    std::optional<Vector> GetComponents(std::string_view key, const ComponentKeys& names) const;

    void SetItems(std::string_view key, std::string_view countKey, auto& items);
    /// The record of the collection under the key, which may be absent but not another value.
    CommonDataPtr CollectionUnder(std::string_view key) const;
    // `key` is that of this record, for the failures.
    template <saved::List List>
    List Items(std::string_view key, std::string_view countKey) const;
    template <saved::Dictionary Dictionary>
    Dictionary Entries(std::string_view key) const;
    int CheckedCount(std::string_view key, std::string_view countKey) const;
    /// The map that holds a value of type `T`.
    enum class Kind { Int, Bool, Float, String, Long, Object, Bytes };
    template <class T>
    static constexpr Kind KindOf();
    /// Fails if an item is stored as another kind of value than `T` would be.
    template <class T>
    void RequireKind(std::string_view key, std::string_view item) const;
    bool HoldsOtherThan(std::string_view key, Kind kind) const;
    void RequireString(std::string_view key) const;
    [[noreturn]] static void FailRepeatedKey(std::string_view key, int entry);
    [[noreturn]] static void FailKind(std::string_view key, std::string_view item);

    CommonDataPtr CopyData(Path& path) const;
    std::string GetStr(int depth, std::string_view title, Path& path) const;
    /// Visits each map with its bit of the flags word, in the order of the binary form.
    static void ForEachMap(auto& record, const auto& visit);
    void Write(std::string& stream, int depth) const;
    void Read(ByteReader& stream, int depth);

    Map<int> _intValue;
    Map<bool> _boolValue;
    Map<float> _floatValue;
    Map<std::string> _stringValue;
    Map<std::int64_t> _longValue;
    Map<CommonDataPtr> _objectValue;
    Map<ByteArray> _byteDatas;
};

template <class Dictionary>
    requires saved::Dictionary<std::remove_cvref_t<Dictionary>>
void CommonData::SetValue(std::string_view key, Dictionary&& dictionary) {
    const CommonDataPtr record = Create();
    record->SetValue(kCountKey, static_cast<int>(dictionary.size()));
    for (int entry = 0; auto& [name, value] : dictionary) {
        record->SetValue(EntryKey(entry), name);
        record->SetValue(EntryValue(entry++), value);
    }
    SetValue(key, record);
}

template <class T>
T CommonData::GetValue(std::string_view key, T fallback) const {
    if constexpr (std::same_as<T, int> || saved::Enum<T>) {
        return static_cast<T>(GetInt(key, static_cast<int>(fallback)));
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return GetLong(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return GetFloat(key, fallback);
    } else if constexpr (std::same_as<T, bool>) {
        return GetBool(key, fallback);
    } else if constexpr (std::same_as<T, std::string>) {
        return GetString(key, fallback);
    } else if constexpr (std::same_as<T, ByteArray>) {
        return GetBytes(key, fallback);
    } else if constexpr (std::same_as<T, CommonDataPtr>) {
        return GetObject(key, fallback);
    } else if constexpr (std::same_as<T, engine::Vec2>) {
        return GetVector2(key, fallback);
    } else if constexpr (std::same_as<T, engine::Vec3>) {
        return GetVector3(key, fallback);
    } else if constexpr (std::same_as<T, engine::Vec4>) {
        return GetVector4(key, fallback);
    } else if constexpr (std::same_as<T, engine::Vec2i>) {
        return GetVector2Int(key, fallback);
    } else if constexpr (std::same_as<T, glm::ivec3>) {
        return GetVector3Int(key, fallback);
    } else if constexpr (std::same_as<T, engine::Rect>) {
        return GetRect(key, fallback);
    } else if constexpr (std::same_as<T, RectInt>) {
        return GetRectInt(key, fallback);
    } else if constexpr (saved::Object<T>) {
        Load(GetObject(key), fallback);
        return fallback;
    } else if constexpr (saved::SharedObject<T>) {
        return GetCustomData(key, fallback);
    } else if constexpr (saved::Dictionary<T>) {
        const CommonDataPtr dictionary = CollectionUnder(key);
        return dictionary ? dictionary->Entries<T>(key) : std::move(fallback);
    } else {
        static_assert(saved::List<T>, "a record cannot hold this type");
        const CommonDataPtr list = CollectionUnder(key);
        return list ? list->Items<T>(key, kCountKey) : std::move(fallback);
    }
}

void CommonData::SetItems(std::string_view key, std::string_view countKey, auto& items) {
    const CommonDataPtr record = Create();
    record->SetValue(countKey, static_cast<int>(std::size(items)));
    for (int index = 0; auto&& item : items) {
        record->SetValue(std::to_string(index++), item);
    }
    SetValue(key, record);
}

template <saved::List List>
List CommonData::Items(std::string_view key, std::string_view countKey) const {
    using Item = typename List::value_type;
    List list;
    for (int index = 0, count = CheckedCount(key, countKey); index < count; ++index) {
        const std::string item = std::to_string(index);
        RequireKind<Item>(key, item);
        list.insert(list.end(), GetValue<Item>(item));
    }
    return list;
}

template <saved::Dictionary Dictionary>
Dictionary CommonData::Entries(std::string_view key) const {
    using Key = typename Dictionary::key_type;
    using Value = typename Dictionary::mapped_type;
    Dictionary dictionary;
    for (int entry = 0, count = CheckedCount(key, kCountKey); entry < count; ++entry) {
        if constexpr (std::same_as<Key, std::string>) {
            RequireString(EntryKey(entry));
        }
        RequireKind<Key>(key, EntryKey(entry));
        RequireKind<Value>(key, EntryValue(entry));
        Key name = GetValue<Key>(EntryKey(entry));
        if (!dictionary.emplace(std::move(name), GetValue<Value>(EntryValue(entry))).second) {
            FailRepeatedKey(key, entry);
        }
    }
    return dictionary;
}

template <class T>
constexpr CommonData::Kind CommonData::KindOf() {
    if constexpr (std::same_as<T, int> || saved::Enum<T>) {
        return Kind::Int;
    } else if constexpr (std::same_as<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::same_as<T, float>) {
        return Kind::Float;
    } else if constexpr (std::same_as<T, std::string>) {
        return Kind::String;
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return Kind::Long;
    } else if constexpr (std::same_as<T, ByteArray>) {
        return Kind::Bytes;
    } else {
        return Kind::Object;
    }
}

template <class T>
void CommonData::RequireKind(std::string_view key, std::string_view item) const {
    if (HoldsOtherThan(item, KindOf<T>())) {
        FailKind(key, item);
    }
}

}  // namespace game
