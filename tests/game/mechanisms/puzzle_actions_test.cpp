/*
 * Runs puzzle actions from the scene event lists of a small test level and watches whether the
 * list around an action goes on. Every list ends by adding 1 to one global state, so the rise of
 * that counter tells how many lists got past their action. A puzzle's success comes back on the
 * same event channel that starts the lists, and the fixture counts it there. The tests send events
 * through Step and then read the counter, the panel's visibility and the success count.
 */
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Must differ from the scene events below: a success is sent as a scene event too, and an id from
// 1 to 6 would start one of Shore's lists.
constexpr int kSuccessEvent = 77;
// A global state that a list counts in once it goes on past the action under test.
constexpr int kWentOn = 40;

// Scene events of Shore's lists.
constexpr int kOpen = 1;
constexpr int kClose = 2;
constexpr int kFinish = 3;
constexpr int kOpenUnknown = 4;
constexpr int kOpenSnooker = 5;
constexpr int kChangeReading = 6;

// The action is pasted in as YAML, and doubled braces are fmt's escape for literal ones. The state
// is raised with Plus rather than set, so two lists that both go on add 2.
std::string List(int event, std::string_view action) {
    return fmt::format(
        "{{_defineId: {}, _actions: [{}, SetStateAction: {{_stateType: GlobalState, "
        "_stateId: {}, _operation: Plus, _value: 1}}]}}",
        event, action, kWentOn);
}

/// A lock (also standing in for the snooker table), opened, closed and solved by Shore's lists.
class PuzzleActionsTest : public WorldTest {
protected:
    PuzzleActionsTest() {
        // Both rows name the same prefab, so IsShown covers either way of opening, and closing
        // 9001 also takes away what the snooker action opened.
        WriteTable("LittleGameConfig",
                   "id,prefab_name,name\n7,TestLock,Snooker\n9001,TestLock,Lock");
        UseShipped("Cursors");
        WriteResource("UI/TestLock.yaml",
                      fmt::format("components:\n  - RectTransform: {{anchors: Stretch}}\n"
                                  "  - LittleGamePanel: {{_successEvent: {}}}",
                                  kSuccessEvent));
        WriteLevel("Shore",
                   fmt::format(R"(
- name: Puzzles
  components:
    - SceneEventDefineComponent:
        _data: [{}, {}, {}, {}, {}, {}]
)",
                               List(kOpen, "OpenLittleGame: {_littleGame: 9001, _wait: false}"),
                               List(kClose, "CloseLittleGame: {_littleGame: 9001}"),
                               List(kFinish, "finishLittleGameAction: {_littleGame: 9001}"),
                               List(kOpenUnknown, "OpenLittleGame: {_littleGame: 1234}"),
                               List(kOpenSnooker, "OpenSnookerGame: {_configId: 1}"),
                               List(kChangeReading, "ChangeRInfo: {_newCheckId: 3}")));
        StartGame();
        // Step's own events pass through this listener as well, hence the test for the success id.
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([this](int id) {
                          if (id == kSuccessEvent) {
                              ++successes;
                          }
                      }));
    }

    /// Runs a list of Shore, and gives it a second.
    void Step(int event) {
        EventMgr::Send(EventList::TriggerSceneEvent, event);
        RunSeconds(1.0f);
    }
    static bool IsShown() { return GameUI::IsShown("TestLock"); }
    static int WentOn() { return Game().GetGlobalState(kWentOn); }

    int successes = 0;
};

TEST_F(PuzzleActionsTest, AnOpenedPuzzleHoldsItsListUntilItClosesWhateverItsWaitSays) {
    for (const int opening : {kOpen, kOpenSnooker}) {
        SCOPED_TRACE(opening);
        // The counter is never reset, so each round is measured from its own start: 0 to 2, then 2
        // to 4.
        const int wentOn = WentOn();
        Step(opening);
        EXPECT_TRUE(IsShown());
        EXPECT_EQ(WentOn(), wentOn);
        Step(kClose);
        EXPECT_FALSE(IsShown());
        EXPECT_EQ(WentOn(), wentOn + 2) << "the opening list and the closing one";
    }
    // The two rounds have left the counter at 4; only this closing list adds to it.
    Step(kClose);
    EXPECT_EQ(WentOn(), 5) << "closing a puzzle that is not shown does nothing, and goes on";
}

TEST_F(PuzzleActionsTest, FinishingSolvesTheShownPuzzleAndLetsItsOpeningGoOn) {
    // With nothing shown, this list still goes on and makes the first of the three counted below.
    // The other two are the second finishing list and the opening list that it releases.
    Step(kFinish);
    EXPECT_EQ(successes, 0);
    Step(kOpen);
    Step(kFinish);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(IsShown()) << "it closes on success";
    EXPECT_EQ(WentOn(), 3);
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
}

TEST_F(PuzzleActionsTest, APuzzleThatCannotBeOpenedOrFoundEndsItsList) {
    for (const int event : {kOpenUnknown, kChangeReading}) {
        Step(event);
    }
    EXPECT_EQ(WentOn(), 0);
    EXPECT_FALSE(IsShown());
    // Contains leaves room for further complaints, such as one from the other list.
    const auto complaints = TakeComplaints();
    EXPECT_THAT(complaints, Contains(HasSubstr("未找到小游戏:1234")));
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
}

}  // namespace
}  // namespace game
