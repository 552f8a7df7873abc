#pragma once

#include <string_view>
#include <type_traits>

#include "game/data/records/common_data.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

/// One key that a puzzle adds to its record, and the field that it keeps. A puzzle lists its keys
/// once, in the order in which they are written, and returns the list from `SavedFields`:
///
///     std::span<const SavedField> ToolsBox::SavedFields() const {
///         static constexpr SavedField kFields[] = {
///             SavedField::Of<&ToolsBox::_insertCoinUp>("_insertCoinUp"), ...};
///         return kFields;
///     }
///
/// The base panel writes them after its own keys and reads them back; a key that the record lacks
/// leaves its field as it is.
struct SavedField {
    using SaveFn = void (*)(const LittleGamePanel& panel, std::string_view key, CommonData& data);
    using LoadFn = void (*)(LittleGamePanel& panel, std::string_view key, const CommonData& data);

    /// A field kept as it is: a bool, a number, a text, an enumeration, or a list or map of them.
    template <auto Member>
    static constexpr SavedField Of(std::string_view key) {
        return Make<Member, /*asArray=*/false>(key);
    }

    /// A list kept as an array: its "Length", then an entry under each index.
    template <auto Member>
    static constexpr SavedField Array(std::string_view key) {
        return Make<Member, /*asArray=*/true>(key);
    }

    std::string_view key;
    SaveFn save;
    LoadFn load;

private:
    template <auto Member, bool asArray>
    static constexpr SavedField Make(std::string_view key) {
        using Access = MemberOf<decltype(Member)>;
        return {key,
                [](const LittleGamePanel& panel, std::string_view name, CommonData& data) {
                    if constexpr (asArray) {
                        data.SetArray(name, Access::Get(panel, Member));
                    } else {
                        data.SetValue(name, Access::Get(panel, Member));
                    }
                },
                [](LittleGamePanel& panel, std::string_view name, const CommonData& data) {
                    auto& field = Access::Get(panel, Member);
                    if constexpr (asArray) {
                        field = data.GetArray(name, field);
                    } else {
                        field = data.GetValue(name, field);
                    }
                }};
    }

    template <class>
    struct MemberOf;
    template <class Panel, class Value>
    struct MemberOf<Value Panel::*> {
        static_assert(std::is_base_of_v<LittleGamePanel, Panel>, "a field of a puzzle panel");
        static const Value& Get(const LittleGamePanel& panel, Value Panel::* member) {
            return static_cast<const Panel&>(panel).*member;
        }
        static Value& Get(LittleGamePanel& panel, Value Panel::* member) {
            return static_cast<Panel&>(panel).*member;
        }
    };
};

}  // namespace game
