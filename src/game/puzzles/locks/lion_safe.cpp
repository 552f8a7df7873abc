/*
 * Runs a safe whose push buttons each light a fixed set of eight lines, the lit ones kept as bits
 * in _currentNumber. A selected button toggles itself first and then signals the board, which
 * lights the new lines, shows a clash or, once all eight are lit, starts the ending. The board
 * answers through Up, which sends no signal, so a reset cannot set off another. Clash and success
 * are routines that hold the player's input while their animations show. The codec at the end
 * reads a button's set of lines from data.
 */
#include "game/puzzles/locks/lion_safe.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "engine/object/types/reader.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

// The wait before a button settles into its resting state. It is shorter than kClashShown, so a
// clashing button has settled before the reset lifts it.
constexpr float kButtonTravel = 0.1f;
constexpr float kClashShown = 0.5f;
constexpr float kClashDark = 0.5f;
constexpr float kSuccessShown = 2.0f;

bool HasLine(int bits, int line) {
    return (bits & (1 << line)) != 0;
}

}  // namespace

void DescribeEnum(engine::Enum<S05_LionSafePassword>& type) {
    type.Value("One", S05_LionSafePassword::One)
        .Value("Two", S05_LionSafePassword::Two)
        .Value("Tree", S05_LionSafePassword::Tree)
        .Value("Four", S05_LionSafePassword::Four)
        .Value("Five", S05_LionSafePassword::Five)
        .Value("Six", S05_LionSafePassword::Six)
        .Value("Sev", S05_LionSafePassword::Sev)
        .Value("Eight", S05_LionSafePassword::Eight);
}

void S05_LionSafeButton::Describe(engine::Type<S05_LionSafeButton>& type) {
    type.Base<UINavigationItem>().Field("_number", &S05_LionSafeButton::_number);
}

S05_LionSafeButton::S05_LionSafeButton() {
    // Selecting a pressed button again lets it go.
    SetRepeatTriggerSelected(true);
}

void S05_LionSafeButton::Awake() {
    UINavigationItem::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
}

// Losing the selection leaves the button as it is, so several can stay down while the player moves
// on.
void S05_LionSafeButton::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    if (select) {
        StartRoutine(Toggle());
    }
}

// Flips _isPress before signalling, because the board's reset calls Up on its buttons: one just
// let go is passed over there, and one just pressed in a clash is lifted with the rest. The
// resting state is chosen after the travel, from the flags as they are then.
engine::Routine S05_LionSafeButton::Toggle() {
    if (_isPress) {
        _isPress = false;
        PlayState(_animator, "up");
        OnUpEvt.Emit(_number);
    } else {
        _isPress = true;
        PlayState(_animator, "down");
        OnPressEvt.Emit(_number);
    }
    co_await engine::WaitSeconds(kButtonTravel);
    RefreshFocus();
}

void S05_LionSafeButton::Up() {
    if (!_isPress) {
        return;
    }
    // A safe that is hidden already resets without showing the travel.
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(Release());
    } else {
        _isPress = false;
        RefreshFocus();
    }
}

engine::Routine S05_LionSafeButton::Release() {
    _isPress = false;
    PlayState(_animator, "up");
    co_await engine::WaitSeconds(kButtonTravel);
    RefreshFocus();
}

void S05_LionSafeButton::Success() {
    SetCanSelect(false);
    if (!_isPress) {
        PlayState(_animator, "right");
    }
}

void S05_LionSafeButton::RefreshFocus() {
    if (_isFocused) {
        PlayState(_animator, _isPress ? "down_hight" : "hight");
    } else {
        PlayState(_animator, _isPress ? "down_def" : "def");
    }
}

void S05_LionSafeButton::OnFocusChanged(bool focus) {
    // Kept as a flag because Toggle and Release need it after their wait, when the focus may have
    // moved.
    _isFocused = focus;
    UINavigationItem::OnFocusChanged(focus);
    RefreshFocus();
}

void S05_LionSafe::Describe(engine::Type<S05_LionSafe>& type) {
    type.Base<LittleGamePanel>()
        .Field("_lines", &S05_LionSafe::_lines)
        .Field("_buttons", &S05_LionSafe::_buttons)
        .Field("_success", &S05_LionSafe::_success)
        .Field("_UInav", &S05_LionSafe::_UInav)
        .Check(&S05_LionSafe::FindMistakes);
}

std::vector<std::string> S05_LionSafe::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_lines.size() != kLines) {
        mistakes.push_back(
            fmt::format("it has {} _lines, but the safe has {}", _lines.size(), kLines));
    }
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (!_lines[i]) {
            mistakes.push_back(fmt::format("line {} of _lines names no animator", i + 1));
        }
    }
    if (_buttons.empty()) {
        mistakes.emplace_back("it has no _buttons, so it can never open");
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) {
            mistakes.push_back(
                fmt::format("button {} of _buttons names no S05_LionSafeButton", i + 1));
        }
    }
    if (!_buttons.empty() && !CanOpen()) {
        mistakes.emplace_back(
            "no set of its buttons lights every line once and none twice, so it can never open");
    }
    return mistakes;
}

// Takes the buttons one after another and marks the sets they can reach. With buttons 15 and 240,
// the first marks 15 and the second marks 240 and, from 15, 255, so the safe can open. With 15 and
// 248, bit 8 is in both and 255 is not reached. An empty slot counts as no lines and changes
// nothing.
bool S05_LionSafe::CanOpen() const {
    // The sets of lines that buttons without a clash can light together, as bits.
    std::vector<bool> reachable(kAllLines + 1, false);
    reachable[0] = true;
    for (const engine::Ref<S05_LionSafeButton>& button : _buttons) {
        const int bits = button ? static_cast<int>(button->Number()) & kAllLines : 0;
        for (int lit = kAllLines; lit >= 0; --lit) {
            // A set that already holds one of the button's lines is skipped, which also keeps a
            // button from being used twice.
            if (reachable[lit] && (lit & bits) == 0) {
                reachable[lit | bits] = true;
            }
        }
    }
    return reachable[kAllLines];
}

