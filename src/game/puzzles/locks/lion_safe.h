#pragma once

#include <vector>

#include "engine/object/signal.h"
#include "engine/object/types/codecs.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class UINavigation;

/// The eight lines of the lion safe, one bit each: line i is bit 1 << i. A button's value may
/// combine several.
enum class S05_LionSafePassword {
    One = 1,
    Two = 2,
    Tree = 4,
    Four = 8,
    Five = 16,
    Six = 32,
    Sev = 64,
    Eight = 128,
};
void DescribeEnum(engine::Enum<S05_LionSafePassword>& type);

/// A push button of the lion safe. Selecting it presses it, selecting it again lets it go.
class S05_LionSafeButton final : public UINavigationItem {
public:
    static void Describe(engine::Type<S05_LionSafeButton>& type);

    S05_LionSafeButton();

    bool IsPress() const { return _isPress; }
    S05_LionSafePassword Number() const { return _number; }

    /// Lets it go without a word to the safe.
    void Up();
    /// It can no longer be chosen; one that is up lights as the safe opens.
    void Success();
    void RefreshFocus();

    /// With its lines, when it goes down and when the player lets it go.
    engine::Signal<S05_LionSafePassword> OnPressEvt;
    engine::Signal<S05_LionSafePassword> OnUpEvt;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

private:
    engine::Routine Toggle();
    engine::Routine Release();

    bool _isPress = false;
    engine::Ref<engine::Animator> _animator;
    S05_LionSafePassword _number = S05_LionSafePassword::One;
    bool _isFocused = false;
};

/// A safe with eight dark lines and push buttons, each lighting some of them. A button that
/// would light a lit line flashes the clash and darkens the board; letting any button go darkens
/// it too. The safe opens when the pressed buttons light all eight lines, none twice.
class S05_LionSafe final : public LittleGamePanel {
public:
    /// The board stays up while the door swings open over it, and the base closes it after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kLines = 8;
    static constexpr int kAllLines = (1 << kLines) - 1;

    static void Describe(engine::Type<S05_LionSafe>& type);

    void Close(bool useAnimation) override;

    /// The clash of a button of that value with the lit lines.
    engine::Routine ResetNumber(S05_LionSafePassword number);

    int CurrentNumber() const { return _currentNumber; }

protected:
    void OnCreate() override;

private:
    void OnPress(S05_LionSafePassword number);
    void ResetBoard();
    engine::Routine SuccessRoutine();
    void PlayLine(int line, const std::string& state) const;
    /// A line or a button that is not there, or buttons that can never light every line once.
    std::vector<std::string> FindMistakes() const;
    bool CanOpen() const;

    std::vector<engine::Ref<engine::Animator>> _lines;
    std::vector<engine::Ref<S05_LionSafeButton>> _buttons;
    engine::Ref<engine::Animator> _success;
    engine::Ref<UINavigation> _UInav;
    int _currentNumber = 0;  ///< The lit lines, as bits.
};

}  // namespace game

namespace engine {

/// A value of the lion safe's lines: a name, or a list of names for several lines.
template <>
struct Codec<game::S05_LionSafePassword> {
    static void Read(Reader& reader, const Node& node, game::S05_LionSafePassword& value);
};

}  // namespace engine
