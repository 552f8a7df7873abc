/*
 * Answers questions about node classes and converts values between types for links, behind one
 * shared service object. Lookups of value points, markers and titles are worked out from type
 * descriptions on first use and then served from caches keyed by the address of the type or field.
 * Conversions come from a table by input and output type, filled in the constructor. The same
 * object holds two editor flags, one of which can change only while the other is set.
 */
#include "game/devtools/nodegraph/tev_node_context.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/vector.h"
#include "engine/object/types/type.h"

namespace game {
namespace {

/// Takes the text with the spaces around it trimmed, and with a leading "+" as a sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // `std::from_chars` does not skip leading spaces, and trailing ones would fail the test below
    // that the whole text was used.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // `std::from_chars` accepts a minus sign but not a plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short counts as failure, so "12px" is refused rather than read as 12. A number out
    // of range sets `error`.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // "inf" and "nan" parse successfully as floating-point text, so they are turned away here.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Null unless the value holds exactly `T`; `std::any` does no conversion, so a held int is not
// found as a float.
template <class T>
const T* Holds(const std::any& value) {
    return std::any_cast<T>(&value);
}

/// The parameter and result of a converter function.
template <class F>
struct ConverterOf;
// Stripping the reference and const turns `const std::any&` into `std::any`, which the `same_as`
// test in `Register` needs.
template <class R, class P>
struct ConverterOf<R (*)(P)> {
    using Result = R;
    using Parameter = std::remove_cvref_t<P>;
};

}  // namespace

// Large values round to the nearest float: 16777217 becomes 16777216.
float Compatibility::IntToFloat(int value) {
    return static_cast<float>(value);
}

int Compatibility::StrToInt(const std::string& text) {
    // Text that is no whole int gives 0: " +42 " yields 42, but "4.5" stops at the point and
    // yields 0.
    return ParseNumber<int>(text).value_or(0);
}

float Compatibility::StrToFloat(const std::string& text) {
    return ParseNumber<float>(text).value_or(0.0f);
}

float Compatibility::FloatToInt(int value) {
    return static_cast<float>(value);
}

// Tries the exact held type case by case. A `Vec2` of 1.5 and 2.5 gives "(1.5, 2.5)", while a type
// not listed gives its type's name instead of its contents.
std::string Compatibility::AnyToString(const std::any& value) {
    if (!value.has_value()) {
        return "";
    }
    if (const auto* text = Holds<std::string>(value)) {
        return *text;
    }
    if (const auto* number = Holds<float>(value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* number = Holds<int>(value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* number = Holds<std::uint32_t>(value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* number = Holds<std::int64_t>(value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* flag = Holds<bool>(value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* vector = Holds<engine::Vec2>(value)) {
        return fmt::format("({}, {})", vector->x, vector->y);
    }
    return TevNodeContext::TypeName(value.type());
}

TevNodeContext::TevNodeContext() {
    // In the order that they were first written, so that the first for each pair stays.
    Register<&Compatibility::IntToFloat>();
    Register<&Compatibility::StrToInt>();
    Register<&Compatibility::StrToFloat>();
    Register<&Compatibility::FloatToInt>();
    Register<&Compatibility::AnyToString>();
}

template <auto function>
void TevNodeContext::Register() {
    using Signature = ConverterOf<decltype(function)>;
    using Parameter = typename Signature::Parameter;
    // The function is a template argument, so the lambda captures nothing. A converter that takes
    // `std::any` gets the value whole; for the others the cast throws `std::bad_any_cast` if the
    // value holds another type than the one registered.
    const Converter converter = [](const std::any& value) -> std::any {
        if constexpr (std::same_as<Parameter, std::any>) {
            return function(value);
        } else {
            return function(std::any_cast<const Parameter&>(value));
        }
    };
    // `try_emplace` leaves an existing entry alone, which is what makes the order in the
    // constructor matter.
    _compatibilityDic[typeid(Parameter)].try_emplace(typeid(typename Signature::Result), converter);
}

TevNodeContext& TevNodeContext::Current() {
    return engine::Service<TevNodeContext>();
}

// Keeps the order of `type.Fields()`. A class with no value points gets an empty list, which is
// cached as well.
const std::vector<const engine::FieldInfo*>& TevNodeContext::GetValuePoints(
    const engine::TypeInfo& type) {
    auto& fields = Current()._fields;
    if (const auto found = fields.find(&type); found != fields.end()) {
        return found->second;
    }
    std::vector<const engine::FieldInfo*> points;
    for (const engine::FieldInfo* field : type.Fields()) {
        if (GetValuePointAttribute(*field)) {
            points.push_back(field);
        }
    }
    return fields.emplace(&type, std::move(points)).first->second;
}

const engine::FieldInfo* TevNodeContext::GetValuePoint(const engine::TypeInfo& type,
                                                       std::string_view name) {
    auto& byType = Current()._valuePoints;
    auto known = byType.find(&type);
    if (known == byType.end()) {
        // Creating the entry before filling it means that a class without value points is also
        // indexed only once. `emplace` keeps the first field if a name occurs twice.
        auto& byName = byType[&type];
        for (const engine::FieldInfo* field : GetValuePoints(type)) {
            byName.emplace(field->Name(), field);
        }
        known = byType.find(&type);
    }
    const auto found = known->second.find(name);
    return found == known->second.end() ? nullptr : found->second;
}

// A null result is cached too, so a field without the marker is searched only once. The two marker
// lookups below work the same way.
const ValuePointAttribute* TevNodeContext::GetValuePointAttribute(const engine::FieldInfo& field) {
    auto& cache = Current()._valuePointAttributes;
    const auto found = cache.find(&field);
    return found != cache.end()
               ? found->second
               : cache.emplace(&field, field.Marker<ValuePointAttribute>()).first->second;
}

const LabelTextAttribute* TevNodeContext::GetLabelTextAttribute(const engine::FieldInfo& field) {
    auto& cache = Current()._labelTextAttributes;
    const auto found = cache.find(&field);
    return found != cache.end()
               ? found->second
               : cache.emplace(&field, field.Marker<LabelTextAttribute>()).first->second;
}

const NodeTitleAttribute* TevNodeContext::GetNodeTitleAttribute(const engine::TypeInfo& type) {
    auto& cache = Current()._nodeTitleAttributes;
    const auto found = cache.find(&type);
    return found != cache.end()
               ? found->second
               : cache.emplace(&type, type.Marker<NodeTitleAttribute>()).first->second;
}

const std::string& TevNodeContext::GetFieldName(const engine::FieldInfo& field) {
    auto& cache = Current()._fieldName;
    if (const auto found = cache.find(&field); found != cache.end()) {
        return found->second;
    }
    std::string name = field.Name();
    const ValuePointAttribute* point = GetValuePointAttribute(field);
    const LabelTextAttribute* label = GetLabelTextAttribute(field);
    // A name on the value point wins over a label, and a label over the field's own name.
    // `_inputA` of `AdditionNode` has neither, so it shows as "_inputA(float)".
    if (point && !point->_name.empty()) {
        name = point->_name;
    } else if (label && !label->_text.empty()) {
        name = label->_text;
    }
    return cache.emplace(&field, fmt::format("{}({})", name, TypeName(field.ValueType())))
        .first->second;
}

const std::string& TevNodeContext::GetNodeTitle(const engine::TypeInfo& type) {
    auto& cache = Current()._nodeTitle;
    if (const auto found = cache.find(&type); found != cache.end()) {
        return found->second;
    }
    const NodeTitleAttribute* title = GetNodeTitleAttribute(type);
    return cache.emplace(&type, title ? title->_title : type.Name()).first->second;
}

// The exact input type is tried first, then `std::any`. For int to string, the int row offers only
// float, so the search goes on and finds `AnyToString`; float to int is in neither row and gives
// null.
TevNodeContext::Converter TevNodeContext::FindCompatibilityMethodInfo(
    const std::type_info& input, const std::type_info& output) {
    const auto& table = Current()._compatibilityDic;
    // A value type's chain ends in any value at all, as a class's does in its root.
    for (const std::type_info* from : {&input, &typeid(std::any)}) {
        if (const auto byInput = table.find(*from); byInput != table.end()) {
            if (const auto found = byInput->second.find(output); found != byInput->second.end()) {
                return found->second;
            }
        }
    }
    return nullptr;
}

// Equal types get no special treatment: int to int has no entry, so this is false.
bool TevNodeContext::HasCompatibility(const std::type_info& input, const std::type_info& output) {
    return FindCompatibilityMethodInfo(input, output) != nullptr;
}

std::any TevNodeContext::CompatibilityConvertObject(const std::any& value,
                                                    const std::type_info& input,
                                                    const std::type_info& output) {
    const Converter converter = FindCompatibilityMethodInfo(input, output);
    // Without a converter the value comes back unchanged, still holding its old type, so a caller
    // cannot assume that the result holds `output`.
    return converter ? Convert(converter, value) : value;
}

std::any TevNodeContext::Convert(Converter converter, const std::any& value) {
    TevNodeContext& context = Current();
    // The argument sits in a slot shared by all conversions, so a converter must not call
    // `Convert` itself: that would overwrite the value it is reading.
    context._params = value;
    std::any result = converter(context._params);
    context._params.reset();
    return result;
}

bool TevNodeContext::HasInspectorChanged() {
    return Current()._hasInspectorChanged;
}

void TevNodeContext::SetInspectorChanged(bool changed) {
    TevNodeContext& context = Current();
    // With no window open the call is ignored, even one that would clear the flag. Open the window
    // first; closing it leaves the flag as it stands.
    if (context._hasOpenWindow) {
        context._hasInspectorChanged = changed;
    }
}

bool TevNodeContext::HasOpenWindow() {
    return Current()._hasOpenWindow;
}

void TevNodeContext::SetOpenWindow(bool open) {
    Current()._hasOpenWindow = open;
}

// The fixed short names come first, then the registered name of a described class, then a readable
// form of the C++ name.
std::string TevNodeContext::TypeName(const std::type_info& type) {
    const std::pair<const std::type_info*, std::string_view> kNames[] = {
        {&typeid(float), "float"},        {&typeid(int), "int"},
        {&typeid(bool), "bool"},          {&typeid(std::string), "string"},
        {&typeid(std::uint32_t), "uint"}, {&typeid(std::int64_t), "long"},
        {&typeid(engine::Vec2), "Vec2"},  {&typeid(std::any), "any"},
    };
    for (const auto& [known, name] : kNames) {
        // Compares the `type_info` objects rather than their addresses, since the language does
        // not promise one address per type.
        if (*known == type) {
            return std::string(name);
        }
    }
    if (const engine::TypeInfo* described = engine::Service<engine::TypeRegistry>().Find(type)) {
        return described->Name();
    }
    return engine::ReadableName(type);
}

}  // namespace game