void S05_LionSafe::OnCreate() {
    LittleGamePanel::OnCreate();
    Log::Info(fmt::format("{}", _buttons.size()), this);
    for (const engine::Ref<S05_LionSafeButton>& button : _buttons) {
        if (!button) {
            continue;
        }
        button->OnPressEvt.Connect(*this, [this](S05_LionSafePassword number) { OnPress(number); });
        button->OnUpEvt.Connect(*this, [this](S05_LionSafePassword) { ResetBoard(); });
    }
}

// Takes a press only if its lines are all dark. With 3 lit, a press of 12 gives 15; a press of 6
// shares bit 2 and goes to ResetNumber with _currentNumber still 3, which that routine needs to
// tell clashing lines from new ones.
void S05_LionSafe::OnPress(S05_LionSafePassword number) {
    const int bits = static_cast<int>(number);
    if ((bits & _currentNumber) != 0) {
        StartRoutine(ResetNumber(number));
        return;
    }
    for (int line = 0; line < kLines; ++line) {
        if (HasLine(bits, line)) {
            PlayLine(line, "open");
        }
    }
    _currentNumber |= bits;
    if ((_currentNumber & kAllLines) == kAllLines) {
        StartRoutine(SuccessRoutine());
    }
}

void S05_LionSafe::ResetBoard() {
    for (int line = 0; line < kLines; ++line) {
        PlayLine(line, "close_def");
    }
    for (const engine::Ref<S05_LionSafeButton>& button : _buttons) {
        if (button) {
            button->Up();
        }
    }
    _currentNumber = 0;
}

engine::Routine S05_LionSafe::ResetNumber(S05_LionSafePassword number) {
    const int bits = static_cast<int>(number);
    // Held until the routine ends, the dark wait included, because _currentNumber keeps the old
    // lines until then.
    const engine::ScopeExit input = GameState::HoldInput();
    for (int line = 0; line < kLines; ++line) {
        // With 3 lit and 6 pressed, bit 2 is in both and plays "wrong", bit 4 is new and opens,
        // and bit 1 stays as it is. All three close after the wait.
        if (HasLine(bits, line) && HasLine(_currentNumber, line)) {
            PlayLine(line, "wrong");
        } else if (HasLine(bits, line)) {
            PlayLine(line, "open");
        }
    }
    co_await engine::WaitSeconds(kClashShown);
    for (int line = 0; line < kLines; ++line) {
        if (HasLine(_currentNumber | bits, line)) {
            PlayLine(line, "close_def");
        }
    }
    for (const engine::Ref<S05_LionSafeButton>& button : _buttons) {
        if (button) {
            button->Up();
        }
    }
    co_await engine::WaitSeconds(kClashDark);
    _currentNumber = 0;
}

engine::Routine S05_LionSafe::SuccessRoutine() {
    Log::Info("成功检测", this);
    {
        // The inner block ends this hold on the input before EndPuzzle runs.
        const engine::ScopeExit input = GameState::HoldInput();
        PlayState(_success, "right");
        co_await engine::WaitSeconds(kSuccessShown);
        for (const engine::Ref<S05_LionSafeButton>& button : _buttons) {
            if (button) {
                button->Success();
            }
        }
        if (_success) {
            co_await GameUtil::WaitAnimationEnd(_success, "right");
        }
    }
    EndPuzzle(*this, kEnding);
}

// Clears the board first, so that a safe opened again starts with no line lit and no button down.
void S05_LionSafe::Close(bool useAnimation) {
    ResetBoard();
    LittleGamePanel::Close(useAnimation);
}

// A line past the end of _lines is skipped: a short list shows fewer lines, while the bits still
// count all eight.
void S05_LionSafe::PlayLine(int line, const std::string& state) const {
    const auto index = static_cast<std::size_t>(line);
    if (index < _lines.size()) {
        PlayState(_lines[index], state);
    }
}

}  // namespace game

namespace engine {

// Reads one name or a list and joins the bits: One and Tree give 1 | 4 = 5, and a repeated name
// adds nothing. The value is written only at the end, so an unknown name or an empty list reports
// an error and leaves it as it was.
void Codec<game::S05_LionSafePassword>::Read(Reader& reader, const Node& node,
                                             game::S05_LionSafePassword& value) {
    const auto readOne = [&reader](const Node& item, int& bits) {
        if (!reader.ExpectScalar(item, "a line")) {
            return false;
        }
        const auto parsed = ParseEnum<game::S05_LionSafePassword>(item.text);
        if (!parsed) {
            reader.Error(item, "unknown line '{}'{}", item.text,
                         SuggestName(item.text, EnumOf<game::S05_LionSafePassword>().Names()));
            return false;
        }
        bits |= static_cast<int>(*parsed);
        return true;
    };
    int bits = 0;
    if (node.IsList()) {
        for (const Node& item : node.items) {
            if (!readOne(item, bits)) {
                return;
            }
        }
        if (node.items.empty()) {
            reader.Error(node, "a button lights at least one line");
            return;
        }
    } else if (!readOne(node, bits)) {
        return;
    }
    value = static_cast<game::S05_LionSafePassword>(bits);
}

}  // namespace engine
