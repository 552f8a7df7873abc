/*
 * Turns nodes of content into values, and makes or copies inline objects whose class is known only
 * at run time. The `ReadPlain` overloads share a few helpers that parse the text and report bad
 * input through the reader. Inline objects take a longer path: the entry is split into a type name
 * and fields, the name is resolved against a base, and the new object is filled and then checked.
 */
#include "engine/object/types/codecs.h"

#include <charconv>

namespace engine {
namespace {

// Succeeds only if the number takes up the whole text, so `12px` and an empty text fail. `base` is
// passed for integers in another base and left out otherwise.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end;
}

template <class Integer>
void ReadInteger(Reader& reader, const Node& node, Integer& value) {
    if (!reader.ExpectScalar(node, "a whole number")) {
        return;
    }
    const std::string_view text = node.text;
    Integer parsed = 0;
    // `std::from_chars` does not take the `0x` prefix, so it is cut off: `0x2000` is read as
    // `2000` in base 16, which is 8192. The range is that of `Integer`, so `-1` fails for an
    // unsigned field.
    if (text.starts_with("0x") ? Parse(text.substr(2), parsed, 16) : Parse(text, parsed)) {
        value = parsed;
    } else {
        reader.Error(node, "'{}' is not a whole number that fits here", text);
    }
}

/// Reads a list of at least `fewest` numbers into the front of `values`.
template <class Number>
bool ReadNumbers(Reader& reader, const Node& node, std::initializer_list<Number*> values,
                 std::size_t fewest, std::string_view form) {
    if (!node.IsList() || node.items.size() < fewest || node.items.size() > values.size()) {
        reader.Error(node, "expected {}", form);
        return false;
    }
    bool allRead = true;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        // No short circuit, so each bad item gets its own report. Good items are written at once,
        // even if another fails, and values beyond the end of the list keep what they had.
        allRead &= reader.Read(node.items[i], *std::data(values)[i]);
    }
    return allRead;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time make a step, which has no slope to divide out.
    return from.time == to.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

// Slopes can be worked out only once all the keys are read, as a straight key needs both its
// neighbours. In `[[0, 0], [2, 1], [3, 1]]` the middle key gets an `inSlope` of 0.5 and an
// `outSlope` of 0. Keys may share a time but not go back.
void ReadCurveKeys(Reader& reader, const Node& node, Curve& curve) {
    std::vector<Curve::Key> keys(node.items.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Curve::Key& key = keys[i];
        ReadNumbers(reader, node.items[i], {&key.time, &key.value, &key.inSlope, &key.outSlope}, 2,
                    "[time, value] or [time, value, inSlope, outSlope]");
        if (i > 0 && key.time < keys[i - 1].time) {
            reader.Error(node.items[i], "the keys of a curve go in order of time");
        }
    }
    const auto isStraight = [&](std::size_t i) { return node.items[i].items.size() == 2; };
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        // Each segment sets the slope at either end only where that key is straight, so a straight
        // key can stand next to one with slopes of its own.
        keys[i - 1].outSlope = isStraight(i - 1) ? slope : keys[i - 1].outSlope;
        keys[i].inSlope = isStraight(i) ? slope : keys[i].inSlope;
    }
    curve = Curve(std::move(keys));
}

}  // namespace

void detail::ReadPlain(Reader& reader, const Node& node, bool& value) {
    if (node.IsScalar() && (node.text == "true" || node.text == "false")) {
        value = node.text == "true";
    } else {
        reader.Error(node, "expected true or false");
    }
}

void detail::ReadPlain(Reader& reader, const Node& node, int& value) {
    ReadInteger(reader, node, value);
}

void detail::ReadPlain(Reader& reader, const Node& node, std::uint32_t& value) {
    ReadInteger(reader, node, value);
}

void detail::ReadPlain(Reader& reader, const Node& node, std::int64_t& value) {
    ReadInteger(reader, node, value);
}

void detail::ReadPlain(Reader& reader, const Node& node, float& value) {
    if (!reader.ExpectScalar(node, "a number")) {
        return;
    }
    // `std::from_chars` also accepts `inf` and `nan`, which are refused here.
    if (float parsed = 0.0f; Parse(node.text, parsed) && std::isfinite(parsed)) {
        value = parsed;
    } else {
        reader.Error(node, "'{}' is not a number", node.text);
    }
}

void detail::ReadPlain(Reader& reader, const Node& node, std::string& value) {
    // A null node is accepted as well, and gives the text it carries.
    if (node.IsNull() || reader.ExpectScalar(node, "a text")) {
        value = node.text;
    }
}

void detail::ReadPlain(Reader& reader, const Node& node, Vec2& value) {
    ReadNumbers(reader, node, {&value.x, &value.y}, 2, "[x, y]");
}

void detail::ReadPlain(Reader& reader, const Node& node, Vec2i& value) {
    ReadNumbers(reader, node, {&value.x, &value.y}, 2, "[x, y]");
}

