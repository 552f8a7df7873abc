#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/object/signal.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class LittleGameTrigger;
class NavAniButton;
class OpenLittleGameButton;
class UINavigation;

/// One digit wheel of the spider lock: a strip of digit items, the first of which stands in the
/// wheel's window. Each item is named for its digit.
class ScrollLine final : public engine::Component {
public:
    /// Between two digits on the strip, in canvas units.
    static constexpr float kItemSpacing = 131.0f;
    /// How long one digit takes to roll into the window.
    static constexpr float kScrollSeconds = 0.5f;
    /// How far `SetPwd` turns a wheel looking for a digit before it gives up.
    static constexpr int kMostTurns = 100;

    static void Describe(engine::Type<ScrollLine>& type);

    /// The digit in the window, or none on an empty wheel.
    engine::Ref<NavAniButton> Current() const;
    /// The digit in the window as a number, or -1 when its name is not one.
    int CurrentDigit() const;
    const std::vector<engine::Ref<NavAniButton>>& Items() const { return _aniButtons; }

    /// Lays the strip out from the window up; only the digit in the window can be chosen.
    void Refresh();
    /// The next digit into the window, at once and without laying out.
    void DirectNext();
    /// Turns on until `digit` stands in the window, or gives up after `kMostTurns`.
    void SetPwd(int digit);
    /// The next digit rolls in from above.
    engine::Routine ScrollNext();
    /// The one before rolls in from below.
    engine::Routine ScrollLast();
    /// No digit of the wheel can be chosen any more.
    void Disable();
    void TestScroll();

    /// A digit of the wheel was clicked.
    engine::Signal<engine::Ref<ScrollLine>> OnClickEvt;

private:
    void Awake() override;
    std::string FindMistake() const;
    void SetStripY(float y);
    engine::TweenHandle TweenStripY(float y);

    std::vector<engine::Ref<NavAniButton>> _aniButtons;
};

/// A lock of digit wheels held in a spider's legs. Each turn is checked against the answer; the
/// right one either opens the lock on a coin that the player then takes, or solves the puzzle at
/// once, as the template's `Code` says.
class S03_SpiderLock final : public LittleGamePanel {
public:
    /// The lock opens on a coin that is taken in the panel; once it is taken, the success list
    /// plays over the open lock, and the base closes it after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    /// The stages of the common state.
    static constexpr int kLocked = 0;
    static constexpr int kOpen = 1;
    static constexpr int kSolved = 2;
    /// The variants: the lock opens on a coin, or the right digits solve it.
    static constexpr int kOpensOnCoin = 1;
    static constexpr int kSolvesAtOnce = 2;

    static void Describe(engine::Type<S03_SpiderLock>& type);

    /// Turns `line` one digit, forward or back, and checks the answer after.
    void Scroll(engine::Ref<ScrollLine> line, bool isNext);
    engine::Routine CheckSuccess();
    /// The coin has been taken: the puzzle is solved.
    void Success();
    void Close(bool useAnimation) override;

    const std::vector<int>& SavedPwd() const { return _savePwd; }

protected:
    void OnCreate() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    engine::Routine Turn(engine::Ref<ScrollLine> line, bool isNext);
    bool OnKey(const KeyEventData& key);
    bool IsRight() const;
    void ShowOpen();
    void KeepSavedDigitsValid();
    void SetWheels(const std::vector<int>& digits);
    void UnFocus();
    std::vector<std::string> FindMistakes() const;

    engine::Ref<UINavigation> _uiNavigation;
    std::vector<engine::Ref<ScrollLine>> _scrollLines;
    std::vector<int> _initPwd;
    std::vector<int> _password;
    engine::Ref<engine::Animator> _successAni;
    engine::Ref<engine::SceneObject> _button;
    ActionList _openEvt;
    engine::Ref<engine::SceneObject> _AD;
    engine::Ref<engine::SceneObject> _WS;
    engine::Ref<engine::SceneObject> _E;
    engine::Ref<LittleGameTrigger> _coin;
    std::string _MoveSound;
    int Code = kOpensOnCoin;
    engine::Ref<OpenLittleGameButton> _openGameButton;

    // Saved with the puzzle.
    std::vector<int> _savePwd;
    bool _isInit = false;
    /// The press that chose a wheel again, which turns nothing until the key goes down anew.
    bool _choosingPress = false;
};

}  // namespace game
