#pragma once

#include <vector>

#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class KeyButton;
class NavigationButton;
class UINavigation;

/// A board of portraits: the player questions each character through the designer's list for
/// that portrait, and the lists mark the two findings. With both, the board's button comes out
/// and the board enters its second stage.
class S06_SelectionOfSuspects final : public LittleGamePanel {
public:
    /// The keys' lists forbid closing this long, in engine time.
    static constexpr float kKeyCloseLock = 0.5f;
    /// Before the button comes out, in real time.
    static constexpr float kBeforeButton = 0.5f;

    static void Describe(engine::Type<S06_SelectionOfSuspects>& type);

    /// Marks finding 1 or 2; the second of them starts the success routine.
    void SetFinish(int code);
    /// Brings the button out and enters stage 1; the board reports no success of its own.
    void ToSuccess();
    /// Closes without animation and puts the HUD's watch button away, once the close goes through.
    void SetClose();
    /// Titles each portrait's list by its place: "第1个角色", "第2个角色"...
    void SetName();

    /// Tells the level and brings the HUD's watch button back, once, when the close goes through.
    void Close(bool useAnimation) override;

    bool HasFinding1() const { return Select1; }
    bool HasFinding2() const { return Select2; }

protected:
    void OnCreate() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    engine::Routine Question(std::size_t icon);
    engine::Routine Success();
    void RunKeyList(const ActionList& list);

    std::vector<engine::Ref<NavigationButton>> _icons;
    std::vector<ActionList> Dia;
    ActionList DiaR;
    ActionList DiaE;
    engine::Ref<KeyButton> _R;
    engine::Ref<KeyButton> _E;
    engine::Ref<engine::Animator> SelectAnim1;
    engine::Ref<engine::Animator> SelectAnim2;
    engine::Ref<engine::Animator> ButtonAnim;
    engine::Ref<engine::Animator> mainAnim;
    bool Select1 = false;  ///< Saved.
    bool Select2 = false;  ///< Saved.
    engine::Ref<UINavigation> _uivav;
};

}  // namespace game