void detail::ReadPlain(Reader& reader, const Node& node, Vec3& value) {
    ReadNumbers(reader, node, {&value.x, &value.y, &value.z}, 2, "[x, y] or [x, y, z]");
}

void detail::ReadPlain(Reader& reader, const Node& node, Vec4& value) {
    ReadNumbers(reader, node, {&value.x, &value.y, &value.z, &value.w}, 4, "four numbers");
}

void detail::ReadPlain(Reader& reader, const Node& node, Rect& value) {
    // Read into locals, so that a bad number leaves the old rectangle whole.
    Vec2 min;
    Vec2 size;
    if (ReadNumbers(reader, node, {&min.x, &min.y, &size.x, &size.y}, 4, "[x, y, width, height]")) {
        value = Rect::FromSize(min, size);
    }
}

void detail::ReadPlain(Reader& reader, const Node& node, Color& value) {
    constexpr std::string_view kForm = R"(a colour: "#RRGGBB", in quotes, or [r, g, b, a])";
    if (const std::optional<Color> parsed = Color::Parse(node.text)) {
        // The text form is tried first; whatever does not parse as one must be a list. With three
        // numbers, alpha is that of a new `Color`, not the old value's.
        value = *parsed;
    } else if (Color c; ReadNumbers(reader, node, {&c.r, &c.g, &c.b, &c.a}, 3, kForm)) {
        value = c;
    }
}

void detail::ReadPlain(Reader& reader, const Node& node, Curve& value) {
    if (node.IsList()) {
        ReadCurveKeys(reader, node, value);
    } else if (node.text == "Linear") {
        value = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    } else if (node.text == "EaseInOut") {
        value = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    } else {
        reader.Error(node, "expected a curve: Linear, EaseInOut or a list of keys");
    }
}

// `fields` points into `node`, so the entry must not outlive it.
std::optional<TypedEntry> ReadTypedEntry(Reader& reader, const Node& node) {
    if (node.IsScalar()) {
        return TypedEntry{node.text};
    }
    if (node.IsMap() && node.items.size() == 1) {
        // The single item is both name and fields: its key is the type, and the item itself is the
        // node to read the fields from.
        return TypedEntry{node.items[0].key, &node.items[0]};
    }
    reader.Error(node, "expected 'Type' or 'Type: {{fields}}'");
    return std::nullopt;
}

const TypeInfo* ResolveType(Reader& reader, const Node& node, std::string_view name,
                            const TypeInfo& base) {
    const TypeRegistry& types = Service<TypeRegistry>();
    const TypeInfo* type = types.Find(name);
    if (!type) {
        // Suggestions come only from the kinds of `base`, so a name offered here would also pass
        // the check below.
        reader.Error(node, "unknown type '{}'{}", name, SuggestName(name, types.NamesOf(base)));
        return nullptr;
    }
    if (!type->IsA(base)) {
        reader.Error(node, "{} is not a kind of {}", name, base.Name());
        return nullptr;
    }
    return type;
}

std::shared_ptr<void> detail::ReadInline(Reader& reader, const Node& node, const TypeInfo& base) {
    // Null means no object and is not reported. A bad entry or type has been reported by the time
    // it gives null here.
    const auto entry = node.IsNull() ? std::nullopt : ReadTypedEntry(reader, node);
    const TypeInfo* type = entry ? ResolveType(reader, node, entry->typeName, base) : nullptr;
    if (!type) {
        return nullptr;
    }
    const std::shared_ptr<void> value = type->CreateShared();
    if (!value) {
        reader.Error(node, "a {} cannot be made here", type->Name());
        return nullptr;
    }
    if (entry->fields) {
        type->ReadFields(reader, *entry->fields, value.get());
    }
    // Checks run after the fields are read, and also for the short form, where the defaults may
    // need them.
    type->RunChecks(reader, node.line, value.get());
    // The result shares ownership of the whole object but points at its `base` part, which can lie
    // at another address. The caller casts this `void` pointer straight to the base class, so the
    // address must already be right.
    return {value, Instance{value.get(), type}.As(base)};
}

// `whole` must be the address of the complete object, of type `wholeType`, and not of its `base`
// part, because the fields are copied by the complete type.
std::shared_ptr<void> detail::CopyInline(const Copier& copier, const void* whole,
                                         const std::type_info& wholeType, const TypeInfo& base) {
    const TypeInfo* type = Service<TypeRegistry>().Find(wholeType);
    const std::shared_ptr<void> copy = type && type->IsA(base) ? type->CreateShared() : nullptr;
    if (!copy) {
        // There is no reader to report to here, so a type that is unknown, of another kind or
        // impossible to create throws.
        throw std::logic_error(fmt::format("{} is not described as a kind of {}, so it has no copy",
                                           ReadableName(wholeType), base.Name()));
    }
    type->CopyFields(copier, whole, copy.get());
    return {copy, Instance{copy.get(), type}.As(base)};
}

}  // namespace engine
