/*
 * Checks how the store control reacts to what its client sends, using an offline store that the
 * tests make speak. UseStore puts the store in place, sets the switch and only then adds the
 * control, so the control starts with both settled. Messages and system states are then sent by
 * hand, and a few frames later the tests look at the log, the notice panel and whether the
 * application has quit. Reading a message is also tested by itself, without a store.
 */
#include "engine/ui/graphics/text.h"
#include "game/boot/main_game.h"
#include "game/platform/offline_stores.h"
#include "game/platform/wegame_control.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class PcStoreTest : public WorldTest {
protected:
    /// The store's build, with its client offline.
    OfflinePcStore& UseStore(bool switchedOn = true) {
        // Registered under the PcStore interface, but returned as the offline type, whose extra
        // methods let a test send messages.
        auto& store = App().Provide<PcStore, OfflinePcStore>();
        if (switchedOn) {
            MainGame::Instance().UsePcStore();
        }
        engine::CreateObject("Store").AddComponent<WegameControl>();
        // Gives the new control a frame to start before a test sends it something.
        RunFrames();
        return store;
    }

    // Gives an empty text when there is no notice. If there is one, the part must exist in it and
    // carry a Text.
    static std::string Shown(std::string_view part) {
        const auto notice = GameUI::FindUI("FCM_02");
        return notice ? notice->Owner().Find(part)->GetComponent<engine::Text>()->GetText() : "";
    }
};

// A full message with a key that the reader does not know, `xx`, which must not make it fail.
constexpr std::string_view kOneAction =
    R"({"actions": [{"action": {"type": {"id": 3, "name": "tip"}, "title": "Rest",
        "content": "An hour has gone.", "display_duration_seconds": 5}}], "xx": "?"})";

TEST_F(PcStoreTest, MessagesAreReadForWhatTheNoticeNeedsOnly) {
    struct Case {
        std::string_view json;
        int actions;  ///< -1 for a message that is refused.
    };
    for (const auto [json, actions] : {
             // Naming Case once lets the type of the whole list be deduced, so the other rows can
             // be bare braces. Note the contrast between the rows: an empty action is accepted,
             // but one with a title and no content is refused.
             Case{kOneAction, 1},
             {R"({"actions": [{"action": {"title": "a", "content": "b"}}, {"action": {}}]})", 2},
             {R"({"actions": []})", 0},
             {R"({"actions": [{"action": {"title": "a", "content": 7}}]})", -1},
             {R"({"actions": [{"action": {"title": "a"}}]})", -1},
             {R"({"actions": [{"title": "a", "content": "b"}]})", -1},
             {R"({"actions": [3]})", -1},
             {R"({"xx": "no actions"})", -1},
             {R"([1, 2])", -1},
             {R"({"actions": [)", -1},
         }) {
        const auto message = WegameControl::ReadActions(json);
        EXPECT_EQ(message ? static_cast<int>(message->actions.size()) : -1, actions) << json;
        // Taking the complaints on every round also clears them, so a refusal is charged to its
        // own message: one if refused, none if accepted.
        EXPECT_EQ(TakeComplaints().size(), actions < 0 ? 1 : 0) << json;
    }
    const auto message = WegameControl::ReadActions(kOneAction);
    const WegameControl::Action& first = message->actions.front().action;
    EXPECT_EQ(first.title, "Rest");
    EXPECT_EQ(first.type.name, "tip");
    EXPECT_EQ(first.display_duration_seconds, 5u);
}

TEST_F(PcStoreTest, ANoticeOfOneActionTellsAndOneOfNoneShowsNothing) {
    OfflinePcStore& store = UseStore();
    EXPECT_TRUE(WasLogged("正常完成初始化"));
    // An empty list is a valid message, so it is logged as received although no panel opens.
    store.SendAntiAddiction(R"({"actions": []})");
    RunFrames(2);
    EXPECT_TRUE(WasLogged("进入防沉迷"));
    EXPECT_FALSE(GameUI::IsShown("FCM_02"));

    store.SendAntiAddiction(std::string(kOneAction));
    RunFrames(2);
    EXPECT_TRUE(WasLogged("防沉迷A"));
    EXPECT_TRUE(GameUI::IsShown("FCM_02"));
    EXPECT_EQ(Shown("Frame/Title"), "Rest");
    EXPECT_EQ(Shown("Frame/Body"), "An hour has gone.");
}

TEST_F(PcStoreTest, OnlyGoingOfflineOrExitingQuits) {
    OfflinePcStore& store = UseStore();
    for (const auto state : {PcStore::SystemState::Online, PcStore::SystemState::AntiAddictionExit,
                             PcStore::SystemState::Unknown}) {
        store.SendSystemState(state);
        RunFrames(2);
    }
    // This line is logged for Online although the application keeps running, so it is no sign of
    // quitting; HasQuit is.
    EXPECT_TRUE(WasLogged("Online 强制退出"));
    EXPECT_FALSE(App().HasQuit());
    store.SendSystemState(PcStore::SystemState::Offline);
    RunFrames(2);
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(PcStoreTest, WithTheSwitchOffNothingIsHeard) {
    // The control is still added, so it is the switch alone that keeps it deaf to messages that
    // would otherwise open the notice or quit.
    OfflinePcStore& store = UseStore(/*switchedOn=*/false);
    store.SendAntiAddiction(std::string(kOneAction));
    store.SendSystemState(PcStore::SystemState::Exited);
    RunFrames(2);
    EXPECT_FALSE(WasLogged("正常完成初始化") || WasLogged("尝试进入防沉迷"));
    // Asks for the panel's existence rather than its visibility: it must not even have been
    // created.
    EXPECT_FALSE(GameUI::FindUI("FCM_02") || App().HasQuit());
}

TEST_F(PcStoreTest, UnlockedAchievementsAreStoredForThePlayer) {
    // The achievement needs its row in the table before it is unlocked.
    WriteTable("GameArchivesConfig", "id,name\n16006,Every claw");
    OfflinePcStore& store = UseStore();
    // Set before the achievements are initialised, as the record is looked up under this player
    // below.
    store.playerId = 55;
    MainGame::Instance().WeGame_AchievementInit();
    Game().GetArchivesData().UnlockTrueArchives(16006);
    Game().GetArchivesData().UpdateUnlockArchives();
    const OfflinePcStore::Achievements& record = store.achievements[55];
    // One request is enough for the player, and the id is stored as text, not as a number.
    EXPECT_EQ(record.requests, 1);
    EXPECT_THAT(record.stored, ElementsAre("16006"));
    EXPECT_THAT(record.marked, IsEmpty());
}

}  // namespace
}  // namespace game
