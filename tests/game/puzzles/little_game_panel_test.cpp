/*
 * Checks the life of a puzzle panel: opening, closing, success, and the record that carries its
 * state. The fixture writes a lock whose create, init and close lists each add 1 to a global
 * state, so that a test can count how often each ran. Further settings are put into the template
 * by WriteLock, before the lock is opened. Outcomes are read from these counters, the number of
 * finish calls, the scene events and the tokens in GameState. Time has to be run after most steps,
 * as openings, closings and lists take frames to complete.
 */
#include "game/puzzles/little_game_panel.h"

#include "engine/object/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/panels/pop_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLock = 9001;
constexpr int kSuccessEvent = 77;
// Global states that the lock's lists count in.
constexpr int kCreated = 501;
constexpr int kInitialised = 502;
constexpr int kClosedByList = 503;

// Makes the text of one action that adds 1 to the given global state, ready to stand in a
// template's list. The doubled braces come out as single ones.
std::string Count(int state) {
    return fmt::format(
        "SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Plus, "
        "_value: 1}}",
        state);
}

/// A panel that takes the keys, to lie over a lock.
struct Cover final : PopUI {};

/// A lock whose create, init and close lists count their runs, and whose success list, when it
/// has one, takes half a second.
class LittleGamePanelTest : public WorldTest {
protected:
    LittleGamePanelTest() {
        // Row 9002 names a prefab that is not a puzzle, for the test of failed openings.
        WriteTable("LittleGameConfig",
                   "id,prefab_name,name\n9001,TestLock,Test lock\n9002,GamePanel,Not a lock");
        UseShipped("Cursors");
        WriteLock("");
        StartGame();
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([this](int id) { sceneEvents.push_back(id); }));
    }

    void WriteLock(std::string_view settings) {
        WriteResource("UI/TestLock.yaml",
                      fmt::format("components:\n"
                                  "  - RectTransform: {{anchors: Stretch}}\n"
                                  "  - LittleGamePanel: {{_successEvent: {}, _onCreateEvt: [{}], "
                                  "_onInitEvt: [{}], _closeEvt: [{}], {}}}",
                                  kSuccessEvent, Count(kCreated), Count(kInitialised),
                                  Count(kClosedByList), settings));
    }

    engine::Ref<LittleGamePanel> Open() {
        // The callback holds its own share of the counter, not a pointer to the fixture, so it can
        // still run after the test object is gone.
        const auto panel = LittleGamePanel::Open(kLock, [finishes = finishes] { ++*finishes; }, 6);
        RunSeconds(1.0f);
        return panel;
    }
    static void Press(KeyType key) {
        EventMgr::Send(EventList::UIKeyEvent, KeyEventData{.KeyId = key});
    }
    static int State(int id) { return Game().GetGlobalState(id); }
    static bool IsShown() { return GameUI::IsShown("TestLock"); }

    // Shared, since the application may end a puzzle after the test.
    std::shared_ptr<int> finishes = std::make_shared<int>(0);
    std::vector<int> sceneEvents;
};

TEST_F(LittleGamePanelTest, ATemplateThatAsksForWhatThePanelCannotDoIsAMistake) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"OpenQuest: true", "OpenQuest is on, but no _questId says which quest it gives"},
        {"_checkId: 4, _checkInfo: UI/TestLock",
         "it has both a _checkId and a _checkInfo, and its read key opens only the _checkInfo"},
        {"_useStateOpenClose: true",
         "_useStateOpenClose is on, but the panel has no Animator to play its open_ and close_ "
         "states"},
    };
    for (const auto& [settings, mistake] : cases) {
        WriteLock(settings);
        // Without this, Load could return the template kept from the round before and miss the new
        // text.
        engine::Resources().UnloadUnused();
        EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/TestLock")) << settings;
        EXPECT_THAT(
            TakeComplaints(),
            ElementsAre(HasSubstr(fmt::format("TestLock.yaml:3: LittleGamePanel: {}", mistake))));
    }
    // The same options in a form that is accepted: the quest has its id, there is a _checkId
    // without a _checkInfo, and the option that needs an Animator is off.
    WriteLock("OpenQuest: true, _questId: 6, _checkId: 4, _useStateOpenClose: false");
    engine::Resources().UnloadUnused();
    EXPECT_TRUE(engine::Resources().Load<engine::Template>("UI/TestLock"));
}

TEST_F(LittleGamePanelTest, AnUnknownPuzzleOrOneThatIsNoPuzzleOpensNothing) {
    // The first id has no row in the table. The second has one, but its prefab does not load as a
    // puzzle, and the complaint then names the prefab as well.
    EXPECT_FALSE(LittleGamePanel::Open(1234, {}, 6));
    EXPECT_FALSE(LittleGamePanel::Open(9002, {}, 6));
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("未找到小游戏:1234"),
                            HasSubstr("未找到小游戏:9002 预设加载失败:GamePanel")));
}

