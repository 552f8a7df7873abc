#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/devtools/nodegraph/markers.h"

namespace engine {
class FieldInfo;
class TypeInfo;
}  // namespace engine

namespace game {

/// The conversions that a value link may make between the types of the fields that it joins.
struct Compatibility {
    static float IntToFloat(int value);
    /// 0 when the text is not a whole number.
    static int StrToInt(const std::string& text);
    /// 0 when the text is not a number.
    static float StrToFloat(const std::string& text);
    /// Takes an int, as it always has; `IntToFloat` was registered first for that pair.
    static float FloatToInt(int value);
    /// The text of any value; the empty text for none.
    static std::string AnyToString(const std::any& value);
};

/// What the node graphs of a run share: the value points of node classes, their titles and
/// markers, and the converters between field types, each looked up once. Its argument buffer
/// makes conversions non-reentrant; graphs run on one thread.
class TevNodeContext {
public:
    using Converter = std::any (*)(const std::any&);

    TevNodeContext();

    /// The described fields of a node class that carry a `ValuePointAttribute`, those of its
    /// bases first.
    static const std::vector<const engine::FieldInfo*>& GetValuePoints(
        const engine::TypeInfo& type);
    static const engine::FieldInfo* GetValuePoint(const engine::TypeInfo& type,
                                                  std::string_view name);

    static const ValuePointAttribute* GetValuePointAttribute(const engine::FieldInfo& field);
    static const LabelTextAttribute* GetLabelTextAttribute(const engine::FieldInfo& field);
    static const NodeTitleAttribute* GetNodeTitleAttribute(const engine::TypeInfo& type);

    /// The value point's name, else the inspector's label, else the field's name; then the type
    /// of its value in parentheses: "_inputA(float)".
    static const std::string& GetFieldName(const engine::FieldInfo& field);
    /// The class's title marker, else its name.
    static const std::string& GetNodeTitle(const engine::TypeInfo& type);

    /// The converter from the input type, or else from the nearest type that it is a kind of, to
    /// exactly the output type; null if there is none.
    static Converter FindCompatibilityMethodInfo(const std::type_info& input,
                                                 const std::type_info& output);
    static bool HasCompatibility(const std::type_info& input, const std::type_info& output);
    /// The value converted, or the value itself when no converter joins the two types.
    static std::any CompatibilityConvertObject(const std::any& value, const std::type_info& input,
                                               const std::type_info& output);
    /// Calls a converter that `FindCompatibilityMethodInfo` gave, through the argument buffer.
    static std::any Convert(Converter converter, const std::any& value);

    static bool HasInspectorChanged();
    /// Only while an editor's window is open.
    static void SetInspectorChanged(bool changed);
    static bool HasOpenWindow();
    static void SetOpenWindow(bool open);

    /// The name of a value type, as a field's display name gives it.
    static std::string TypeName(const std::type_info& type);

private:
    static TevNodeContext& Current();

    /// Keeps the first converter for a pair of types.
    template <auto function>
    void Register();

    bool _hasInspectorChanged = false;
    bool _hasOpenWindow = false;

    std::unordered_map<std::type_index, std::unordered_map<std::type_index, Converter>>
        _compatibilityDic;
    std::any _params;
    std::unordered_map<const engine::TypeInfo*, const NodeTitleAttribute*> _nodeTitleAttributes;
    std::unordered_map<const engine::TypeInfo*, std::string> _nodeTitle;
    std::unordered_map<const engine::TypeInfo*, std::vector<const engine::FieldInfo*>> _fields;
    std::unordered_map<const engine::FieldInfo*, const ValuePointAttribute*> _valuePointAttributes;
    std::unordered_map<const engine::FieldInfo*, const LabelTextAttribute*> _labelTextAttributes;
    std::unordered_map<const engine::FieldInfo*, std::string> _fieldName;
    std::unordered_map<const engine::TypeInfo*,
                       std::map<std::string, const engine::FieldInfo*, std::less<>>>
        _valuePoints;
};

}  // namespace game
