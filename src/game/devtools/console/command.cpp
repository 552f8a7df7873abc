/*
 * Describes a console command for display and runs it by lining up the typed words with its
 * parameters, which the function stored by the constructor then converts and passes on.
 */
#include "game/devtools/console/command.h"

namespace game {
namespace {

std::string WithDesc(std::string text, std::string_view desc) {
    return desc.empty() ? text : fmt::format("{}-{}", text, desc);
}

// Changes ASCII letters only, so the bytes of UTF-8 text stay as they are.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string CommandData::GetMethodDesc() const {
    return WithDesc(_name, _desc);
}

std::string CommandData::GetParameterDesc(std::string text, const CommandParameter& parameter) {
    text = WithDesc(std::move(text), parameter.desc);
    return parameter.defaultWord ? text + fmt::format(" [{0}]", *parameter.defaultWord) : text;
}

void CommandData::Run(CommandWords words) const {
    // A command without parameters ignores extra words.
    if (!_parameters.empty() && words.size() > _parameters.size()) {
        throw std::invalid_argument(fmt::format("{} takes at most {} words, not {}", _name,
                                                _parameters.size(), words.size()));
    }
    std::vector<Word> given;
    given.reserve(_parameters.size());
    // `_func` reads one entry for each parameter without checking the count, so missing words are
    // filled with the default or left empty.
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        given.push_back(i < words.size() ? words[i] : _parameters[i].defaultWord);
    }
    _func(given);
}

bool CommandData::Parse(const std::string& word, std::string& value) {
    value = word;
    return true;
}

// "TRUE" and "False" parse; "1" does not.
bool CommandData::Parse(const std::string& word, bool& value) {
    const auto is = [&](std::string_view name) {
        return std::ranges::equal(word, name, {}, Lower);
    };
    value = is("true");
    return value || is("false");
}

// "Tele" equals "teleport", and an empty text equals everything.
bool StrEquals(std::string_view a, std::string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    return std::ranges::equal(a.substr(0, length), b.substr(0, length), {}, Lower, Lower);
}

}  // namespace game
