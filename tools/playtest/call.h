#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/types/enum.h"
#include "engine/object/types/problems.h"

struct lua_State;

namespace playtest {

/// An object's path, or a point of the screen as two numbers.
using Target = std::variant<std::string, engine::Vec2>;

/// Something that the script names by a text or by an id.
using NameOrId = std::variant<std::string, int>;

/// A table of whole numbers under their names.
using Record = std::map<std::string, int>;

/// A function of the script. It can be called until the verb that was given it returns.
using Condition = std::function<bool()>;

/// The value of that name; throws, with the nearest name, if there is none.
template <class E>
E Named(std::string_view name) {
    // Not the application's copy, because a verb may come before the game has started.
    const engine::Enum<E> type;
    const auto found = std::ranges::find(type.Names(), name);
    if (found == type.Names().end()) {
        throw std::invalid_argument(
            fmt::format("unknown name '{}'{}", name, engine::SuggestName(name, type.Names())));
    }
    return type.Values()[found - type.Names().begin()];
}

/// One call of a verb: takes its arguments from left to right, and gives its results.
class Call {
public:
    explicit Call(lua_State* lua);

    template <class T>
    T Take() {
        T value{};
        Take(value);
        return value;
    }

    /// Throws if the script gave more than has been taken.
    void ExpectEnd() const;

    void Give(bool value);
    void Give(int value);
    void Give(float value);
    void Give(std::string_view value);
    void Give(const std::string& value) { Give(std::string_view(value)); }
    /// As two numbers.
    void Give(engine::Vec2 value);
    /// As a table.
    void Give(const std::vector<std::string>& values) { GiveList(values); }
    void Give(const std::vector<Record>& values) { GiveList(values); }
    void Give(const Record& record);

    int ResultCount() const;

private:
    void Take(bool& value);
    void Take(int& value);
    void Take(float& value);
    void Take(std::string& value);
    void Take(engine::Vec2& value);
    void Take(Target& value);
    void Take(NameOrId& value);
    void Take(Condition& value);

    template <class E>
        requires std::is_enum_v<E>
    void Take(E& value) {
        value = Named<E>(Take<std::string>());
    }

    template <class T>
    void Take(std::optional<T>& value) {
        if (!SkipAbsent()) {
            value = Take<T>();
        }
    }

    bool SkipAbsent();

    void GiveList(const auto& values) {
        GiveTable();
        for (int index = 1; const auto& value : values) {
            Give(value);
            MoveIntoTable(index++);
        }
    }
    void GiveTable();
    void MoveIntoTable(int index);

    lua_State* _lua;
    int _argumentCount;
    int _next = 1;
};

}  // namespace playtest
