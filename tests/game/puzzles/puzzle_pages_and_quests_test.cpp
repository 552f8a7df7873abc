/*
 * Opens a small three-page puzzle book in a running test world and checks page turning, the saved
 * page, hotspot clicks, highlights, the quest bar and the panel quest. The fixture writes the
 * tables and the book's template, then starts the game; the tests open the panel, drive it by
 * direct calls or by sent events, run time forward and read the outcome. State lives both in the
 * panel instance and in the book's saved record, so the way a test closes the book decides what
 * the next opening finds.
 */
#include "engine/animation/animator.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/main_context.h"
#include "game/data/records/common_data.h"
#include "game/mechanisms/actions/puzzle_actions.h"
#include "game/puzzles/hotspots/little_game_mouse_event_emit.h"
#include "game/puzzles/hotspots/little_game_trigger.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/pages/base_page_controller.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/quest_mgr.h"
#include "game_support/world_test.h"

namespace game {
namespace {

constexpr int kBook = 9101;
constexpr int kQuest = 7001;
constexpr int kReading = 8001;
// The hotspots add different amounts to this one state, so its value tells which of them ran: 1
// for Low, 10 for High, 11 for both.
constexpr int kCount = 601;  // A global state that the hotspots' events count in.

/// A book of three pages with a reading text on the second, its own quest bar, and two
/// overlapping hotspots on its first page, the upper one of lower priority.
class PuzzlePagesAndQuests : public WorldTest {
protected:
    PuzzlePagesAndQuests() {
        for (const char* folder : {"UI", "Art", "Sprites", "Fonts", "Materials", "Shaders", "Sound",
                                   "Prefabs", "Cursors"}) {
            UseShipped(folder);
        }
        WriteTable("LittleGameConfig", "id,prefab_name,name\n9101,TestBook,Test book");
        WriteTable("QuestConfig", "id,name,content,type,sub_quest\n7001,Read the book,0,0,");
        WriteTable("LittleGameCheckConfig",
                   "id,name,title,content,contentRight,typeLeft,typeRight\n8001,Reading,0,0,0,3,3");
        // The tables and the book are in place before the game starts. A test that needs other
        // panel settings writes the book again before its first Open().
        WriteBook("");
        StartGame();
    }

    // `settings` holds further keys for the LittleGamePanel map, such as "OpenQuest: true,
    // _questId: 7001". Its slot already follows a comma, so the text must not begin with one.
    void WriteBook(std::string_view settings) {
        // fmt::format reads this text, so a literal YAML brace is doubled and a bare pair is a
        // slot. The slots are filled in order: settings, the Low hotspot, the High hotspot, the
        // reading id. Hotspot text comes in as an argument and is not parsed again, so its braces
        // are single by then.
        WriteResource(
            "UI/TestBook.yaml",
            fmt::format(
                "components:\n"
                "  - RectTransform: {{anchors: Stretch}}\n"
                "  - Animator: {{controller: UI/Kit/Pop, unscaledTime: true}}\n"
                "  - LittleGamePanel: {{OpenTemQuest: true, _TemquestMain: Bar, {}}}\n"
                "  - LittleGameMouseEventEmit: {{}}\n"
                "children:\n"
                "  - name: Pages\n"
                "    components: [RectTransform: {{anchors: Stretch}}, LittleGameMainPage]\n"
                "    children:\n"
                "      - name: One\n"
                "        components: [RectTransform: {{anchors: Stretch}}, LittleGamePage]\n"
                "        children:\n"
                "          - {}\n"
                "          - {}\n"
                "      - {{name: Two, components: [RectTransform: {{anchors: Stretch}}, "
                "LittleGamePage: {{_checkId: {}}}]}}\n"
                "      - {{name: Three, components: [RectTransform: {{anchors: Stretch}}, "
                "LittleGamePage]}}\n"
                "  - {{name: Bar, template: UI/Quests/TemQuestBar}}\n",
                settings, Hotspot("Low", 0, 1), Hotspot("High", 5, 10), kReading));
    }

