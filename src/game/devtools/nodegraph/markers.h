#pragma once

#include <string>

namespace engine {
class TypeInfo;
}

namespace game {

// Markers that a node class's `Describe` gives its fields (with `Mark`) or itself (with
// `MarkType`), for the graph framework and its editor to find.

enum class ValuePointType { Input = 0, Output = 1 };

/// The field is a value point: a value links may carry in or out.
struct ValuePointAttribute {
    ValuePointType _type = ValuePointType::Input;
    std::string _name;  ///< Shown in place of the field's name, when set.
};

/// What the inspector calls a field.
struct LabelTextAttribute {
    std::string _text;
};

/// A node class's title.
struct NodeTitleAttribute {
    std::string _title;
};

/// The setting class of a graph class. Only an editor reads it.
struct BindGraphSetting {
    const engine::TypeInfo* _type = nullptr;
};

// Markers without data, for an editor.
struct HideSearchNodeAttribute {};
struct ShowInNodeAttribute {};
struct PointSettingAttribute {};
/// The converter table does not look at it either.
struct ValuePointCompatibilityAttribute {};

}  // namespace game
