#pragma once

#include <string>
#include <vector>

#include "engine/object/signal.h"
#include "game/core/base_mono.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class KeyButton;
class UINavigation;

/// A gear of the repairman's box. It shows one of four positions and turns one on, the fourth
/// back to the first.
class RepairmanBoxGear final : public BaseMono {
public:
    static constexpr int kPositions = 4;

    static void Describe(engine::Type<RepairmanBoxGear>& type);

    /// One position on, with its turning state.
    void Roll();

    int Number() const { return _number; }
    int SameNumber() const { return _sameNumber; }
    const engine::Ref<engine::SceneObject>& Hight() const { return _hight; }

protected:
    void Awake() override;
    /// A box shown again has its animators back at their start: the gear shows its position again.
    void OnEnable() override;

private:
    void ShowRest();

    int _number = 1;
    /// A second position that counts as right, or 0 or less for none. A new gear keeps 1, so
    /// that one left at its start counts as right in the first position whatever its answer.
    int _sameNumber = 1;
    engine::Ref<engine::SceneObject> _hight;
    engine::Ref<engine::Animator> _animator;
};

/// A lever of the box that turns its own group of gears together. Choosing it is a click: it
/// turns its gears once and lets go of its selection.
class RepairmanBoxGearController final : public UINavigationItem {
public:
    static void Describe(engine::Type<RepairmanBoxGearController>& type);

    void SetSelected(bool selected) override;
    /// Lets go of the focus, turns the gears with the lever's click, and takes the focus back.
    engine::Routine PlayClickAnimation();

    bool IsRolling() const { return _isRolling; }

    /// Chosen while it is not turning.
    engine::Signal<> OnClickEvt;

protected:
    void Awake() override;
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

private:
    std::vector<engine::Ref<RepairmanBoxGear>> _rollGear;
    std::string _idleAnimation = "idle";
    std::string _focusAnimation = "focus";
    std::string _clickAnimation = "click";
    bool _isRolling = false;
    engine::Ref<engine::Animator> _animator;
};

/// The repairman's box: a row of gears, each at one of four positions, turned in fixed groups by
/// levers. When every gear shows its answer the box opens on its second page; the check button
/// shakes a wrong arrangement.
///
/// The gears are not kept in the record: a box closed with its animation is shown again as it was
/// left, a new one starts from the template.
class RepairmanBoxPanel final : public LittleGamePanel {
public:
    /// The opened page stays up while the level hears of it, and the base closes it after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static constexpr int kGearsPage = 0;
    static constexpr int kOpenedPage = 1;

    static void Describe(engine::Type<RepairmanBoxPanel>& type);

    /// Every gear shows its answer (or its second right position). No effect.
    bool OnlyCheck() const;
    engine::Routine DoGearController(engine::Ref<RepairmanBoxGearController> controller);
    engine::Routine CheckFinishP1();
    engine::Routine FinishP1();

    void OnTestButton() override;

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    std::vector<std::string> FindMistakes() const;
    bool IsGearRight(std::size_t index) const;

    engine::Ref<engine::SceneObject> _p1;
    engine::Ref<engine::SceneObject> _p2;
    std::vector<engine::Ref<RepairmanBoxGearController>> _boxGearControllers;
    std::vector<engine::Ref<RepairmanBoxGear>> _gears;
    std::vector<int> _password;
    engine::Ref<KeyButton> _keyButton;
    engine::Ref<UINavigation> _p1Nav;
};

}  // namespace game
