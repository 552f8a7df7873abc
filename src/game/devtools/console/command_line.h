#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/devtools/console/command.h"

namespace game {

/// The console without its looks: the commands, the line being typed, its tips and the history.
class CommandLine {
public:
    static constexpr int kNone = -1;

    struct Tip {
        std::string listed;
        std::string inserted;
    };

    /// A name that is taken becomes the first free one of "name_1", "name_2" and so on.
    void AddCommand(CommandData command);
    const std::vector<CommandData>& Commands() const { return _commandDatas; }
    /// For use on the spot; null if there is none.
    const CommandData* FindCommand(std::string_view name) const;

    /// Takes a line that the user has typed.
    void Edit(std::string_view line);
    /// As it was typed, whatever has been completed since.
    const std::string& TypedLine() const { return _originContent; }

    const std::string& Command() const { return _command; }
    const std::vector<std::string>& Param() const { return _param; }
    /// The argument being typed; `kNone` while that is the command's name.
    int SelectIndex() const { return _selectIndex; }

    const std::vector<Tip>& Tips() const { return _tips; }
    int TipsIndex() const { return _tipsIndex; }
    void ClearTips();

    /// Selects the next tip, or with -1 the previous, and gives the line with it inserted.
    std::optional<std::string> Complete(int step);

    std::string WithoutLastWord() const;

    /// Nothing while the history is empty.
    std::optional<std::string> SwitchHistory(bool up);
    void RecordHistory(const std::string& line);

private:
    void UpdateCommand(std::string_view line);
    void OnInputCommandChanged();
    void OnSelectIndexChanged();
    void GenerateParamTipsDataArray();
    void GenerateCommandTipsDataArray();
    void GenerateTipsViewData();
    std::string LineOf(CommandWords words) const;

    std::vector<CommandData> _commandDatas;
    std::string _originContent;
    std::string _command;
    std::vector<std::string> _param;
    int _selectIndex = kNone;
    std::vector<std::string> _commandTipsData;
    std::vector<ParameterTipsData> _paramTipsData;  ///< One for each parameter of the command.
    std::vector<Tip> _tips;
    int _tipsIndex = kNone;
    std::vector<std::string> _history;
    int _historyIndex = 0;
};

}  // namespace game
