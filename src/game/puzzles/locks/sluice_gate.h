#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/core/input/key_event_data.h"
#include "game/core/token.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class NavigationButton;
class UINavigation;

/// A sluice of four stages, each opened by setting a row of levers to its own answer. A lever
/// stands in one of three positions; a click moves it on, the keys move it either way. A stage
/// that matches lights its mark, and the levers fall back to the first position for the next.
/// After the last, the gate swings shut and the player confirms.
class S03_SluiceGate final : public LittleGamePanel {
public:
    /// The gate has swung shut over the panel already; confirming reports it, and the base closes
    /// the panel with its animation.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kPositions = 3;
    static constexpr int kStages = 4;

    static void Describe(engine::Type<S03_SluiceGate>& type);

    /// The lever's position, or -1 for a button that is not one of the levers.
    int GetState(const NavigationButton& lever) const;
    void SetState(const NavigationButton& lever, int position);
    int GetStateIndex(const NavigationButton& lever) const;
    using LittleGamePanel::GetState;
    using LittleGamePanel::SetState;

    void CheckSuccess();
    /// Reports success, in any stage.
    void Finish();

    const std::vector<int>& LeverStates() const { return _btnState; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    /// A sentence for each count, answer or link of the template that its rules cannot work with.
    std::vector<std::string> FindMistakes() const;

    /// The panel's own keys; false for those that the navigation's routing takes.
    bool OnKey(const KeyEventData& key);
    /// Keeps a key pressed while the levers are checked, for when the check lets go.
    void KeepWaitingKey(const KeyEventData& key);
    void TakeWaitingKeys();

    void OnLeverClick(std::size_t lever);
    void MoveLever(std::size_t lever, int to);
    bool MoveFocusedLever(bool onward);
    bool LeversMatch(int stage) const;
    void ShowLever(std::size_t lever, const std::string& state) const;
    engine::Routine CheckRoutine();

    ActionList _finishEvt;
    std::vector<engine::Ref<NavigationButton>> _buttons;
    std::vector<std::string> pwd;
    engine::Ref<UINavigation> _navigation;
    engine::Ref<NavigationButton> _success;
    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<engine::Ref<engine::SceneObject>> _anis;
    engine::Ref<engine::Animator> _finish;
    std::vector<int> _btnState;  ///< Saved too.
    bool _stagesShown = false;   ///< The stages of the record, once for the instance.
    /// The token of the short pause after a lever move, while it holds input.
    std::optional<Token> _checkPause;
    std::deque<KeyEventData> _waitingKeys;
};

}  // namespace game
