/*
 * Keeps saved values under string keys, in a separate map for each kind of value. Vectors and
 * rectangles become nested records of named components, and custom objects write themselves into a
 * record through Save and read it back through Load. Single values that are missing give the
 * caller's fallback, while the checks for collections throw a ReadFailure. Nested records are held
 * by pointer and may form a cycle, so copying and printing carry the path of records they are
 * inside.
 */
#include "game/data/records/common_data.h"

#include "game/core/log.h"
#include "game/data/records/ordered_map.h"
#include "game/data/records/read_warnings.h"

namespace game {
namespace {

template <class Value>
using MapPtr = std::unique_ptr<saved::OrderedMap<Value>>;

// Maps are created at the first write, so a record pays just for the kinds it uses. Readers must
// accept a null map.
template <class Value>
saved::OrderedMap<Value>& MakePresent(MapPtr<Value>& map) {
    if (!map) {
        map = std::make_unique<saved::OrderedMap<Value>>();
    }
    return *map;
}

template <class Value>
const Value* Find(const MapPtr<Value>& map, std::string_view key) {
    return map ? map->Find(key) : nullptr;
}

// The stored value is copied out. For byte arrays and nested records that copies the pointer, so
// the caller shares the content with this record.
template <class Value>
Value Get(const MapPtr<Value>& map, std::string_view key, Value fallback) {
    const Value* value = Find(map, key);
    return value ? *value : std::move(fallback);
}

// A null map gives an empty span, which lets callers loop without a check of their own.
template <class Value>
std::span<const typename saved::OrderedMap<Value>::Entry> EntriesOf(const MapPtr<Value>& map) {
    if (!map) {
        return {};
    }
    return map->Entries();
}

template <class Value>
void CopyEntries(const MapPtr<Value>& from, MapPtr<Value>& to) {
    for (const auto& [key, value] : EntriesOf(from)) {
        MakePresent(to).Set(key, value);
    }
}

template <class Value>
std::string DumpEntries(const MapPtr<Value>& map, std::string_view indent) {
    std::string lines;
    for (const auto& [key, value] : EntriesOf(map)) {
        lines += fmt::format("{}{}:{}\n", indent, key, value);
    }
    return lines;
}

std::string GetTab(int depth) {
    return std::string(depth, '\t');
}

// These names are part of the saved form. A vector uses as many as it has components, so a Vec2
// takes x and y.
constexpr std::array<std::string_view, 4> kVectorKeys{"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> kRectKeys{"x", "y", "width", "height"};

// The component type selects the SetValue overload: floats land in the float map and ints in the
// int map, where GetComponents looks for them again.
template <class Vector>
CommonDataPtr RecordOf(Vector vector, const std::array<std::string_view, 4>& keys = kVectorKeys) {
    const CommonDataPtr record = CommonData::Create();
    for (int i = 0; i < Vector::length(); ++i) {
        record->SetValue(keys[i], vector[i]);
    }
    return record;
}

std::string TextOf(auto vector) {
    std::string text = "(";
    for (int i = 0; i < decltype(vector)::length(); ++i) {
        text += fmt::format("{}{}", i == 0 ? "" : ", ", vector[i]);
    }
    return text + ")";
}

void RefuseValue(std::string_view key, std::string_view value) {
    ReadWarnings::Log(fmt::format("存档数值无效,改用默认值:{} = {}", key, value));
}

}  // namespace

CommonData::CommonData() = default;

CommonData::~CommonData() = default;

// The kind is part of the address. A value set as int is not found by GetLong, and setting a key
// as another kind leaves the earlier entry in its own map.
void CommonData::SetValue(std::string_view key, int value) {
    MakePresent(_intValue).Set(std::string(key), value);
}

void CommonData::SetValue(std::string_view key, std::int64_t value) {
    MakePresent(_longValue).Set(std::string(key), value);
}

void CommonData::SetValue(std::string_view key, float value) {
    MakePresent(_floatValue).Set(std::string(key), value);
}

// It has its own name because a string literal converts to bool in preference to string_view, so a
// bool overload of SetValue would capture literals.
void CommonData::SetBool(std::string_view key, bool value) {
    MakePresent(_boolValue).Set(std::string(key), value);
}

void CommonData::SetValue(std::string_view key, std::string_view value) {
    MakePresent(_stringValue).Set(std::string(key), std::string(value));
}

void CommonData::SetValue(std::string_view key, ByteArray value) {
    MakePresent(_byteDatas).Set(std::string(key), std::move(value));
}

// A null record is ignored, so an earlier record under the key stays. CopyData and GetStr rely on
// this when they dereference nested records.
void CommonData::SetValue(std::string_view key, CommonDataPtr value) {
    if (value) {
        MakePresent(_objectValue).Set(std::string(key), std::move(value));
    }
}

int CommonData::GetInt(std::string_view key, int fallback) const {
    return Get(_intValue, key, fallback);
}

std::int64_t CommonData::GetLong(std::string_view key, std::int64_t fallback) const {
    return Get(_longValue, key, fallback);
}

// A NaN or infinite value is logged and replaced by the fallback; a missing key gives the fallback
// silently.
float CommonData::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find(_floatValue, key);
    if (value && !std::isfinite(*value)) {
        RefuseValue(key, fmt::format("{}", *value));
        return fallback;
    }
    return value ? *value : fallback;
}

bool CommonData::GetBool(std::string_view key, bool fallback) const {
    return Get(_boolValue, key, fallback);
}

std::string CommonData::GetString(std::string_view key, std::string_view fallback) const {
    return Get(_stringValue, key, std::string(fallback));
}

ByteArray CommonData::GetBytes(std::string_view key, ByteArray fallback) const {
    return Get(_byteDatas, key, std::move(fallback));
}

CommonDataPtr CommonData::GetObject(std::string_view key, CommonDataPtr fallback) const {
    return Get(_objectValue, key, std::move(fallback));
}

// Without a nested record the result is empty, and the caller uses its fallback. A component
// missing from an existing record reads as 0 instead: a Vec2 record with just x = 3 gives (3, 0).
template <class Vector>
std::optional<Vector> CommonData::GetComponents(std::string_view key,
                                                const ComponentKeys& names) const {
    const CommonDataPtr record = GetObject(key);
    if (!record) {
        return std::nullopt;
    }
    constexpr bool kIsFloat = std::same_as<typename Vector::value_type, float>;
    Vector vector;
    bool isFinite = true;
    for (int i = 0; i < Vector::length(); ++i) {
        if constexpr (kIsFloat) {
            // Reads the map directly and not through GetFloat, which would replace a bad component
            // by 0 and hide it. One bad component refuses the whole vector, with one warning that
            // shows every component.
            vector[i] = Get(record->_floatValue, names[i], 0.0f);
            isFinite = isFinite && std::isfinite(vector[i]);
        } else {
            vector[i] = Get(record->_intValue, names[i], 0);
        }
    }
    if (!isFinite) {
        RefuseValue(key, TextOf(vector));
        return std::nullopt;
    }
    return vector;
}

void CommonData::SetValue(std::string_view key, engine::Vec2 value) {
    SetValue(key, RecordOf(value));
}

engine::Vec2 CommonData::GetVector2(std::string_view key, engine::Vec2 fallback) const {
    return GetComponents<engine::Vec2>(key, kVectorKeys).value_or(fallback);
}

void CommonData::SetValue(std::string_view key, engine::Vec3 value) {
    SetValue(key, RecordOf(value));
}

engine::Vec3 CommonData::GetVector3(std::string_view key, engine::Vec3 fallback) const {
    return GetComponents<engine::Vec3>(key, kVectorKeys).value_or(fallback);
}

void CommonData::SetValue(std::string_view key, engine::Vec4 value) {
    SetValue(key, RecordOf(value));
}

engine::Vec4 CommonData::GetVector4(std::string_view key, engine::Vec4 fallback) const {
    return GetComponents<engine::Vec4>(key, kVectorKeys).value_or(fallback);
}

void CommonData::SetValue(std::string_view key, engine::Vec2i value) {
    SetValue(key, RecordOf(value));
}

engine::Vec2i CommonData::GetVector2Int(std::string_view key, engine::Vec2i fallback) const {
    return GetComponents<engine::Vec2i>(key, kVectorKeys).value_or(fallback);
}

void CommonData::SetValue(std::string_view key, glm::ivec3 value) {
    SetValue(key, RecordOf(value));
}

glm::ivec3 CommonData::GetVector3Int(std::string_view key, glm::ivec3 fallback) const {
    return GetComponents<glm::ivec3>(key, kVectorKeys).value_or(fallback);
}

// Stored as corner and size, not as two corners: a minimum of (1, 2) with a size of (3, 4) gives x
// 1, y 2, width 3, height 4. GetRect rebuilds it from the same four.
void CommonData::SetValue(std::string_view key, const engine::Rect& value) {
    SetValue(key, RecordOf(engine::Vec4(value.min, value.Size()), kRectKeys));
}

engine::Rect CommonData::GetRect(std::string_view key, const engine::Rect& fallback) const {
    const std::optional<engine::Vec4> rect = GetComponents<engine::Vec4>(key, kRectKeys);
    return rect ? engine::Rect::FromSize({rect->x, rect->y}, {rect->z, rect->w}) : fallback;
}

void CommonData::SetValue(std::string_view key, const RectInt& value) {
    SetValue(key, RecordOf(glm::ivec4(value.x, value.y, value.width, value.height), kRectKeys));
}

RectInt CommonData::GetRectInt(std::string_view key, const RectInt& fallback) const {
    const std::optional<glm::ivec4> rect = GetComponents<glm::ivec4>(key, kRectKeys);
    return rect ? RectInt{rect->x, rect->y, rect->z, rect->w} : fallback;
}

// A null object is stored as an empty record, so the key exists and loading later finds a record
// without values.
void CommonData::SetCustomData(std::string_view key, ICustomSave* object) {
    SetValue(key, object ? Save(*object) : Create());
}

// The callbacks are optional and found by a cast. They write into the same record as the object,
// so OnSaveAfter sees what Save has stored and can still change it.
CommonDataPtr CommonData::Save(ICustomSave& object) {
    const CommonDataPtr data = Create();
    auto* callback = dynamic_cast<ISaveCallback*>(&object);
    if (callback) {
        callback->OnSaveBefore(*data);
    }
    object.Save(*data);
    if (callback) {
        callback->OnSaveAfter(*data);
    }
    return data;
}

// Both callbacks run even when there is no data, so they must accept a null record; the object's
// own Load is then skipped.
void CommonData::Load(CommonDataPtr data, ICustomSave& object) {
    auto* callback = dynamic_cast<ILoadCallback*>(&object);
    if (callback) {
        callback->OnLoadBefore(data);
    }
    if (data) {
        object.Load(*data);
    }
    if (callback) {
        callback->OnLoadAfter(data);
    }
}

// Entry 3 has its key under "Key:3" and its value under "Value:3". Both names are part of the
// saved form.
std::string CommonData::EntryKey(int entry) {
    return fmt::format("Key:{0}", entry);
}

std::string CommonData::EntryValue(int entry) {
    return fmt::format("Value:{0}", entry);
}

// An absent key gives null, which callers must handle. A key that exists as another kind throws,
// so damaged data is not mistaken for a missing collection.
CommonDataPtr CommonData::CollectionUnder(std::string_view key) const {
    const CommonDataPtr collection = GetObject(key);
    if (!collection && HoldsOtherThan(key, Kind::Object)) {
        throw ReadFailure(fmt::format("'{}' holds another kind of value than a collection", key));
    }
    return collection;
}

// Bounds a stored count before anyone relies on it. The values of all kinds are summed, the
// count's own entry included: a record of 10 values allows up to 1034 items. A missing count reads
// as 0.
int CommonData::CheckedCount(std::string_view key, std::string_view countKey) const {
    // Null items are counted without being stored, so a count may exceed what is there.
    constexpr int kMostMissingItems = 1024;
    const auto sizeOf = [](const auto&... maps) { return (std::ssize(EntriesOf(maps)) + ...); };
    const std::ptrdiff_t stored = sizeOf(_intValue, _boolValue, _floatValue, _stringValue,
                                         _longValue, _objectValue, _byteDatas);
    const int count = GetInt(countKey);
    if (count < 0 || count > stored + kMostMissingItems) {
        throw ReadFailure(fmt::format("'{}' counts {} items ('{}') in a record of {} values", key,
                                      count, countKey, stored));
    }
    return count;
}

// One key may stand in several maps at once, so this finds a value of another kind even if one of
// the given kind exists too. An entry whose pointer is null still counts as held.
bool CommonData::HoldsOtherThan(std::string_view key, Kind kind) const {
    const auto holds = [&](Kind of, const auto& map) { return of != kind && Find(map, key); };
    return holds(Kind::Int, _intValue) || holds(Kind::Bool, _boolValue) ||
           holds(Kind::Float, _floatValue) || holds(Kind::String, _stringValue) ||
           holds(Kind::Long, _longValue) || holds(Kind::Object, _objectValue) ||
           holds(Kind::Bytes, _byteDatas);
}

void CommonData::RequireString(std::string_view key) const {
    if (!Find(_stringValue, key)) {
        throw ReadFailure(fmt::format("'{}' is missing from a dictionary", key));
    }
}

void CommonData::FailRepeatedKey(std::string_view key, int entry) {
    throw ReadFailure(
        fmt::format("'{}' of the dictionary '{}' repeats an earlier key", EntryKey(entry), key));
}

void CommonData::FailKind(std::string_view key, std::string_view item) {
    throw ReadFailure(
        fmt::format("'{}' of the collection '{}' holds another kind of value", item, key));
}

// Makes a deep copy: nested records and byte arrays are duplicated, so later changes to either
// side do not reach the other.
CommonDataPtr CommonData::CopyData() const {
    Path path;
    return CopyData(path);
}

CommonDataPtr CommonData::CopyData(Path& path) const {
    // Null tells the caller that this record is already being copied further up. With A holding B
    // and B holding A, the copy of B lacks its entry for A.
    if (std::ranges::count(path, this) > 0) {
        return nullptr;
    }
    const CommonDataPtr copy = Create();
    CopyEntries(_intValue, copy->_intValue);
    CopyEntries(_boolValue, copy->_boolValue);
    CopyEntries(_floatValue, copy->_floatValue);
    CopyEntries(_stringValue, copy->_stringValue);
    CopyEntries(_longValue, copy->_longValue);
    for (const auto& [key, bytes] : EntriesOf(_byteDatas)) {
        if (bytes) {
            // Allocates new bytes, since copying the pointer would leave both records sharing one
            // buffer. Null arrays are dropped.
            copy->SetValue(key, std::make_shared<std::string>(*bytes));
        }
    }

    // Keeps the object map present even if it is empty or each of its entries is dropped as
    // recursive.
    if (_objectValue) {
        MakePresent(copy->_objectValue);
    }
    // The path holds just the records that enclose the current one. Popping it afterwards lets two
    // siblings refer to the same record without being taken for a cycle; each gets its own copy.
    path.push_back(this);
    for (const auto& [key, record] : EntriesOf(_objectValue)) {
        if (const CommonDataPtr nested = record->CopyData(path)) {
            copy->SetValue(key, nested);
        } else {
            Log::Waring("无法保存递归引用:" + key);
        }
    }
    path.pop_back();
    return copy;
}

std::string CommonData::ToString() const {
    Path path;
    return GetStr(0, "", path);
}

// Prints a heading at the given depth and the values one tab deeper. An empty result is reserved
// for a record that already encloses this one, since any other prints at least its heading. Byte
// arrays are left out.
std::string CommonData::GetStr(int depth, std::string_view title, Path& path) const {
    if (std::ranges::count(path, this) > 0) {
        return "";
    }
    const std::string indent = GetTab(depth + 1);
    // The address tells records apart, so a record reached by two routes can be recognised in the
    // text.
    std::string text = fmt::format("{0}[{1}][{2}]\n", GetTab(depth), title,
                                   reinterpret_cast<std::uintptr_t>(this));
    text += DumpEntries(_boolValue, indent) + DumpEntries(_floatValue, indent) +
            DumpEntries(_intValue, indent) + DumpEntries(_stringValue, indent) +
            DumpEntries(_longValue, indent);

    path.push_back(this);
    for (const auto& [key, record] : EntriesOf(_objectValue)) {
        const std::string nested = record->GetStr(depth + 1, key, path);
        // The empty text from a cycle becomes a line that names the key, so the reader sees where
        // the recursion was cut.
        text += nested.empty() ? fmt::format("{}[{}] 递归引用.\n", indent, key) : nested;
    }
    path.pop_back();
    return text;
}

}  // namespace game
