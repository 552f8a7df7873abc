#pragma once

#include <array>
#include <vector>

#include "engine/object/routine.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class NavigationButton;
class SoundPlayer;
class UINavigation;

/// The combination lock of a torch holder: three rows of five symbols, each turned a symbol at a
/// time. Every symbol has a number, and the torch lights when the numbers at the centre make its
/// code. One class serves the left torch and the right, each with its code and three global
/// states that keep its centres between openings. On the very first opening of either, the
/// controls wait two seconds, and as long as a dialogue shows.
class S04_Torch final : public LittleGamePanel {
public:
    /// The torch lights over the open panel, and its success list plays there; the panel closes
    /// itself once the list has ended.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kRows = 3;
    static constexpr int kSymbols = 5;
    /// Where the symbols beside the centre stand, one step and two.
    static constexpr float kSymbolStep = 381.0f;
    /// Records that the first opening's wait has been shown, on either torch.
    static constexpr int kDelayShownState = 99999110;
    static constexpr int kDelayShown = 10;
    static constexpr std::string_view kClickSound =
        "event:/LittleGame/Chapter3/Night/StoneTurning/Chapter3_LittleGame_StoneTurning_Click";

    /// A torch's global states, row by row, and the numbers that light it.
    struct Torch {
        std::array<int, kRows> states;
        std::array<int, kRows> code;
    };
    static constexpr Torch kLeft{{40034, 40035, 40036}, {2, 8, 13}};
    static constexpr Torch kRight{{40037, 40038, 40039}, {4, 7, 16}};

    static void Describe(engine::Type<S04_Torch>& type);

    /// Takes the panel's closing on, sending the exit event first.
    void Close(bool useAnimation) override;

    /// The focus steps a row down or up, round from the last to the first.
    void ChangeNav(bool IsDown);
    engine::Routine Turn(int row, int direction);

    int CurCode(int row) const { return curCode[static_cast<std::size_t>(row)]; }
    int CurNavCode() const { return curNavCode; }
    bool CanUseControls() const { return CanUse; }
    bool InFinish() const { return inFinish; }

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    const Torch& Which() const { return isLeft ? kLeft : kRight; }
    const std::vector<int>& Conversion(int row) const;
    const std::vector<engine::Ref<engine::Transform>>& Buttons(int row) const;
    const std::vector<engine::Ref<NavigationButton>>& NavButtons(int row) const;
    bool Blocked() const { return inFinish || !CanUse; }
    bool OnKey(const KeyEventData& key);
    void FocusRow(int row);
    void ReArray(int row);
    engine::Routine ToFinish();
    engine::Routine ToDelayInput();
    std::vector<std::string> FindMistakes() const;

    RowId<SceneEventDefineConfig> _ExitEventId;
    float _moveTime = 1.0f;
    int curNavCode = 0;
    std::vector<engine::Ref<engine::Transform>> _Button1;
    std::vector<engine::Ref<engine::Transform>> _Button2;
    std::vector<engine::Ref<engine::Transform>> _Button3;
    std::array<int, kRows> curCode{};
    std::vector<engine::Ref<engine::Transform>> _ButtonParents;
    engine::Ref<UINavigation> _nav;
    std::vector<engine::Ref<NavigationButton>> _NavButtons1;
    std::vector<engine::Ref<NavigationButton>> _NavButtons2;
    std::vector<engine::Ref<NavigationButton>> _NavButtons3;
    bool isLeft = false;
    std::vector<int> Conversion1;
    std::vector<int> Conversion2;
    std::vector<int> Conversion3;
    engine::Ref<engine::Animator> _buttonAnim;
    engine::Ref<engine::SceneObject> finishMask;
    engine::Ref<SoundPlayer> _sp;
    bool CanUse = true;
    bool inFinish = false;
    engine::RoutineHandle _delayInput;
};

}  // namespace game
