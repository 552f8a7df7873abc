/*
 * Plays cut-scenes from the scene events of a level and watches the staging, the screen cover,
 * trigger selection, the quest events and the sound state. Each defined event plays one cut-scene
 * and then adds one to a global state, so that count tells whether the list went on past the
 * cut-scene. The tests send the scene event and step frames until a CGEvent appears or goes.
 */
#include "engine/object/scene.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/sound/sound_mgr.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/scene_games/cg_event.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Cut-scenes.
constexpr int kShort = 1;
// Its resource loads but carries no CGEvent.
constexpr int kWithoutEvent = 2;
// Its table row names a path for which the fixture writes no resource.
constexpr int kWithoutTemplate = 3;
constexpr int kAway = 4;
// Has a scene event in the level but no row in CGSceneConfig.
constexpr int kUnknown = 99;
// A global state that the lists count in once they go on past the cut-scene.
constexpr int kWentOn = 40;
// The scene event of the list that plays the same cut-scene without transitions.
constexpr int kDirect = 100;

/// A defined event, run by the scene event of the cut-scene's id unless another is given.
std::string Play(int scene, std::string_view settings = "", int event = 0) {
    // The settings are pasted straight after the scene id, so any that are given must begin with a
    // comma.
    return fmt::format(
        "{{_defineId: {0}, _actions: [PlayCGAction: {{_cgSceneId: {1}{2}}}, SetStateAction: "
        "{{_stateType: GlobalState, _stateId: {3}, _operation: Plus, _value: 1}}]}}",
        event == 0 ? scene : event, scene, settings, kWentOn);
}

/// Shore plays each cut-scene from the scene event of its id.
class CGActionTest : public WorldTest {
protected:
    CGActionTest() {
        WriteTable("CGSceneConfig",
                   "id,path,comment\n1,Short,A short one\n2,Bare,No event\n3,Gone,No template\n"
                   "4,Away,A teleport");
        WriteResource("Short.yaml",
                      "components: [CGEvent: {_action: [DelayAction: {_delayTime: 1}]}]");
        WriteResource("Bare.yaml", "name: Bare");
        WriteResource("Away.yaml", R"(
components:
  - CGEvent: {_useTeleport: true, _targetDoorName: Gate, _action: [DelayAction: {_delayTime: 0.5}]})");
        // The last event starts as Play(100), which names cut-scene 100. The replacement swaps the
        // 15 characters of "_cgSceneId: 100" for cut-scene 1 with both transitions disabled and
        // leaves _defineId at 100. If the format in Play changes so that this text is no longer
        // found, replace throws std::out_of_range.
        WriteLevel("Shore",
                   fmt::format(R"(
- name: Stage
  components:
    - SceneEventDefineComponent:
        _data: [{}, {}, {}, {}, {}, {}]
)",
                               Play(kShort), Play(kWithoutEvent), Play(kWithoutTemplate),
                               Play(kAway), Play(kUnknown),
                               Play(kDirect).replace(Play(kDirect).find("_cgSceneId: 100"), 15,
                                                     "_cgSceneId: 1, _disableBlackIn: true, "
                                                     "_disableBlackOut: true")));
        StartGame();
        EventMgr::Add(static_cast<int>(EventList::QuestOpen),
                      EventCallback([this] { ++questOpens; }));
        EventMgr::Add(static_cast<int>(EventList::QuestClose),
                      EventCallback([this] { ++questCloses; }));
    }

    static void Start(int event) { EventMgr::Send(EventList::TriggerSceneEvent, event); }
    // The level has no CGEvent of its own, so finding one means that a cut-scene is staged.
    static bool IsStaged() { return !engine::FindComponents<CGEvent>().empty(); }
    static bool IsCovered() { return GameUI::IsShown("TransitionPanel_CG"); }
    static int WentOn() { return Game().GetGlobalState(kWentOn); }
    static SoundMgr::StateEnum Sound() { return SoundMgr::Instance().State(); }

    int questOpens = 0;
    int questCloses = 0;
};

