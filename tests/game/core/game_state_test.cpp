/*
 * Checks the gates that pause the game or shut off input, the player and movement, and also the
 * log's switches and previews. A gate is shut and opened with tokens, and its state changes for
 * the outside when the first token arrives and the last one leaves. The fixture records events 28
 * to 32 as they are sent, and TakeEvents empties the record, so a test compares what was announced
 * since its last look.
 */
#include "game/core/game_state.h"

#include "engine/host/preferences.h"
#include "game/core/events/event_mgr.h"
#include "game/core/log.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gates : public GameTest {
protected:
    Gates() {
        for (int id = 28; id <= 32; ++id) {
            // The listener shares ownership of the list instead of pointing at the fixture, so it
            // stays valid for as long as it is registered.
            EventMgr::Add(id, [sent = _sent, id] { sent->push_back(id); });
        }
    }
    std::vector<int> TakeEvents() { return std::exchange(*_sent, {}); }
    static bool IsBlockerShown() { return bool(engine::FindObject("ClickBlock(Clone)")); }

private:
    std::shared_ptr<std::vector<int>> _sent = std::make_shared<std::vector<int>>();
};

TEST_F(Gates, OnlyTheFirstTokenAndTheLastRemovalAreAnnounced) {
    using Change = void (*)(const Token&);
    const std::tuple<Change, Change, std::vector<int>> gates[] = {
        {GameState::PauseGame, GameState::ResumeGame, {32, 31, 29}},
        {GameState::DisabledInput, GameState::EnabledInput, {31, 29}},
        {GameState::DisabledPlayer, GameState::EnabledPlayer, {29}},
    };
    const engine::SceneObject& object = engine::CreateObject("Owner");
    // A plain number equal to the object's id must not pass for the object's token: opening with
    // it below leaves the gate shut.
    const int sameNumber = static_cast<int>(object.GetInstanceId());
    for (const auto& [shut, open, events] : gates) {
        shut(object);
        EXPECT_EQ(TakeEvents(), events);
        // A literal and a std::string with the same text are the same token. While the object
        // still holds the gate, neither adding nor removing them announces anything.
        shut("QTE");
        shut(std::string("QTE"));
        open("QTE");
        open("QTE");
        open(sameNumber);
        open(GameState::CreateToken());
        EXPECT_THAT(TakeEvents(), IsEmpty());
        EXPECT_FALSE(GameState::IsEnabledPlayerAndInput());
        open(object);
        EXPECT_EQ(TakeEvents(), events);
        EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
    }
}

TEST_F(Gates, TheClickBlockerFollowsInputAndPause) {
    GameState::HoldInput().RunNow();
    EXPECT_FALSE(IsBlockerShown());
    GameState::PauseGame(1);
    EXPECT_TRUE(IsBlockerShown());
    GameState::ForceEnabledInput();
    // Forcing the input open does not lift the pause, and the pause alone keeps the blocker up.
    EXPECT_TRUE(IsBlockerShown());
    TakeEvents();
    GameState::ForceEnabledControl();
    EXPECT_FALSE(IsBlockerShown());
    // These are the input gate's two events. Event 32, which ResumeGame sends as well, is not
    // among them.
    EXPECT_THAT(TakeEvents(), ElementsAre(31, 29));
}

TEST_F(Gates, AResetIsSilentSparesTheRoleGatesAndLeavesNoDebt) {
    GameState::PauseGame(1);
    GameState::DisabledPlayer(1);
    GameState::DisableSwitchRole(1);
    GameState::DisabledMove(1, 101);
    GameState::DisabledMove(1, 2);
    GameState::SetDisablePlayerTrigger(true);
    GameState::AddFollowAction();
    TakeEvents();

    GameState::ResetGameState();
    // There is no action left to remove after the reset. Were this counted as -1, the
    // AddFollowAction below would reach 0 and announce nothing.
    GameState::RemoveFollowAction();
    // An empty token must not shut the gate, since nobody could be named to open it again.
    GameState::DisabledPlayer(Token());
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput() && GameState::IsEnabledMove1());
    // Switching roles and the second move gate stay shut through the reset, unlike the pause and
    // the player gate.
    EXPECT_FALSE(GameState::IsEnableSwitchRole() || GameState::IsEnabledMove2() ||
                 GameState::DisablePlayerTrigger());

    GameState::AddFollowAction();
    EXPECT_TRUE(GameState::IsFollowActioning());
    EXPECT_THAT(TakeEvents(), ElementsAre(28));
}

TEST_F(Gates, TheRunToggleIsKeptAsAPreferenceOnly) {
    GameState::SetRunKeyDown(true);
    Restart();
    // The preference is written but does not set the toggle on the next start.
    EXPECT_FALSE(GameState::IsRunKeyDown());
    EXPECT_EQ(engine::Service<engine::Preferences>().Find("Run"), 1);
}

TEST_F(GameTest, LogLinesFollowTheirSwitchesAndPreviewsCutCleanly) {
    Log::Info("a", nullptr, 9);
    EXPECT_TRUE(WasLogged("<color=#6CFF7FFF>[Info]</color> <color=#B5FFF0FF>a</color>"));
    // With errors switched off, "b" must not appear, so the warning is the one complaint left.
    Log::Settings().EnabledError = false;
    Log::Error("b");
    Log::Waring("c");
    EXPECT_THAT(TakeComplaints(),
                ElementsAre("<color=#CECA58FF>[Warring]</color> <color=#B8CC9CFF>c</color>"));

    // The preview ends at the line break, and the remainder keeps the break, so the two parts join
    // to the original.
    EXPECT_THAT(Log::CutContent("a\nb"), ElementsAre("a", "\nb"));
    // Each of these characters takes three bytes in UTF-8, so the preview's cut falls inside the
    // first one. The broken piece becomes U+FFFD instead of invalid bytes, and the whole text
    // follows as the second part.
    const std::string text = std::string(149, 'x') + "灯塔";
    EXPECT_THAT(Log::CutContent(text), ElementsAre(std::string(149, 'x') + "\uFFFD...", text));
}

}  // namespace
}  // namespace game