    /// A square at the middle of the screen whose click adds `add` to the count, once.
    static std::string Hotspot(std::string_view name, int priority, int add) {
        // The count changes first and the half-second delay follows, which keeps the event running
        // after its effect can be seen. The click test uses that gap to try a second click and the
        // close key.
        return fmt::format(
            "{{name: {0}, components: [RectTransform: {{pivot: [0.5, 0.5], size: [200, 200]}}, "
            "UiImage: {{}}, BoxCollider: {{trigger: true, size: [200, 200]}}, "
            "LittleGameTrigger: {{_view: ., _priority: {1}, _disableCloseLittleGame: true, "
            "_data: [{{_triggerOnce: true, _cursor: 2, _actions: [SetStateAction: {{_stateType: "
            "GlobalState, _stateId: {2}, _operation: Plus, _value: {3}}}, DelayAction: "
            "{{_delayTime: 0.5}}]}}]}}]}}",
            name, priority, kCount, add);
    }

    // The second of waiting lets the opening finish, so callers get a panel that is ready to be
    // driven.
    engine::Ref<LittleGamePanel> Open() {
        const auto panel = LittleGamePanel::Open(kBook, {}, 6);
        RunSeconds(1.0f);
        return panel;
    }
    // An animated close keeps the instance, and the next Open() shows it again as it was left.
    // Without the animation the next Open() makes a new instance. The close may also be refused,
    // so a caller that relies on it checks IsShown().
    void CloseAndWait(LittleGamePanel& panel, bool useAnimation = true) {
        panel.Close(useAnimation);
        RunSeconds(1.0f);
    }
    // Sends the key as an event instead of calling the panel, so whatever listens for UI keys
    // handles it, blocking rules included.
    static void Press(KeyType key, KeyState state = KeyState::Down) {
        EventMgr::Send(EventList::UIKeyEvent, KeyEventData{.KeyState = state, .KeyId = key});
    }
    // The index counts from zero, so the three pages are 0, 1 and 2.
    static int Page(const LittleGamePanel& panel) { return panel.MainPage()->PageIndex(); }
    static bool IsShown() { return GameUI::IsShown("TestBook"); }
    static bool BarIn(LittleGamePanel& panel, std::string_view state) {
        return panel.Owner().Find("Bar")->GetComponent<engine::Animator>()->IsInState(state);
    }
};

TEST_F(PuzzlePagesAndQuests, PagesTurnWithinTheBookAndTheButtonsFollow) {
    const auto book = Open();
    EXPECT_EQ(Page(*book), 0);
    EXPECT_TRUE(book->PreviousBtn() && book->NextBtn());
    book->PreviousPage();  // Past the first page: nothing.
    RunFrames(3);
    EXPECT_EQ(Page(*book), 0);
    // The read button shows only on the page that has a reading text.
    EXPECT_FALSE(book->ReadBtn()->Owner().IsActiveSelf());
    book->NextPage();
    RunFrames(3);
    EXPECT_EQ(Page(*book), 1);
    EXPECT_TRUE(book->ReadBtn()->Owner().IsActiveSelf());
    book->SetHideCheck(true);
    EXPECT_FALSE(book->ReadBtn()->Owner().IsActiveSelf());
    book->SetHideCheck(false);
    book->ReadBtn()->OnClickEvt.Emit();
    RunSeconds(0.5f);
    EXPECT_TRUE(GameUI::IsShown("CheckPanel"));
    GameUI::Hide("CheckPanel");
    RunSeconds(0.5f);
    // Two calls with no frame between them: the first goes from page 1 to 2, the second asks for a
    // page past the end.
    book->NextPage();
    book->NextPage();
    RunFrames(3);
    EXPECT_EQ(Page(*book), 2) << "the last page is as far as it goes";
    // A scene action gives the last page a reading text of its own.
    EXPECT_FALSE(book->ReadBtn()->Owner().IsActiveSelf());
    // The button must show at once, with no page turn and no frame run in between.
    EXPECT_EQ(ChangeRInfo(book, kReading).DoAction(), BaseAction::State::Success);
    EXPECT_TRUE(book->ReadBtn()->Owner().IsActiveSelf());
    EXPECT_EQ(ChangeRInfo(nullptr, kReading).DoAction(), BaseAction::State::Fail);

    // While input is shut the buttons turn nothing.
    GameState::DisabledInput("test");
    // Page 1 exists and could be turned to, so staying on 2 shows that the shut input stopped the
    // call, not the end of the book.
    book->PreviousPage();
    RunFrames(3);
    EXPECT_EQ(Page(*book), 2);
    // Input is opened under the same name it was shut with.
    GameState::EnabledInput("test");
}

// A book shown again goes back to its page; a new one starts at the first; and a record that
// names a page the book does not have opens it on the nearest.
TEST_F(PuzzlePagesAndQuests, TheSavedPageIsKeptForTheSameBookAndBounded) {
    auto book = Open();
    book->NextPage();
    RunFrames(3);
    CloseAndWait(*book);
    // The close wrote the page into the book's record, counted from zero.
    ASSERT_EQ(Game().GetLittleGameData(kBook)->GetInt("index"), 1);
    EXPECT_EQ(Page(*Open()), 1);

    // `book` still refers to the instance that was just shown again, because the animated close
    // kept it.
    CloseAndWait(*book, /*useAnimation=*/false);
    EXPECT_EQ(Page(*Open()), 0) << "a new instance starts at its first page";

    // One value beyond each end of the valid range 0 to 2: 7 must open page 2, and -3 page 0.
    for (const int saved : {7, -3}) {
        SCOPED_TRACE(saved);
        // The last Open() above was not stored and `book` is the closed instance, so the panel now
        // on screen is fetched from the game state.
        book = GameState::GetTopLittleGame();
        Game().GetLittleGameData(kBook)->SetValue("index", saved);
        // Closing would write the page again: hide it as it is, and open it once more.
        book->Close(true);
        RunSeconds(1.0f);
        // This is the write that counts: the close has just put the panel's own page over the
        // earlier one.
        Game().GetLittleGameData(kBook)->SetValue("index", saved);
        book = Open();
        EXPECT_EQ(Page(*book), saved > 0 ? 2 : 0);
        EXPECT_TRUE(book->MainPage()->GetCurrentPage());
    }
    // Takes whatever the out-of-range pages had reported, without asserting that there was a
    // report.
    TakeComplaints();
}

TEST_F(PuzzlePagesAndQuests, TheHotspotOfHigherPriorityTakesTheClickAndItsEventBlocksClosing) {
    const auto book = Open();
    const auto emitter = book->Owner().GetComponent<LittleGameMouseEventEmit>();
    // A pad steers the pointer, and its button clicks what is under it.
    GameInputManager::Instance().SetInputMode(InputModeEnum::PS4);
    const engine::Vec2 middle = MainContext::Instance().UICamera()->WorldToScreen(
        engine::Vec2(book->Owner().Find("Pages/One/High")->GetTransform().Position()));
    // One unit off the centre is still well inside the 200-unit square, and it differs from the
    // later call, which uses the centre itself.
    emitter->UpdateMouse(middle.x + 1.0f, middle.y);
    ASSERT_TRUE(emitter->Entered());
    EXPECT_EQ(emitter->Entered()->Owner().Name(), "High");

    Press(KeyType::MouseLeftButton);
    RunFrames(3);
    // Exactly 10 means High ran alone; Low would have made it 1, and both together 11.
    EXPECT_EQ(Game().GetGlobalState(kCount), 10);
    // While its event runs, neither a second click nor the close key does anything.
    Press(KeyType::MouseLeftButton);
    Press(KeyType::CloseLittleGame);
    RunFrames(3);
    EXPECT_EQ(Game().GetGlobalState(kCount), 10);
    EXPECT_TRUE(IsShown());
    // Outlasts the half-second delay, so the event ends and the close key works again.
    RunSeconds(1.0f);
    // Spent once and done, it has nothing more to run.
    emitter->UpdateMouse(middle.x, middle.y);
    Press(KeyType::MouseLeftButton);
    RunSeconds(1.0f);
    // Still 10: High runs once, and its spent click does not fall through to Low, which would have
    // made it 11.
    EXPECT_EQ(Game().GetGlobalState(kCount), 10);
    Press(KeyType::CloseLittleGame);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown());
}

// Runs once with `_Skeletal` off and once with it on. The light is looked up under the extra view
// `Other`, not under the hotspot's own view, so an exit that darkened just the main view would
// fail here.
TEST_F(PuzzlePagesAndQuests, EveryHighlightOfAHotspotGoesOutWithThePointer) {
    const auto book = Open();
    for (const bool skeletal : {false, true}) {
        engine::SceneObject& spot = Spawn(
            fmt::format("{{name: Spot, components: [RectTransform: {{size: [100, 100]}}, UiImage, "
                        "LittleGameTrigger: {{_view: ., _views: [Other], _AddHighObj: true, "
                        "_Skeletal: {}}}], children: [{{name: Other, components: "
                        "[RectTransform: {{size: [50, 50]}}, UiImage]}}]}}",
                        skeletal),
            book->Owner());
        // The template gives `Other` no children. The frame lets the trigger add its highlight,
        // which is then child 0.
        RunFrames(1);
        const engine::Ref<engine::SceneObject> light = spot.Find("Other")->Children().at(0);
        const auto spotTrigger = spot.GetComponent<LittleGameTrigger>();
        spotTrigger->OnPointerEnter();
        EXPECT_TRUE(light->IsActiveSelf()) << skeletal;
        spotTrigger->OnPointerExit();
        EXPECT_FALSE(light->IsActiveSelf()) << skeletal;
        // The spot goes before the next round spawns another of the same name.
        engine::Destroy(spot);
        RunFrames(1);
    }
}

// A progress step takes a hold on closing while its bar plays and must give it back, even when the
// panel hides halfway. A hold left behind would keep puzzles from closing.
TEST_F(PuzzlePagesAndQuests, ABarPastFullOpensCompleteAndAStepWhileHidingGivesItsTokenBack) {
    auto book = Open();
    EventMgr::Send(EventList::OnTemQuestProgress, GameUtil::CreateParams(0.6f));
    RunFrames(3);
    EXPECT_FALSE(GameState::IsEnabledCloseLittleGame()) << "a step holds every puzzle open";
    RunSeconds(1.5f);
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
    EventMgr::Send(EventList::OnTemQuestProgress, GameUtil::CreateParams(0.6f));
    RunSeconds(1.5f);
    // The sum is 0.6 + 0.6 and is not cut at 1, which is what lets the next opening meet a bar
    // past full.
    EXPECT_FLOAT_EQ(book->CurTemQuestPer(), 1.2f);
    CloseAndWait(*book);

    book = Open();
    EXPECT_TRUE(BarIn(*book, "Right_def")) << "progress past 1 is shown complete";

    book->Close(true);
    RunFrames(2);  // It hides.
    // Two frames into the animated close, the step arrives while the panel is still on its way
    // out.
    EventMgr::Send(EventList::OnTemQuestProgress, GameUtil::CreateParams(0.1f));
    RunSeconds(2.0f);
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
}

TEST_F(PuzzlePagesAndQuests, ThePanelQuestRefusesTheCloseUntilItIsDone) {
    // The game is already running, but the book has not been opened yet, so the first Open() reads
    // this version.
    WriteBook(fmt::format("OpenQuest: true, _questId: {}", kQuest));
    const auto book = Open();
    ASSERT_TRUE(book->Quest());
    EXPECT_EQ(book->Quest()->_Id, kQuest);
    // Both ways of closing are tried, the direct call and the key, and neither may get past the
    // open quest.
    CloseAndWait(*book);
    Press(KeyType::CloseLittleGame);
    RunSeconds(1.0f);
    EXPECT_TRUE(IsShown());

    QuestMgr::Instance().AdvanceProgress(kQuest, 1.0f, true);
    RunSeconds(0.5f);
    EXPECT_TRUE(book->Quest()) << "it finishes a second after it is full";
    RunSeconds(2.0f);
    EXPECT_FALSE(book->Quest());
    // The quest must leave the manager's list as well, not just the panel.
    EXPECT_TRUE(std::ranges::none_of(QuestMgr::Instance().CurrentQuestData(),
                                     [](const auto& quest) { return quest->ID() == kQuest; }));
    CloseAndWait(*book);
    EXPECT_FALSE(IsShown());

    // Opened again, with a record, it makes no quest anew.
    EXPECT_FALSE(Open()->Quest());
}

}  // namespace
}  // namespace game