// The create list runs once in the life of a puzzle, the init list at every opening; a panel
// closed with animation is kept and shown again, and its record carries the state across.
TEST_F(LittleGamePanelTest, AReopenedPuzzleKeepsItsInstanceAndItsRecordButIsCreatedOnce) {
    const auto first = Open();
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(GameState::GetTopLittleGame().Get(), first.Get());
    EXPECT_EQ(State(kCreated), 1);
    EXPECT_EQ(State(kInitialised), 1);
    // The base keeps this as _commonState. The record must show it after the closing, and so must
    // both later openings.
    first->SetState(3);

    first->Close(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(*finishes, 1);
    EXPECT_EQ(State(kClosedByList), 1);
    EXPECT_FALSE(GameState::GetTopLittleGame());
    const CommonDataPtr record = Game().GetLittleGameData(kLock);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetInt("_commonState"), 3);

    const auto second = Open();
    // The animated close only hid the panel, so this is the same object, and the init list has run
    // a second time on it.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_EQ(second->GetState(), 3);
    EXPECT_EQ(State(kCreated), 1);
    EXPECT_EQ(State(kInitialised), 2);

    // Closed at once, it is destroyed; the next opening makes a new one from its record.
    second->Close(false);
    RunSeconds(1.0f);
    EXPECT_EQ(*finishes, 2);
    // The reference turns false by itself once the panel is destroyed, so it must not be used
    // after this.
    EXPECT_FALSE(second);
    const auto third = Open();
    EXPECT_EQ(third->GetState(), 3);
    // The instance is new and yet the create list has not run again: that it ran once is
    // remembered outside the panel.
    EXPECT_EQ(State(kCreated), 1);
    EXPECT_EQ(State(kInitialised), 3);
}

TEST_F(LittleGamePanelTest, SuccessSendsItsSceneEventOnceAfterItsListWhichHoldsThePlayer) {
    WriteLock("_successEvt: [DelayAction: {_delayTime: 0.5}], _autoClose: false");
    const auto panel = Open();
    panel->SuccessEvent();
    // A few frames are far less than the list's 0.5 s, so this looks at the time in between: the
    // player is held and the event is not yet sent.
    RunFrames(3);
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    EXPECT_TRUE(sceneEvents.empty());
    RunSeconds(1.0f);
    EXPECT_THAT(sceneEvents, ElementsAre(kSuccessEvent));
    EXPECT_TRUE(GameState::IsEnabledPlayer());
    // With _autoClose off, success leaves the panel open even after its list has ended.
    EXPECT_TRUE(IsShown());
}

