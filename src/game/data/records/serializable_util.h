/*
 * Turns C++ values into bytes and back. `Write` and `Read` pick a format from the type at compile
 * time, then use the primitives, or themselves for the items of a vector. No type tag is stored,
 * so a reader has to ask for the same types in the same order as the writer put them. Numbers are
 * copied as they lie in memory; strings, byte arrays and vectors start with an int count.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/log.h"
#include "engine/object/types/enum.h"
#include "game/data/records/byte_reader.h"

namespace game {

/// The little-endian primitives that saved records and tables are made of. Writers append to a
/// string of bytes; readers throw a `ReadFailure`.
class SerializableUtil {
public:
    static void WriteInt(std::string& stream, int value) { WriteNumber(stream, value); }
    static void WriteLong(std::string& stream, std::int64_t value) { WriteNumber(stream, value); }
    static void WriteFloat(std::string& stream, float value) { WriteNumber(stream, value); }
    static void WriteDouble(std::string& stream, double value) { WriteNumber(stream, value); }
    // Keeps the low eight bits: 256 is stored as 0, and -1 as 255, which `ReadByte` returns as
    // 255.
    static void WriteByte(std::string& stream, int value) { stream += static_cast<char>(value); }
    static void WriteBool(std::string& stream, bool value) { WriteByte(stream, value); }
    /// Turns a backslash followed by "n" into a line break, and "%1" into a comma. Reading does
    /// not turn them back.
    static void WriteString(std::string& stream, std::string_view text);
    static void WriteByteArray(std::string& stream, std::string_view bytes);

    static int ReadInt(ByteReader& stream) { return ReadNumber<int>(stream); }
    static std::int64_t ReadLong(ByteReader& stream) { return ReadNumber<std::int64_t>(stream); }
    static float ReadFloat(ByteReader& stream) { return ReadNumber<float>(stream); }
    static double ReadDouble(ByteReader& stream) { return ReadNumber<double>(stream); }
    /// -1 at the end of the data.
    static int ReadByte(ByteReader& stream);
    static bool ReadBool(ByteReader& stream) { return stream.Take(1).front() == 1; }
    /// What is not UTF-8 becomes the replacement character.
    static std::string ReadString(ByteReader& stream);
    static std::string ReadByteArray(ByteReader& stream);

    /// By type: a number, a bool, a string, a vector of floats or ints (its components), a
    /// described enumeration (its name), or a `std::vector` of these (a count and the items).
    template <class T>
    static void Write(std::string& stream, const T& value);
    template <class T>
    static T Read(ByteReader& stream);

private:
    // `WriteNumber` and `ReadNumber` copy memory as it is, so the host's byte order is the file's.
    // A big-endian build stops here instead of producing files with swapped bytes.
    static_assert(std::endian::native == std::endian::little);

    template <class Number>
    static void WriteNumber(std::string& stream, Number value) {
        stream.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class Number>
    static Number ReadNumber(ByteReader& stream) {
        Number value;
        // Copied rather than read through a cast pointer, because a number can start at an offset
        // that does not suit its alignment.
        std::memcpy(&value, stream.Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <class E>
    static E ReadEnum(ByteReader& stream);
    template <class Item>
    static std::vector<Item> ReadArray(ByteReader& stream);
};

template <class T>
void SerializableUtil::Write(std::string& stream, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        WriteNumber(stream, value);
    } else if constexpr (std::is_enum_v<T>) {
        // Stored by name, not by number: enumerators can be reordered without harm to old data,
        // but a renamed one no longer parses in `ReadEnum`.
        WriteString(stream, engine::EnumName(value));
    } else if constexpr (std::same_as<T, std::string>) {
        WriteString(stream, value);
    } else if constexpr (requires { T::length(); }) {
        // The length belongs to the type, so no count is written: a vector of two ints takes just
        // 8 bytes.
        for (int axis = 0; axis < T::length(); ++axis) {
            WriteNumber(stream, value[axis]);
        }
    } else {
        // An empty vector is only its count of 0. Items go through `Write` again, which lets
        // vectors nest.
        WriteInt(stream, static_cast<int>(value.size()));
        for (const typename T::value_type& item : value) {
            Write(stream, item);
        }
    }
}

template <class T>
T SerializableUtil::Read(ByteReader& stream) {
    // Has to come before the arithmetic branch, which would accept bool as well and copy the raw
    // byte into it. A byte such as 2 is no valid bool; `ReadBool` makes it false.
    if constexpr (std::same_as<T, bool>) {
        return ReadBool(stream);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ReadNumber<T>(stream);
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum<T>(stream);
    } else if constexpr (std::same_as<T, std::string>) {
        return ReadString(stream);
    } else if constexpr (requires { T::length(); }) {
        T vector;
        for (int axis = 0; axis < T::length(); ++axis) {
            vector[axis] = ReadNumber<typename T::value_type>(stream);
        }
        return vector;
    } else {
        return ReadArray<typename T::value_type>(stream);
    }
}

template <class E>
E SerializableUtil::ReadEnum(ByteReader& stream) {
    const std::string name = ReadString(stream);
    const std::optional<E> value = engine::ParseEnum<E>(name);
    if (!value) {
        // Relies on `Fail` leaving by exception, since the dereference below needs a value.
        stream.Fail(fmt::format("'{}' is no name of the enumeration", name));
    }
    return *value;
}

template <class Item>
std::vector<Item> SerializableUtil::ReadArray(ByteReader& stream) {
    // The second argument is a lower bound for the bytes one item takes, not its exact size: 1 for
    // a bool, 4 for a string, whose shortest form is its count, and 4 for a double too, though
    // that takes 8.
    const std::size_t count =
        stream.CheckCount(ReadInt(stream), std::min(sizeof(Item), sizeof(int)));
    if constexpr (std::is_enum_v<Item>) {
        engine::LogInfo("读取到数量{}", count);
    }
    // Grows as items are read instead of reserving `count`, so the memory used follows the data
    // really present.
    std::vector<Item> items;
    while (items.size() < count) {
        items.push_back(Read<Item>(stream));
        if constexpr (std::is_enum_v<Item>) {
            engine::LogInfo("读取到{}", engine::EnumName(items.back()));
        }
    }
    return items;
}

}  // namespace game
