/*
 * Splits a typed line into a command name and arguments, keeps the tips that fit the word being
 * typed, and remembers recorded lines. Edit takes typed text and rebuilds the tips, while Complete
 * puts a tip into the line and parses the result without touching the typed text. Both go through
 * UpdateCommand, which calls the change handlers when the name or the position of the last
 * argument differs from before.
 */
#include "game/devtools/console/command_line.h"

namespace game {
namespace {

/// A run of spaces is one separator, so only the first and the last word can be empty.
std::vector<std::string> SplitWords(std::string_view line) {
    // Starting with one word means that front() exists even for an empty line. "give 3 " gives
    // "give", "3" and "", and that last empty word stands for an argument just begun.
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ') {
            words.back() += line[i];
        } else if (i == 0 || line[i - 1] != ' ') {
            words.emplace_back();
        }
    }
    return words;
}

// Stepping past an end comes round to the other: with 3 entries, 3 gives 0 and -1 gives 2. Callers
// rule out a count of 0, which has no valid index.
int Wrapped(int index, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    return index > last ? 0 : index < 0 ? last : index;
}

}  // namespace

void CommandLine::AddCommand(CommandData command) {
    // Suffixes go on the original name, so a third "give" becomes "give_2", not "give_1_2".
    const std::string wanted = command.Name();
    for (int suffix = 1; FindCommand(command.Name()); ++suffix) {
        command.Rename(fmt::format("{}_{}", wanted, suffix));
    }
    engine::LogInfo("加载命令:{}", command.GetMethodDesc());
    _commandDatas.push_back(std::move(command));
}

const CommandData* CommandLine::FindCommand(std::string_view name) const {
    const auto found = std::ranges::find(_commandDatas, name, &CommandData::Name);
    // Points into the vector, so AddCommand can invalidate it.
    return found == _commandDatas.end() ? nullptr : &*found;
}

void CommandLine::Edit(std::string_view line) {
    _originContent = line;
    UpdateCommand(line);
    GenerateCommandTipsDataArray();
    GenerateTipsViewData();
}

void CommandLine::ClearTips() {
    _tips.clear();
    _tipsIndex = kNone;
}

std::optional<std::string> CommandLine::Complete(int step) {
    if (_originContent.empty() || _tips.empty()) {
        _tipsIndex = kNone;
        return std::nullopt;
    }
    _tipsIndex = Wrapped(_tipsIndex + step, _tips.size());
    const auto agreeing = std::find_if(_tips.begin() + _tipsIndex, _tips.end(), [this](auto& tip) {
        return StrEquals(tip.listed, _originContent);
    });
    if (agreeing != _tips.end()) {
        _tipsIndex = static_cast<int>(agreeing - _tips.begin());
    }

    // A copy, since UpdateCommand rebuilds _tips if the inserted text changes the number of words.
    std::string line = _tips[_tipsIndex].inserted;
    if (_selectIndex != kNone) {
        std::vector<std::string> words = _param;
        words[_selectIndex] = line;
        line = LineOf(words);
    }
    UpdateCommand(line);
    return line;
}

std::string CommandLine::WithoutLastWord() const {
    // "give 3 5" becomes "give 3", and "give 3" becomes "give " with the space kept.
    return _param.empty() ? "" : LineOf(CommandWords(_param).first(_param.size() - 1));
}

std::optional<std::string> CommandLine::SwitchHistory(bool up) {
    if (_history.empty()) {
        return std::nullopt;
    }
    // A new entry leaves the index at -1. With 3 entries, up then gives -2, which wraps to 2, the
    // newest; down gives 0, the oldest.
    _historyIndex = Wrapped(_historyIndex + (up ? -1 : 1), _history.size());
    return _history[_historyIndex];
}

void CommandLine::RecordHistory(const std::string& line) {
    if (std::ranges::find(_history, line) == _history.end()) {
        _history.push_back(line);
        _historyIndex = kNone;
    }
}

void CommandLine::UpdateCommand(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    // The handler runs before the arguments are stored, so it sees _param and _selectIndex of the
    // previous line.
    if (std::exchange(_command, words.front()) != words.front()) {
        OnInputCommandChanged();
    }
    _param.assign(words.begin() + 1, words.end());
    // Without arguments this is -1, which is kNone.
    const int last = static_cast<int>(_param.size()) - 1;
    if (std::exchange(_selectIndex, last) != last) {
        OnSelectIndexChanged();
    }
}

void CommandLine::OnInputCommandChanged() {
    _paramTipsData.clear();
    if (_selectIndex == kNone && FindCommand(_command)) {
        GenerateParamTipsDataArray();
    } else {
        _commandTipsData.clear();
    }
}

void CommandLine::OnSelectIndexChanged() {
    const CommandData* command = FindCommand(_command);
    if (command && _selectIndex != kNone && _selectIndex < std::ssize(command->Parameters())) {
        const CommandParameter& parameter = command->Parameters()[_selectIndex];
        if (parameter.buildInRealTime && parameter.tips) {
            _paramTipsData.resize(command->Parameters().size());
            _paramTipsData[_selectIndex] = parameter.tips(_param);
        }
    }
    GenerateTipsViewData();
}

void CommandLine::GenerateParamTipsDataArray() {
    for (const CommandParameter& parameter : FindCommand(_command)->Parameters()) {
        // A parameter without tips still gets an empty entry, which keeps both lists on the same
        // index.
        _paramTipsData.push_back(parameter.tips ? parameter.tips(_param) : ParameterTipsData());
    }
}

void CommandLine::GenerateCommandTipsDataArray() {
    _commandTipsData.clear();
    for (const CommandData& command : _commandDatas) {
        if (!_originContent.empty() && StrEquals(command.Name(), _originContent)) {
            _commandTipsData.push_back(command.Name());
        }
    }
}

void CommandLine::GenerateTipsViewData() {
    ClearTips();
    if (_selectIndex == kNone) {
        for (const std::string& name : _commandTipsData) {
            _tips.push_back({name, name});
        }
    } else if (_selectIndex < std::ssize(_paramTipsData)) {
        for (const ParameterTipsDataValue& tip : _paramTipsData[_selectIndex].Datas()) {
            // An empty argument is found in every title, so a parameter just begun lists all its
            // tips.
            if (tip.Title.find(_param[_selectIndex]) != std::string::npos) {
                _tips.push_back({tip.Title, tip.Value});
            }
        }
    }
}

std::string CommandLine::LineOf(CommandWords words) const {
    return fmt::format("{} {}", _command, fmt::join(words, " "));
}

}  // namespace game
