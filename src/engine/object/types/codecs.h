#pragma once

// The types that a described field or a method's argument can have, and how content writes them.

#include <map>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/object/types/enum.h"
#include "engine/object/types/type.h"

namespace engine {

namespace detail {

void ReadPlain(Reader& reader, const Node& node, bool& value);
void ReadPlain(Reader& reader, const Node& node, int& value);
void ReadPlain(Reader& reader, const Node& node, std::uint32_t& value);
void ReadPlain(Reader& reader, const Node& node, std::int64_t& value);
void ReadPlain(Reader& reader, const Node& node, float& value);
void ReadPlain(Reader& reader, const Node& node, std::string& value);
void ReadPlain(Reader& reader, const Node& node, Vec2& value);
void ReadPlain(Reader& reader, const Node& node, Vec2i& value);
void ReadPlain(Reader& reader, const Node& node, Vec3& value);
void ReadPlain(Reader& reader, const Node& node, Vec4& value);
void ReadPlain(Reader& reader, const Node& node, Rect& value);
void ReadPlain(Reader& reader, const Node& node, Color& value);
void ReadPlain(Reader& reader, const Node& node, Curve& value);

template <class T>
concept Plain = requires(Reader& reader, const Node& node, T& value) {
    detail::ReadPlain(reader, node, value);
};

template <class T>
concept Record = requires { &T::Describe; } && !std::derived_from<T, Object>;

/// Both give the address of the `base` part of a new value, or null.
std::shared_ptr<void> ReadInline(Reader& reader, const Node& node, const TypeInfo& base);
std::shared_ptr<void> CopyInline(const Copier& copier, const void* whole,
                                 const std::type_info& wholeType, const TypeInfo& base);

}  // namespace detail

/// Reads `Type` or `Type: {fields}`, the form of components and inline objects. Gives the type's
/// name and the node of its fields, or nothing after a report.
struct TypedEntry {
    std::string_view typeName;
    const Node* fields = nullptr;  ///< Null for the short form.
};
std::optional<TypedEntry> ReadTypedEntry(Reader& reader, const Node& node);

/// The added type of that name, if it is a kind of `base`; else null, after a report.
const TypeInfo* ResolveType(Reader& reader, const Node& node, std::string_view name,
                            const TypeInfo& base);

/// `true`; `12` or `0x2000`; `0.5`; a text; a vector as `[x, y]` or `[x, y, z]` (without z it
/// keeps its own); a rectangle as `[x, y, width, height]`; a colour as `"#RRGGBB"`, `"#RRGGBBAA"`
/// or `[r, g, b, a]`; a curve as `Linear`, `EaseInOut` or a list of keys, each `[time, value]`
/// (straight) or `[time, value, inSlope, outSlope]`.
template <detail::Plain T>
struct Codec<T> {
    static void Read(Reader& reader, const Node& node, T& value) {
        detail::ReadPlain(reader, node, value);
    }
};

/// The name of a value; see `Enum`.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(Reader& reader, const Node& node, E& value) {
        if (!reader.ExpectScalar(node, "a name")) {
            return;
        }
        if (const std::optional<E> parsed = ParseEnum<E>(node.text)) {
            value = *parsed;
        } else {
            reader.Error(node, "unknown value '{}'{}", node.text,
                         SuggestName(node.text, EnumOf<E>().Names()));
        }
    }
};

/// A class with a `Describe`: a map of its fields. Those left out keep their values.
template <detail::Record T>
struct Codec<T> {
    static void Read(Reader& reader, const Node& node, T& value) {
        const TypeInfo& type = TypeOf<T>();
        type.ReadFields(reader, node, &value);
        type.RunChecks(reader, node.line, &value);
    }
    static void Copy(const Copier& copier, const T& from, T& to) {
        TypeOf<T>().CopyFields(copier, &from, &to);
    }
};

/// A list. It replaces the whole vector.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(Reader& reader, const Node& node, std::vector<T>& values) {
        if (reader.ExpectList(node)) {
            values.clear();
            for (const Node& item : node.items) {
                T value{};
                reader.Read(item, value);
                values.push_back(std::move(value));
            }
        }
    }
    static void Copy(const Copier& copier, const std::vector<T>& from, std::vector<T>& to) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T value{};
            copier.Copy(original, value);
            to.push_back(std::move(value));
        }
    }
};

/// A map. Its entries are added to those already there.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    using Map = std::map<K, V, Less>;

    static void Read(Reader& reader, const Node& node, Map& values) {
        if (reader.ExpectMap(node)) {
            for (const Node& entry : node.items) {
                const Node keyNode{
                    .kind = Node::Kind::Scalar, .line = entry.line, .text = entry.key};
                if (K key{}; reader.Read(keyNode, key)) {
                    reader.Read(entry, values[key]);
                }
            }
        }
    }
    static void Copy(const Copier& copier, const Map& from, Map& to) {
        to.clear();
        for (const auto& [key, value] : from) {
            copier.Copy(value, to[key]);
        }
    }
};

/// The value, or `~` for none.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Node& node, std::optional<T>& value) {
        if (node.IsNull()) {
            value.reset();
        } else {
            reader.Read(node, value ? *value : value.emplace());
        }
    }
    static void Copy(const Copier& copier, const std::optional<T>& from, std::optional<T>& to) {
        if (from) {
            copier.Copy(*from, to.emplace());
        } else {
            to.reset();
        }
    }
};

/// An inline object of any added class below `T`: `Delay: {_time: 2}`, `Delay` for its defaults,
/// or `~` for none. A copy gets its own. When `T` is final or has no virtual function there is
/// no class to choose, and content writes just the map of its fields.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool kHasChoice = std::is_polymorphic_v<T> && !std::is_final_v<T>;

    static void Read(Reader& reader, const Node& node, std::shared_ptr<T>& value) {
        if constexpr (kHasChoice) {
            value = std::static_pointer_cast<T>(detail::ReadInline(reader, node, TypeOf<T>()));
        } else {
            if (!value) {
                value = std::make_shared<T>();
            }
            reader.Read(node, *value);
        }
    }
    static void Copy(const Copier& copier, const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
        if (!from) {
            to = nullptr;
        } else if constexpr (kHasChoice) {
            const T& original = *from;
            to = std::static_pointer_cast<T>(detail::CopyInline(
                copier, dynamic_cast<const void*>(&original), typeid(original), TypeOf<T>()));
        } else {
            if (!to) {
                to = std::make_shared<T>();
            }
            copier.Copy(*from, *to);
        }
    }
};

/// A path from the object that holds the field, such as `Glass/Glow`, `.`, `../Door` or, from the
/// root of the file, `/Doors/Left`; `~` for none. The first component there that fits is meant,
/// unless the path ends in `:Type` or `:Type#2`.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Node& node, Ref<T>& value) {
        const auto fits = [](const Object& it) { return dynamic_cast<const T*>(&it) != nullptr; };
        value = dynamic_cast<T*>(reader.Resolve(node, fits, typeid(T)));
    }
    static void Copy(const Copier& copier, const Ref<T>& from, Ref<T>& to) {
        Object* copy = copier.FindCopy(from.Id());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

}  // namespace engine
