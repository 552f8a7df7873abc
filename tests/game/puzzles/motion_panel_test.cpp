/*
 * Runs the motion panel on a stub mechanism and tells from four counters which of its action lists
 * ran. The fixture writes one puzzle whose lists each add 1 to a global state of their own. The
 * tests set the button states directly, call CheckSuccess or reopen the panel, and let time pass
 * before they read the counters. Input and the close key are checked along the way, because the
 * panel holds both while it works.
 */
#include "game/puzzles/evidence/motion_panel.h"

#include "game/core/game_state.h"
#include "game/scene/scene_state.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kMotion = 9505;
constexpr int kPart = 1;  // An item of the test world: the part that the mechanism takes.
/// Global states that its lists count up, so that a test sees which ran.
constexpr int kOpened = 1091921;
constexpr int kHad = 1091922;
constexpr int kLacked = 1091923;
constexpr int kSet = 1091924;

// The doubled braces come out single here. The result goes into the template as an argument, which
// fmt does not parse again, so it needs no further escaping.
std::string Count(int state) {
    return fmt::format(
        "SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Plus, _value: 1}}",
        state);
}

/// A mechanism whose two buttons and key are scene states of its own, kept with it.
class MotionPanelTest : public PuzzleTest {
protected:
    MotionPanelTest() {
        // The delay in OpenActions keeps the opening list busy for 0.3 seconds, which gives a test
        // time to see input held. SetActions writes state 3, the one the tests read back as
        // kKeyPlaced.
        WritePuzzle(kMotion, "Motion",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - S06_MotnPanel:
      _state: States
      itemId: {0}
      _sceneComponents: [{{_guid: motion-states, _target: States}}]
      OpenActions: [DelayAction: {{_delayTime: 0.3}}, {1}]
      HaveActions: [{2}]
      NotHaveActions: [{3}]
      SetActions: [SetStateAction: {{_stateType: SceneState, _sceneState: States, _stateId: 3, _operation: Set, _value: 1}}, {4}]
children:
  - name: States
    components:
      - SceneState: {{_states: [{{_id: 1, _name: 左按钮}}, {{_id: 2, _name: 右按钮}}, {{_id: 3, _name: 钥匙状态}}]}}
)",
                                kPart, Count(kOpened), Count(kHad), Count(kLacked), Count(kSet)));
        StartPuzzles();
    }

    static int Ran(int state) { return GameManager::Instance().GetGlobalState(state); }
    static SceneState& States(const LittleGamePanel& panel) {
        return *panel.Owner().Find("States")->GetComponent<SceneState>();
    }
};

TEST_F(MotionPanelTest, WithOneButtonSetWorkingItWaitsAMomentAndChangesNothing) {
    const auto panel = Open<S06_MotnPanel>(kMotion);
    States(*panel).SetState(S06_MotnPanel::kLeftButton, 1);
    panel->CheckSuccess();
    RunSeconds(S06_MotnPanel::kAfterCheck + 0.2f);
    // The counters only go up from 0, so a sum of 0 means that none of the four lists ran.
    EXPECT_EQ(Ran(kOpened) + Ran(kHad) + Ran(kLacked) + Ran(kSet), 0);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
}

TEST_F(MotionPanelTest, WithBothButtonsItOpensThenRunsTheListForHoldingItsPartOrLackingIt) {
    const auto panel = Open<S06_MotnPanel>(kMotion);
    auto& states = States(*panel);
    states.SetState(S06_MotnPanel::kLeftButton, 1);
    states.SetState(S06_MotnPanel::kRightButton, 1);

    panel->CheckSuccess();
    // Still inside the 0.3 seconds of the opening list's delay.
    RunSeconds(0.1f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    EXPECT_FALSE(GameState::IsEnabledCloseLittleGame());
    RunSeconds(1.0f);
    EXPECT_EQ(Ran(kOpened), 1);
    // The part has not been gained yet, so the list for lacking it runs and the key state is left
    // alone.
    EXPECT_EQ(Ran(kLacked), 1);
    EXPECT_EQ(Ran(kHad) + Ran(kSet), 0);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());

    // The buttons are still set, so the second check opens the mechanism again and kOpened reaches
    // 2. What differs is the part in hand, which leads to the other list and then to SetActions.
    GameManager::Instance().GainItemCount(kPart, 1);
    panel->CheckSuccess();
    RunSeconds(1.2f);
    EXPECT_EQ(Ran(kOpened), 2);
    EXPECT_EQ(Ran(kHad), 1);
    EXPECT_EQ(Ran(kSet), 1);
    EXPECT_EQ(states.GetState(S06_MotnPanel::kKeyPlaced), 1);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(MotionPanelTest, OpenedAgainWithBothButtonsSetAndItsPartInHandItSetsThePartAtOnce) {
    auto panel = Open<S06_MotnPanel>(kMotion);
    States(*panel).SetState(S06_MotnPanel::kLeftButton, 1);
    States(*panel).SetState(S06_MotnPanel::kRightButton, 1);
    // Closed without its animation the panel is destroyed, as the empty reference below shows. The
    // reopened panel is a new one and finds the buttons set through the kept scene states.
    panel->Close(false);
    RunSeconds(1.0f);
    ASSERT_FALSE(panel);

    GameManager::Instance().GainItemCount(kPart, 1);
    panel = Open<S06_MotnPanel>(kMotion);
    // CheckSuccess is not called here: opening the panel is enough to set the part, and the
    // opening list does not run.
    EXPECT_EQ(Ran(kSet), 1);
    EXPECT_EQ(Ran(kOpened), 0);
    EXPECT_EQ(States(*panel).GetState(S06_MotnPanel::kKeyPlaced), 1);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(MotionPanelTest, ItsClosingAnimationHoldsTheCloseForItsLength) {
    const auto panel = Open<S06_MotnPanel>(kMotion);
    panel->CloseAnim();
    // Asked for right after CloseAnim, this close does not take effect while the animation lasts.
    panel->Close(true);
    RunSeconds(S06_MotnPanel::kCloseAnimSeconds - 0.5f);
    EXPECT_TRUE(panel->Owner().IsActiveInHierarchy());
    // Goes 0.5 seconds past the end of the animation, after which the next close works.
    RunSeconds(1.0f);
    panel->Close(true);
    RunSeconds(1.0f);
    // Either an empty reference or an inactive panel counts as closed.
    EXPECT_FALSE(panel && panel->Owner().IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
