#pragma once

#include <string>
#include <variant>

#include "engine/object/object.h"

namespace game {

/// Says who holds a gate of `GameState` shut. Tokens compare by value, and kinds never equal each
/// other. An owner that is no engine object keeps a token from `GameState::CreateToken`.
class Token {
public:
    /// Nobody's.
    Token() = default;
    Token(const engine::Object& owner) : _value(owner.GetInstanceId()) {}
    Token(int number) : _value(number) {}
    Token(std::string name) : _value(std::move(name)) {}
    Token(const char* name) : _value(std::string(name)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// The owner, for a report of who holds a gate.
    const auto& Value() const { return _value; }
    bool operator==(const Token&) const = default;

private:
    friend class GameState;

    std::variant<std::monostate, engine::InstanceId, int, std::string> _value;
};

}  // namespace game
