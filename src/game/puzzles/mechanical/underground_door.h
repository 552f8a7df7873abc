#pragma once

#include <string>
#include <vector>

#include "game/core/base_mono.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class NavigationButton;
class UINavigation;
struct KeyEventData;

/// One disc of the underground door: the hexagonal centre, turned in sixths, or one of the six
/// square discs around it, turned in quarters. Its symbols stay upright while it turns.
class UndergroundDoor_Gear final : public BaseMono {
public:
    static constexpr int kCenterSteps = 6;
    static constexpr int kOuterSteps = 4;

    static void Describe(engine::Type<UndergroundDoor_Gear>& type);

    /// One step clockwise, and one back.
    void Add();
    void Reduce();

    int Steps() const { return Iscenter ? kCenterSteps : kOuterSteps; }
    /// Degrees of one step.
    float StepAngle() const { return 360.0f / static_cast<float>(Steps()); }
    /// The symbol that it shows at `step`: towards the centre for an outer disc, on face `step`
    /// for the centre. -1 for a step that its template leaves out.
    int Symbol(int step) const;

    int NowCheckCode = 0;
    bool Iscenter = false;
    std::vector<int> disc;
    engine::Ref<NavigationButton> up;
    engine::Ref<NavigationButton> down;
    engine::Ref<NavigationButton> left;
    engine::Ref<NavigationButton> right;

protected:
    void LateUpdate() override;

private:
    std::vector<std::string> FindMistakes() const;

    std::vector<engine::Ref<engine::Transform>> discT;
};

/// The dial of the underground door: a hexagonal centre disc and six square discs around it.
/// Each face of the centre must show the symbol of the outer disc against it; a lamp beside the
/// face lights while its pair agrees, and with all six agreeing the door opens. The steps are
/// written to the world's free keys at every close, though a new panel starts from its template.
class UndergroundDoor final : public LittleGamePanel {
public:
    /// The door opens in the panel and its own list tells the level.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::OwnList;
    static constexpr int kDiscs = 7;
    static constexpr int kFaces = 6;
    /// Where the steps are written, centre first, a digit each.
    static constexpr std::string_view kRotateKey = "UndergroundDoor_Rotate";
    static constexpr float kTurnSeconds = 1.0f;

    static void Describe(engine::Type<UndergroundDoor>& type);

    UndergroundDoor();

    void Close(bool useAnimation) override;

    /// Turns the focused disc one step.
    engine::Routine ToRotate(bool clockwise);
    /// Lights the lamps of the pairs that agree, and opens the door when all do.
    void CheckSuccess();
    engine::Routine Success();
    /// The steps last written, centre first; empty when none were.
    static std::vector<int> GetCode();
    /// Turns the drawings to the steps last written (not the steps themselves).
    void init();

    /// The outer disc that centre face `face` lies against at the centre's step.
    static int OuterFor(int face, int centerStep);
    bool IsRight(int face) const { return _IsRight[static_cast<std::size_t>(face)]; }
    const engine::Ref<UndergroundDoor_Gear>& Gear(int index) const {
        return _gear[static_cast<std::size_t>(index)];
    }

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    std::vector<std::string> FindMistakes() const;
    void OnKey(const KeyEventData& key);
    int FocusedIndex() const;
    void FocusNeighbour(engine::Vec2 direction);
    void StartTurn(bool clockwise);
    void ResetDiscs();

    std::vector<engine::Ref<UndergroundDoor_Gear>> _gear;
    std::vector<engine::Ref<NavigationButton>> _button;
    ActionList successList;
    engine::Ref<UINavigation> uinav;
    engine::Ref<engine::Animator> _mainAnim;
    std::vector<engine::Ref<engine::Animator>> _CenterBtnRight;
    std::vector<bool> _IsRight;
    engine::Ref<engine::SceneObject> _mask;
    std::string _selectSound;
    // In the template, but the dial does nothing with them.
    ActionList LoadAction;
    ActionList NotHaveAction;
    int ItemID = 0;
    /// The steps that the template gives, to which every opening returns.
    std::vector<int> _templateSteps;
};

}  // namespace game
