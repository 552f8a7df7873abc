/*
 * Joins the input field, the log text and two pop-up boxes to a CommandLine, which holds the
 * parsed line and its tips. Typing arrives through the field's changed signal, other keys through
 * Update, and log entries through the logger's signal. Text set with SetText is meant to be parsed
 * like typing; text set silently is not, so those callers bring _line up to date themselves or
 * leave it as it was.
 */
#include "game/devtools/console/tev_console.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/logger.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/text.h"
#include "game/devtools/commands.h"
#include "game/devtools/console/string_extra.h"

namespace game {
namespace {

using engine::Key;

constexpr float kPadding = 10.0f;

// Lets the static Help reach a console; each Awake overwrites it, so Help needs one to have woken.
struct Newest {
    engine::Ref<TevConsole> console;
};

void FitBox(engine::RectTransform& box, const engine::Text& text, float extraHeight) {
    constexpr float kLeastWidth = 355.0f;
    // A text that prefers 200 still gets 355, while one that prefers 500 gets 500.
    box.SetWidth(std::max(kLeastWidth, text.PreferredWidth()));
    StringExtra::PreferredHeight(box, text, extraHeight);
}

std::string Highlighted(std::string_view text) {
    return StringExtra::SetBold(StringExtra::SetColor(text, "#3AFAF2"));
}

}  // namespace

void TevConsole::Describe(engine::Type<TevConsole>& type) {
    type.Field("_content", &TevConsole::_content)
        .Field("_scrollViewRect", &TevConsole::_scrollViewRect)
        .Field("_inputField", &TevConsole::_inputField)
        .Field("_tipsRoot", &TevConsole::_tipsRoot)
        .Field("_tipsParent", &TevConsole::_tipsParent)
        .Field("_tipsContent", &TevConsole::_tipsContent)
        .Field("_descRoot", &TevConsole::_descRoot)
        .Field("_descParent", &TevConsole::_descParent)
        .Field("_descContent", &TevConsole::_descContent);
}

void TevConsole::Help() {
    for (const CommandData& command : engine::Service<Newest>().console->_line.Commands()) {
        engine::LogInfo("{}", command.GetMethodDesc());
    }
}

void TevConsole::ResetContent() {
    _inputField->SetTextSilently("");
    // The silent change above does not reach the parser, so the line is emptied here as well.
    _line.Edit("");
    ClearTips();
}

void TevConsole::Focus() {
    _inputField->Focus();
}

void TevConsole::Awake() {
    engine::Service<Newest>().console = this;
}

// On every enable until it has worked: the panel may be hidden again within that one frame.
void TevConsole::OnEnable() {
    if (!_isConnected) {
        StartRoutine(Connect());
    }
}

void TevConsole::Update() {
    const engine::KeyStates& keys = engine::Devices().Keys();
    if (keys.WentDown(Key::Escape)) {
        // Drops a completion by going back to the typed text. It is passed as a copy because
        // parsing the new text overwrites the typed line.
        _inputField->SetText(std::string(_line.TypedLine()));
        Focus();
    }
    if (keys.WentDown(Key::Up)) {
        SwitchHistory(true);
    }
    if (keys.WentDown(Key::Down)) {
        SwitchHistory(false);
    }
    if (keys.WentDown(Key::Backspace) && keys.IsHeld(Key::LeftControl)) {
        _inputField->SetText(_line.WithoutLastWord());
    }
    if (keys.WentDown(Key::Tab)) {
        UpdateTips(keys.IsHeld(Key::LeftShift) ? -1 : 1);
    }
    if (keys.WentDown(Key::Return) || keys.WentDown(Key::KeypadEnter)) {
        Submit();
    }
}

engine::Routine TevConsole::Connect() {
    co_await engine::NextFrame();
    // Set only after the wait, so a routine cut short leaves it false and the next OnEnable tries
    // again.
    _isConnected = true;
    engine::Service<engine::Logger>().written.Connect(*this, [this](const engine::LogEntry& entry) {
        AddContent("Console  > " + entry.message);
    });
    // Comes after the logger is connected, so the entries that AddCommand logs show up in the
    // console.
    InitCommand();
    Focus();
    _inputField->changed.Connect(*this, [this](const std::string&) { OnInputCommand(); });
    ClearTips();
}

void TevConsole::InitCommand() {
    for (CommandData& command : AllCommands()) {
        // AddCommand renames duplicates, so of two commands with one name the earlier keeps it.
        _line.AddCommand(std::move(command));
    }
}

void TevConsole::OnInputCommand() {
    _line.Edit(_inputField->GetText());
    UpdateTipsView();
}

void TevConsole::SwitchHistory(bool up) {
    if (const std::optional<std::string> entry = _line.SwitchHistory(up)) {
        // Not silent, so a recalled line becomes the typed line and gets its own tips.
        _inputField->SetText(*entry);
        _inputField->MoveCaretToEnd();
    }
}

void TevConsole::UpdateTips(int step) {
    if (const std::optional<std::string> completed = _line.Complete(step)) {
        // Silent, because _line has parsed the completed line already and an Edit would replace
        // the typed text that the next step is matched against.
        _inputField->SetTextSilently(*completed);
        _inputField->MoveCaretToEnd();
    }
    // Also needed when nothing was completed, as Complete then resets the selected index.
    UpdateTipsView();
}

// The parsed line stays in force until the next edit, so Return alone runs it again.
void TevConsole::Submit() {
    // Taken before the command runs, since the command may empty the field and the line is still
    // wanted for the history.
    const std::string line = _inputField->GetText();
    ProcessCommand(line);
    _line.RecordHistory(line);
    _inputField->SetTextSilently("");
    Focus();
    ClearTips();
}

void TevConsole::ProcessCommand(std::string_view line) {
    // What runs is the parsed command in _line; the text passed in serves only for the echo.
    const CommandData* command = _line.FindCommand(_line.Command());
    std::string echo = StringExtra::SetColor(line, "#55FF4F");
    if (!command) {
        echo = StringExtra::SetColor("无效命令", "#FF8F1C") + "  -  " + echo;
    }
    // Echoed before the run, so that whatever the command logs appears below it.
    AddContent("Command  > " + StringExtra::SetItalic(echo));
    if (command) {
        // A copy: a command that moves the focus empties the line.
        command->Run(std::vector(_line.Param()));
    }
}

void TevConsole::AddContent(std::string_view text) {
    constexpr float kTallestLog = 2000.0f;
    constexpr float kNearTheEnd = 20.0f;
    engine::RectTransform& log = _content->GetRectTransform();
    if (log.Height() > kTallestLog) {
        // Drops the whole log, not just its oldest lines, and refits it so that the measurements
        // below start from the emptied height.
        _content->SetText("");
        StringExtra::PreferredHeight(*_content, kPadding);
    }
    // Measured anew at each call, because the log's height changes between the two uses.
    const auto overflow = [&] { return std::max(log.Height() - _scrollViewRect->Height(), 0.0f); };
    // A log that does not fill its view yet is at its end, so the view goes on following it once
    // it grows past the view.
    const bool followsEnd = overflow() - log.AnchoredPosition().y <= kNearTheEnd;

    _content->SetText(fmt::format("{}{}\n", _content->GetText(), text));
    StringExtra::PreferredHeight(*_content, kPadding);
    if (followsEnd) {
        log.SetAnchoredPosition({log.AnchoredPosition().x, overflow()});
    }
}

void TevConsole::ClearTips() {
    _line.ClearTips();
    _tipsRoot->SetActive(false);
    _descRoot->SetActive(false);
}

void TevConsole::UpdateTipsView() {
    constexpr int kMostListed = 15;
    const int count = static_cast<int>(_line.Tips().size());
    // Slides the window so that the selected tip stays in it: index 20 lists 6 to 20. With no
    // selection, -1 - 14 is raised to 0.
    const int first = std::max(_line.TipsIndex() - (kMostListed - 1), 0);
    std::vector<std::string> lines;
    for (int i = first; i < std::min(first + kMostListed, count); ++i) {
        lines.push_back(TipLine(i));
    }
    _tipsRoot->SetActive(count > 0);
    _tipsContent->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    FitBox(*_tipsParent, *_tipsContent, 0.0f);
    // Comes last because it places its box by the visibility and height that the tips box has just
    // been given.
    UpdateDescView();
}

std::string TevConsole::TipLine(int index) const {
    const std::string& tip = _line.Tips()[index].listed;
    std::string line = index == _line.TipsIndex() ? StringExtra::SetColor(">" + tip, "#FFFF00")
                                                  : StringExtra::SetColor(tip, "#C0C0C0");
    if (_line.SelectIndex() == CommandLine::kNone) {
        // While the name is being typed the listed tips are names of registered commands, so the
        // lookup succeeds and is not checked.
        for (const CommandParameter& parameter : _line.FindCommand(tip)->Parameters()) {
            line += " " + parameter.name;
        }
    }
    return line;
}

void TevConsole::UpdateDescView() {
    constexpr float kGap = 2.0f;
    const CommandData* command = _line.FindCommand(_line.Command());
    _descRoot->SetActive(command != nullptr);
    if (!command) {
        return;
    }
    // A tips box 60 high lifts the description by 62; a hidden one leaves it level with the tips
    // box.
    const float rise = _tipsRoot->IsActiveSelf() ? _tipsParent->Height() + kGap : 0.0f;
    _descParent->SetAnchoredPosition(
        {_descParent->AnchoredPosition().x, _tipsParent->AnchoredPosition().y + rise});

    std::string text = command->GetMethodDesc();
    if (_line.SelectIndex() == CommandLine::kNone) {
        text = Highlighted(">" + text);
    }
    for (int index = 0; const CommandParameter& parameter : command->Parameters()) {
        const std::string desc = CommandData::GetParameterDesc(
            fmt::format("{} {}", parameter.typeName, parameter.name), parameter);
        // With the name selected the index is -1 and no parameter matches, so only the command's
        // own line above is highlighted.
        text += "\n" + (index++ == _line.SelectIndex() ? Highlighted("\t>" + desc) : "\t" + desc);
    }
    _descContent->SetText(std::move(text));
    FitBox(*_descParent, *_descContent, kPadding);
}

}  // namespace game