TEST_F(CGActionTest, PlaysBetweenTransitionsWithTriggersAndQuestsAwayAndHandsTheViewBack) {
    // Kept to show at the end that the cut-scene did not move the player.
    const float x = X();
    Start(kShort);
    RunFrames(2);
    EXPECT_EQ(questCloses, 1);
    EXPECT_TRUE(GameState::DisablePlayerTrigger());
    EXPECT_TRUE(IsCovered());
    EXPECT_FALSE(IsStaged()) << "the screen is covered first";

    RunUntil([] { return IsStaged(); });
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    EXPECT_EQ(Sound(), SoundMgr::StateEnum::CG);
    const auto cut = engine::FindComponents<CGEvent>().front();
    // The cut-scene is staged at a height of 100, apart from the level's own stage.
    EXPECT_NEAR(cut->GetTransform().Position().y, 100.0f, 0.001f);
    EXPECT_EQ(WentOn(), 0);
    EXPECT_EQ(questOpens, 0);

    RunUntil([] { return !IsStaged(); });
    EXPECT_TRUE(IsCovered()) << "it goes behind the transition out";
    // The cut-scene goes while the screen is covered. The list and the quests are checked after
    // the transition out has finished.
    Settle();
    EXPECT_EQ(WentOn(), 1);
    EXPECT_EQ(questOpens, 1);
    EXPECT_FALSE(GameState::DisablePlayerTrigger());
    EXPECT_EQ(Sound(), SoundMgr::StateEnum::Game);
    EXPECT_NEAR(X(), x, 0.001f);
    EXPECT_TRUE(WasLogged("开始CG") && WasLogged("完成CG"));
}

TEST_F(CGActionTest, WithoutTransitionsItIsStagedAtOnceAndGoneWhenItsListEnds) {
    Start(kDirect);
    RunFrames(1);
    EXPECT_TRUE(IsStaged());
    EXPECT_FALSE(IsCovered());
    // One frame plus 0.95 seconds falls just short of the cut-scene's one-second delay.
    RunSeconds(0.95f);
    EXPECT_TRUE(IsStaged());
    RunUntil([] { return WentOn() == 1; });
    // The list may go on one frame before the staged object is gone.
    RunFrames(1);
    EXPECT_FALSE(IsStaged());
    EXPECT_FALSE(GameState::DisablePlayerTrigger());
}

// Nothing would ever end such a cut-scene, so the action gives trigger selection back itself.
TEST_F(CGActionTest, ACutSceneThatCannotBeStagedLetsTheListGoOnAndTriggersBeSelected) {
    for (const int scene : {kWithoutEvent, kWithoutTemplate, kUnknown}) {
        SCOPED_TRACE(scene);
        // The count carries over from one scene to the next, so each pass compares with the value
        // it started from.
        const int wentOn = WentOn();
        Start(scene);
        Settle();
        EXPECT_EQ(WentOn(), wentOn + 1);
        EXPECT_FALSE(GameState::DisablePlayerTrigger());
        EXPECT_FALSE(IsStaged());
        EXPECT_EQ(Sound(), SoundMgr::StateEnum::Game);
    }
    const auto complaints = TakeComplaints();
    // The message gives the id and the path from the table, not the comment column.
    EXPECT_THAT(complaints, Contains(HasSubstr("CG场景未挂载事件:[2] Bare")));
    EXPECT_THAT(complaints, Contains(HasSubstr("CG场景未挂载事件:[3] Gone")));
    // The quests are opened again once for each of the three failed cut-scenes.
    EXPECT_EQ(questOpens, 3);
}

TEST_F(CGActionTest, OneThatEndsInATeleportEndsItsListAndCanBePlayedAgain) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Taken afresh in each run, so that an opening left over from the first run would show up
        // in the second.
        const int opens = questOpens;
        Start(kAway);
        RunFrames(3);
        EXPECT_EQ(questOpens, opens) << "a second run waits for its own cut-scene";
        RunUntil([] { return IsStaged(); });
        // Trigger selection comes back when the cut-scene ends in its teleport, and the quests
        // have been opened by then.
        RunUntil([] { return !GameState::DisablePlayerTrigger(); });
        EXPECT_EQ(questOpens, opens + 1);
        Settle();
        EXPECT_FALSE(IsStaged()) << "the teleport takes the cut-scene away";
        EXPECT_NEAR(X(), 5.0f, 0.01f) << "at the cut-scene's door";
        EXPECT_EQ(WentOn(), 0) << "the teleport takes over from the list";
        EXPECT_EQ(Sound(), SoundMgr::StateEnum::Game);
    }
    EXPECT_TRUE(WasLogged("CG关闭"));
}

}  // namespace
}  // namespace game
