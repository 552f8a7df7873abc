// The binary form of a record: a word of flags, then a count and the entries of each map present.

#include "game/data/records/common_data.h"
#include "game/data/records/ordered_map.h"
#include "game/data/records/serializable_util.h"

namespace game {
namespace {

/// An entry of these kinds begins with a byte that says whether the rest of it follows.
template <class Value>
constexpr bool kIsMarked = std::same_as<Value, CommonDataPtr> || std::same_as<Value, ByteArray>;

// Entries go out in the order of the map, which the reader restores by setting them one after
// another.
template <class Value>
void WriteMap(std::string& stream, const saved::OrderedMap<Value>& map, const auto& writeRecord) {
    // Null entries are counted too, since each still writes its marker.
    SerializableUtil::WriteInt(stream, static_cast<int>(map.Entries().size()));
    for (const auto& [key, value] : map.Entries()) {
        if constexpr (kIsMarked<Value>) {
            SerializableUtil::WriteBool(stream, value != nullptr);
            // A null entry ends here without its key, so that key is absent once the data is read
            // back.
            if (!value) {
                continue;
            }
        }
        SerializableUtil::WriteString(stream, key);
        if constexpr (std::same_as<Value, CommonDataPtr>) {
            writeRecord(*value);
        } else if constexpr (std::same_as<Value, ByteArray>) {
            SerializableUtil::WriteByteArray(stream, *value);
        } else {
            SerializableUtil::Write(stream, value);
        }
    }
}

template <class Value>
Value ReadValue(ByteReader& stream, const auto& readRecord) {
    if constexpr (std::same_as<Value, CommonDataPtr>) {
        return readRecord();
    } else if constexpr (std::same_as<Value, ByteArray>) {
        return std::make_shared<std::string>(SerializableUtil::ReadByteArray(stream));
    } else {
        return SerializableUtil::Read<Value>(stream);
    }
}

template <class Value>
void ReadMap(ByteReader& stream, std::unique_ptr<saved::OrderedMap<Value>>& map,
             const auto& readRecord) {
    // Records at every depth can each claim all the bytes that are left.
    constexpr std::size_t kMostReserved = 256;
    // A negative count is taken as 0. The 1 is the least that an entry can take up: a null one is
    // a single marker byte.
    const std::size_t count = stream.CheckCount(std::max(SerializableUtil::ReadInt(stream), 0), 1);
    // Made even for a count of 0, so that an empty map comes back empty and not absent.
    map = std::make_unique<saved::OrderedMap<Value>>();
    map->Reserve(std::min(count, kMostReserved));

    for (std::size_t i = 0; i < count; ++i) {
        // Other kinds have no marker, and the short circuit keeps a byte of theirs from being read
        // as one.
        if (kIsMarked<Value> && !SerializableUtil::ReadBool(stream)) {
            continue;
        }
        const std::string key = SerializableUtil::ReadString(stream);
        if (!map->Set(key, ReadValue<Value>(stream, readRecord))) {
            stream.Fail(fmt::format("the key '{}' is repeated", key));
        }
    }
}

}  // namespace

// Write and Read both walk the maps through here, so this order and these bits are the stored
// format: moving a line or changing a bit would make existing data unreadable.
void CommonData::ForEachMap(auto& record, const auto& visit) {
    visit(record._intValue, 1);
    visit(record._floatValue, 2);
    visit(record._boolValue, 4);
    visit(record._stringValue, 8);
    visit(record._objectValue, 16);
    visit(record._byteDatas, 32);
    visit(record._longValue, 64);
}

void CommonData::Write(std::string& stream, int depth) const {
    // The outermost record has depth 0, and Read applies the same limit. For a record that holds
    // itself, this is what ends the recursion.
    if (depth > kMaxDepth) {
        throw std::length_error("the record is nested too deeply, or holds itself");
    }
    int flags = 0;
    // A record with only integers and strings gets 1 | 8 = 9.
    ForEachMap(*this, [&](const auto& map, int bit) { flags |= map ? bit : 0; });
    SerializableUtil::WriteInt(stream, flags);

    const auto writeRecord = [&](const CommonData& record) { record.Write(stream, depth + 1); };
    ForEachMap(*this, [&](const auto& map, int /*bit*/) {
        if (map) {
            WriteMap(stream, *map, writeRecord);
        }
    });
}

void CommonData::Read(ByteReader& stream, int depth) {
    if (depth > kMaxDepth) {
        stream.Fail("the records are nested too deeply");
    }
    const auto readRecord = [&] {
        CommonDataPtr record = Create();
        record->Read(stream, depth + 1);
        return record;
    };
    const int flags = SerializableUtil::ReadInt(stream);
    ForEachMap(*this, [&](auto& map, int bit) {
        // A map whose bit is clear keeps what it held before.
        if (flags & bit) {
            ReadMap(stream, map, readRecord);
        }
    });
}

}  // namespace game