TEST_F(LittleGamePanelTest, ASuccessListOutlivesThePanelThatClosedAsItBegan) {
    WriteLock("_successEvt: [DelayAction: {_delayTime: 0.5}]");
    const auto panel = Open();
    panel->SuccessEvent();
    // Enough frames for the panel to go, but too few for the 0.5 s of the list, which therefore
    // has to run on without it.
    RunFrames(10);
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(sceneEvents.empty());
    RunSeconds(1.0f);
    EXPECT_THAT(sceneEvents, ElementsAre(kSuccessEvent));
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(LittleGamePanelTest, WithoutASuccessListTheEventGoesAtOnceAndNoAutoCloseKeepsItOpen) {
    WriteLock("_autoClose: false");
    const auto panel = Open();
    panel->SuccessEvent();
    // No frame has run since SuccessEvent, so without a list the event is sent within that call.
    EXPECT_THAT(sceneEvents, ElementsAre(kSuccessEvent));
    RunSeconds(1.0f);
    EXPECT_TRUE(IsShown());
}

TEST_F(LittleGamePanelTest, CloseRulesRefuseWhatTheyShould) {
    const auto panel = Open();
    // Each row sets up one reason to refuse a close and then lifts it, so that every reason is
    // tried alone on the same open panel.
    const struct {
        const char* what;
        std::function<void()> refuse, allow;
    } cases[] = {
        {"a close-little-game token", [] { GameState::DisabledCloseLittleGame("test"); },
         [] { GameState::EnabledCloseLittleGame("test"); }},
        {"disabled input", [] { GameState::DisabledInput("test"); },
         [] { GameState::EnabledInput("test"); }},
        {"a hidden close button that must be opened",
         [&] {
             // Opened first, so that the refusal that follows comes from the values loaded below
             // and not from an earlier state of the button.
             panel->OpenCloseBtn();
             const CommonDataPtr hidden = CommonData::Create();
             hidden->SetValue("_hideClose", true);
             hidden->SetValue("_NeedOpenCloseButton", true);
             // Loads a record made by hand straight into the panel, without closing it or going
             // through the game's saved data.
             panel->Load(*hidden);
         },
         [&] { panel->OpenCloseBtn(); }},
        {"a disabled close button without a dialogue", [&] { panel->SetCloseBtn(); },
         [&] { panel->OpenCloseBtn(); }},
    };
    for (const auto& [what, refuse, allow] : cases) {
        SCOPED_TRACE(what);
        refuse();
        panel->Close(true);
        RunSeconds(1.0f);
        EXPECT_TRUE(IsShown());
        allow();
    }
    // A refused close must not report the puzzle as finished. The same call goes through below,
    // once nothing stands against it.
    EXPECT_EQ(*finishes, 0);
    panel->Close(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown());
}

// Its close and read buttons are its key hints: under a panel that takes the keys they go, and so
// does a close button that is made meanwhile. They come back as they were, a greyed one grey.
TEST_F(LittleGamePanelTest, ItsOwnKeyButtonsGoUnderAPanelOverItAndComeBackAsTheyWere) {
    // The type has to be known before Show loads the template that names it.
    Types().Add<Cover>();
    WriteResource("UI/Cover.yaml", "components: [Cover]");
    const auto panel = Open();
    panel->SetCurrentReadConfigId(1);
    panel->ReadBtn()->SetGray(true);
    RunSeconds(0.5f);
    // How strongly each is drawn, and whether it takes the pointer.
    const auto seen = [&] {
        std::vector<std::pair<float, bool>> seen;
        for (const auto& button : {panel->CloseBtn().As<engine::Component>(),
                                   panel->ReadBtn().As<engine::Component>()}) {
            float alpha = 1.0f;
            bool takesPointer = true;
            // A button can have several groups, and their effects combine: the alphas are
            // multiplied, so one group at 0 hides even a greyed button, and the pointer is taken
            // only if every group takes it.
            for (const auto& group : button->Owner().GetComponents<engine::CanvasGroup>()) {
                alpha *= group->Alpha();
                takesPointer &= group->TakesPointer();
            }
            seen.emplace_back(alpha, takesPointer);
        }
        return seen;
    };
    // The close button is at full strength. The greyed read button is at 0.35 but still takes the
    // pointer.
    const auto shown = ElementsAre(std::pair(1.0f, true), std::pair(0.35f, true));
    EXPECT_THAT(seen(), shown);

    GameUI::Show("Cover");
    RunSeconds(0.5f);
    const auto gone = ElementsAre(std::pair(0.0f, false), std::pair(0.0f, false));
    EXPECT_THAT(seen(), gone);
    // Makes a new close button while the cover is up. It has not seen the cover arrive, so it must
    // be hidden from its start.
    panel->SetCloseBtn();
    RunSeconds(0.5f);
    EXPECT_THAT(seen(), gone) << "a new close button";

    GameUI::Hide("Cover");
    RunSeconds(0.5f);
    // The same values as before the cover, now with the new close button in place of the old one.
    EXPECT_THAT(seen(), shown);
}

TEST_F(LittleGamePanelTest, TheCloseKeyWaitsItsTimeAndTheSetWhileRCloses) {
    WriteLock("_rClose: true");
    // Not the fixture's Open, which runs a whole second and would already be past the 0.8 s.
    const auto panel = LittleGamePanel::Open(kLock, {}, 6);
    RunSeconds(0.5f);
    Press(KeyType::CloseLittleGame);  // Before 0.8 s.
    RunSeconds(0.5f);
    // A full second has passed by now and the panel is still there, so the early key was dropped
    // and not kept for later.
    EXPECT_TRUE(IsShown());

    const engine::SceneObject& hotspot = panel->Owner();
    // Puts an object into the set that blocks closing. The 0.8 s are over, so from here only the
    // set can refuse. The same object has to be given to EnableClose to take it out.
    panel->DisableClose(hotspot);
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown());
    // A click on the close button is refused by the set as well; R is not.
    panel->CloseBtn()->clicked.Emit();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown());
    // With _rClose on, R closes the panel although the set is not empty.
    Press(KeyType::R);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown());

    // The kept instance takes the close key at once when it is shown again.
    panel->EnableClose(hotspot);
    LittleGamePanel::Open(kLock, {}, 6);
    // Shorter than 0.8 s, so the close key below would be refused if the wait began anew with each
    // showing.
    RunSeconds(0.5f);
    Press(KeyType::CloseLittleGame);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown());
}

TEST_F(LittleGamePanelTest, AWorldSaveStoresAnOpenPuzzleAndASavedLockNeverSavesOnClosing) {
    WriteLock("_isSaved: true");
    const auto panel = Open();
    // With _isSaved on, closing writes no record, which the check below shows by finding none.
    panel->Close(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(Game().GetLittleGameData(kLock));

    Open()->SetState(2);
    // Sent while the puzzle is open. Here the event alone makes the record, with the state 2 that
    // was just set.
    EventMgr::Send(EventList::SaveLittleGame);
    const CommonDataPtr record = Game().GetLittleGameData(kLock);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetInt("_commonState"), 2);
    EXPECT_FALSE(record->GetBool("_isCreating"));
}

}  // namespace
}  // namespace game
