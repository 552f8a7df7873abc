#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/log.h"

namespace game {

/// The words of a line that follow the command's name.
using CommandWords = std::span<const std::string>;

/// One completion for a parameter.
struct ParameterTipsDataValue {
    std::string Title;  ///< What is listed.
    std::string Value;  ///< What is inserted.
};

class ParameterTipsData {
public:
    template <class T>
    void AddData(std::string title, const T& value) {
        _datas.push_back({std::move(title), fmt::to_string(value)});
    }
    template <class T>
    void AddData(const T& value) {
        AddData(fmt::to_string(value), value);
    }

    const std::vector<ParameterTipsDataValue>& Datas() const { return _datas; }

private:
    std::vector<ParameterTipsDataValue> _datas;
};

struct CommandParameter {
    std::string name;
    std::string desc;
    /// The word that stands in when the line has none. Without one the value is zero or empty.
    std::optional<std::string> defaultWord;
    /// Gets the words typed so far.
    std::function<ParameterTipsData(CommandWords)> tips;
    /// The tips depend on earlier words, and are made anew whenever typing reaches the parameter.
    bool buildInRealTime = false;
    std::string_view typeName;  ///< Filled in by `CommandData`.
};

/// A console command: a function of numbers, truth values and texts, with its descriptions.
class CommandData {
public:
    template <class... Args>
    CommandData(std::string name, std::string desc, void (*function)(Args...),
                std::array<CommandParameter, sizeof...(Args)> parameters = {})
        : _name(std::move(name)), _desc(std::move(desc)) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((parameters[I].typeName = TypeName<std::remove_cvref_t<Args>>()), ...);
            _func = [function]([[maybe_unused]] std::span<const Word> words) {
                function(ConvertParam<std::remove_cvref_t<Args>>(words[I])...);
            };
        }(std::index_sequence_for<Args...>());
        _parameters.assign(parameters.begin(), parameters.end());
    }

    const std::string& Name() const { return _name; }
    void Rename(std::string name) { _name = std::move(name); }
    const std::vector<CommandParameter>& Parameters() const { return _parameters; }

    /// "name-description".
    std::string GetMethodDesc() const;
    /// `text`, then the parameter's description and default.
    static std::string GetParameterDesc(std::string text, const CommandParameter& parameter);

    /// Throws for more words than it has parameters, unless it has none.
    void Run(CommandWords words) const;

private:
    using Word = std::optional<std::string>;

    template <class T>
    static constexpr std::string_view TypeName() {
        return std::same_as<T, bool>         ? "bool"
               : std::is_integral_v<T>       ? "int"
               : std::is_floating_point_v<T> ? "float"
                                             : "string";
    }

    /// A word that does not parse is logged and gives zero.
    template <class T>
    static T ConvertParam(const Word& word) {
        T value{};
        if (word && !Parse(*word, value)) {
            engine::LogError("'{}' is no {}", *word, TypeName<T>());
            return T{};
        }
        return value;
    }

    static bool Parse(const std::string& word, std::string& value);
    static bool Parse(const std::string& word, bool& value);
    template <class Number>
    static bool Parse(const std::string& word, Number& value) {
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        return error == std::errc() && stop == end && std::isfinite(static_cast<double>(value));
    }

    std::string _name;
    std::string _desc;
    std::vector<CommandParameter> _parameters;
    std::function<void(std::span<const Word>)> _func;
};

/// Whether two texts are equal, but for case, over the length of the shorter one.
bool StrEquals(std::string_view a, std::string_view b);

}  // namespace game
