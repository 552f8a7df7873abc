/*
 * Checks scripting in two parts: first the Lua environment alone, with its limits, conditions and
 * value conversions, then the game functions that scripts call in a started world. A failing chunk
 * returns false and logs a complaint, which the tests take and match against the chunk's name or
 * the reason. Both world fixtures initialize LuaHelper before they start the game. Effects of
 * scripts are mostly read back from the game's own records, so that a script is not its own
 * witness.
 */
#include "engine/render/rigs/camera_rig.h"
#include "game/core/game_state.h"
#include "game/dialogue/lua/lua_env.h"
#include "game/dialogue/lua/lua_helper.h"
#include "game/world/quest_mgr.h"
#include "game_support/world_test.h"

namespace game {
namespace {

class LuaTest : public GameTest {
protected:
    LuaEnv& Lua() { return LuaEnv::Instance(); }

    /// Runs a chunk that is meant to fail, and gives what it logged.
    std::vector<std::string> Failing(std::string_view chunk) {
        // The chunk always runs under the name "test", which is why callers can look for "[test]"
        // in the complaint.
        EXPECT_FALSE(Lua().Run(chunk, "test")) << chunk;
        return TakeComplaints();
    }
};

TEST_F(LuaTest, ScriptsReachNoFilesProcessesModulesOrBinaryChunks) {
    for (const char* chunk : {"io.open('x')", "os.exit()", "require('os')", "dofile('x')",
                              "loadfile('x')", "load('return 1')", "string.dump(print)",
                              "collectgarbage('stop')", "package.loadlib('x', 'y')"}) {
        // ElementsAre with one matcher also demands exactly one complaint for each chunk.
        EXPECT_THAT(Failing(chunk), testing::ElementsAre(testing::HasSubstr("[test]"))) << chunk;
    }
    // Escape followed by "Lua" is the signature of a precompiled chunk, which Lua can otherwise
    // load in place of source text. The literal ends at its zero byte when read as a C string, but
    // the signature comes before that.
    EXPECT_FALSE(Lua().Run("\x1bLua\x54\x00", "binary"));
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("binary")));
    EXPECT_TRUE(
        Lua().Condition("string.upper('a') == 'A' and math.floor(2.5) == 2 and "
                        "table.concat({1, 2}, ',') == '1,2'",
                        "libraries"));
}

TEST_F(LuaTest, AnEndlessOrGreedyScriptFailsAndTheNextStillRuns) {
    EXPECT_THAT(Failing("while true do end"),
                testing::ElementsAre(testing::HasSubstr("instructions")));
    // The string doubles on each pass, so 30 passes already ask for 1 GiB. So few instructions run
    // that only a limit on memory can stop it.
    EXPECT_THAT(Failing("local s = 'x' while true do s = s .. s end"),
                testing::ElementsAre(testing::HasSubstr("memory")));
    // Adding 1 keeps this from being a tail call, so every call holds its stack frame and the
    // recursion must run out of room. Only the number of complaints is checked, not the wording.
    EXPECT_THAT(Failing("local function f() return f() + 1 end f()"), testing::SizeIs(1));
    EXPECT_TRUE(Lua().Condition("1 + 1 == 2", "after"));
}

TEST_F(LuaTest, APatternThatWouldHoldTheGameEndsOnlyItsOwnScript) {
    // Lua's own matcher would take longer than the age of the universe over this.
    const std::string setUp =
        "local s, p = string.rep('a', 30) .. 'b', string.rep('a*', 30) .. 'c'\n";
    // The text holds no "c", so a backtracking matcher tries every way of sharing 30 letters among
    // 30 "a*" before it gives up. The gmatch case needs its loop, because matching starts only
    // when the iterator is called.
    for (const char* call : {"string.find(s, p)", "s:match(p)", "for _ in s:gmatch(p) do end",
                             "string.gsub(s, p, '%0')"}) {
        EXPECT_FALSE(Lua().Run(setUp + call, "对话 1030101 Dialogues/Inn/RHedda 节点 4"));
        EXPECT_THAT(TakeComplaints(),
                    testing::ElementsAre(testing::AllOf(
                        testing::HasSubstr("[对话 1030101 Dialogues/Inn/RHedda 节点 4]"),
                        testing::HasSubstr("节点 4:2: the script's patterns took more than"))))
            << call;
    }
    // The budget is the run's, so a script that catches the failure cannot begin again.
    EXPECT_TRUE(Lua().Condition(
        setUp + "return not pcall(string.find, s, p) and not pcall(string.find, 'a', 'a')",
        "caught"));
    // The same kind of harmless search that was refused inside the spent run works here, because a
    // new run gets a new budget.
    EXPECT_TRUE(Lua().Condition("string.find('lamp', 'a') == 2", "the next"));
}

TEST_F(LuaTest, AConditionIsAnExpressionOrElseAChunk) {
    struct Case {
        const char* chunk;
        bool holds;
    };
    // The last two cases are not expressions and run as chunks. One returns a comparison; "x = 1"
    // returns nothing, which counts as false without being a failure.
    for (const auto& [chunk, holds] : std::initializer_list<Case>{
             {"true", true},
             {"1 > 2", false},
             {"nil", false},
             {"0", true},  // Lua's truth: only false and nil are false.
             {"local x = 3 return x == 3", true},
             {"x = 1", false},
         }) {
        EXPECT_EQ(Lua().Condition(chunk, "test"), holds) << chunk;
    }
    // This is neither an expression nor a chunk, yet it must log one complaint, not one for each
    // reading.
    EXPECT_FALSE(Lua().Condition("1 +", "broken"));
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("[broken]")));
}

TEST_F(LuaTest, ResultsAreReadAsIntegersTowardZero) {
    EXPECT_EQ(Lua().RunInt("3", "test"), 3);
    // Rounding down would give -3 here; cutting toward zero gives -2.
    EXPECT_EQ(Lua().RunInt("-2.7", "test"), -2);
    EXPECT_EQ(Lua().RunInt("return 1 + 1", "test"), 2);
    EXPECT_EQ(Lua().RunInt("'a'", "test"), std::nullopt);
    // A 64-bit integer ends near 9.2e18, so this value has no integer to become and the result is
    // empty.
    EXPECT_EQ(Lua().RunInt("1e20", "test"), std::nullopt);
}

TEST_F(LuaTest, GameFunctionsTakeAndGiveValuesAndTheirFailuresAreTheScripts) {
    std::vector<LuaValue> received;
    // Keeps a copy of the arguments for the check below and gives back the first, or nil when
    // there are none.
    Lua().Register("Echo", [&](std::span<const LuaValue> arguments) {
        received.assign(arguments.begin(), arguments.end());
        return arguments.empty() ? LuaValue() : arguments.front();
    });
    // The return type is spelled out because a body that only throws would be deduced as void.
    Lua().Register("Refuse", [](std::span<const LuaValue>) -> LuaValue {
        throw std::invalid_argument("no such thing");
    });
    EXPECT_TRUE(Lua().Condition("Echo(7, 'x', true, nil) == 7", "test"));
    // Numbers arrive as doubles, and the trailing nil is kept as an empty value instead of being
    // dropped, so four arguments stay four.
    EXPECT_EQ(received, (std::vector<LuaValue>{7.0, std::string("x"), true, {}}));
    EXPECT_EQ(Lua().RunInt("Echo()", "test"), std::nullopt);

    EXPECT_THAT(Failing("Refuse()"), testing::ElementsAre(testing::HasSubstr("no such thing")));
    // The C++ exception becomes an ordinary Lua error: uncaught it fails the run with its text, as
    // above, while pcall turns it into false.
    EXPECT_TRUE(Lua().Condition("pcall(Refuse) == false", "a script may catch it"));
}

TEST_F(LuaTest, WholeNumbersReadWithoutAFraction) {
    EXPECT_EQ(LuaText(7.0), "7");
    EXPECT_EQ(LuaText(-3.0), "-3");
    EXPECT_EQ(LuaText(1.5), "1.5");
    EXPECT_EQ(LuaText(true), "true");
    EXPECT_EQ(LuaText({}), "nil");
}

TEST_F(LuaTest, CompilingNeedsNoGame) {
    // Checking only compiles. Lua looks up globals when a chunk runs, so a call to a game function
    // passes whether or not that function is registered. An empty result means no error.
    EXPECT_EQ(LuaEnv::CheckChunk("SetGlobalState(1, 2)"), std::nullopt);
    EXPECT_EQ(LuaEnv::CheckCondition("GetGlobalState(1) == 2"), std::nullopt);
    EXPECT_EQ(LuaEnv::CheckCondition("local a = 1 return a"), std::nullopt);
    EXPECT_THAT(LuaEnv::CheckChunk("if then"), testing::Optional(testing::HasSubstr("near")));
}

// Gives scripts the game's functions and a started world. Run acts and insists on success, while
// Holds only reports what a condition came to, so tests can expect either answer.
class LuaHelperTest : public WorldTest {
protected:
    LuaHelperTest() {
        LuaHelper::Initialize();
        StartGame();
    }

    bool Holds(std::string_view condition) {
        return LuaEnv::Instance().Condition(condition, "test");
    }
    void Run(std::string_view chunk) {
        EXPECT_TRUE(LuaEnv::Instance().Run(chunk, "test")) << chunk;
    }
};

TEST_F(LuaHelperTest, GlobalStatesAreReadWrittenAndRaisedByATruncatedSum) {
    Run("SetGlobalState(1010, 2)");
    EXPECT_TRUE(Holds("GetGlobalState(1010) == 2"));
    // The sum is 2 + 1.5 = 3.5, stored as 3; the next gain gives 3 - 4 = -1.
    Run("GainGlobalState(1010, 1.5)");
    EXPECT_EQ(Game().GetGlobalState(1010), 3);
    Run("GainGlobalState(1010, -4)");
    EXPECT_EQ(Game().GetGlobalState(1010), -1);
    // Both the state's number and its value lose their fractions: 1011.9 becomes 1011, and 5.9
    // becomes 5.
    Run("SetGlobalState(1011.9, 5.9)");
    EXPECT_EQ(Game().GetGlobalState(1011), 5);
}

TEST_F(LuaHelperTest, TrueStatesAreNamedByTheirNumberAndStoredAsText) {
    Run("SetTrueGlobalState(7, 3)");
    EXPECT_TRUE(WasLogged("修改+7"));
    EXPECT_EQ(Game().GetArchivesData().GetTureState("7"), "3");
    // A script may name the state by text or by number; both reach the key "7", and the stored
    // text "3" reads back as a number.
    EXPECT_TRUE(Holds("GetTrueGlobalState('7') == 3 and GetTrueGlobalState(7) == 3"));
    // A state that was never set reads as 0, not nil, so scripts can compare it directly.
    EXPECT_TRUE(Holds("GetTrueGlobalState('unknown') == 0"));
    Game().GetArchivesData().AddTureState("8", 0);
    EXPECT_TRUE(Holds("GetPlayerFace() >= -1"));
}

TEST_F(LuaHelperTest, CollectiblesAndLocksUnlock) {
    // The three numbers differ, so an unlock recorded under the wrong kind would fail the check
    // for its own.
    Run("UnlockArchive(4) UnlockHead(5) UnlockBiography(6)");
    // The toast has no entry 4 to name.
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("ArchivesConfig")));
    EXPECT_TRUE(Game().GetArchivesData().IsUnlockItem(4));
    EXPECT_TRUE(Game().GetArchivesData().IsUnlockHead(5));
    EXPECT_TRUE(Game().GetArchivesData().IsUnlockBiography(6));
    EXPECT_FALSE(Holds("CloseLittleGame(999) == 1"));  // No such puzzle: nothing happens.
}

/// The functions whose effects reach beyond the world's records.
class LuaEffectsTest : public WorldTest {
protected:
    LuaEffectsTest() {
        // Quest 5 and lock 8 are the rows that the test below works with; they are written before
        // the game starts.
        WriteTable("QuestConfig", "id,name,content,type,sub_quest\n5,Find the keeper,0,0,");
        WriteTable("DialogLockConfig", "id,name,title\n8,A lock,0");
        LuaHelper::Initialize();
        StartGame();
    }
    void Run(std::string_view chunk) {
        EXPECT_TRUE(LuaEnv::Instance().Run(chunk, "test")) << chunk;
    }
    // A finished quest does not count, even if it is still in the current list.
    static bool HasQuest(int id) {
        return std::ranges::any_of(
            QuestMgr::Instance().CurrentQuestData(),
            [id](const auto& quest) { return quest->ID() == id && !quest->IsFinish(); });
    }
};

TEST_F(LuaEffectsTest, ScriptsLogReadTextsSendEventsAndWorkQuestsLocksTeleportsAndTheCamera) {
    Run("Log('a line from a script')");
    EXPECT_TRUE(WasLogged("a line from a script"));
    EXPECT_TRUE(LuaEnv::Instance().Condition("Lang(1000001) == '是'", "test"));

    std::vector<int> events;
    const int listener =
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([&](int id) { events.push_back(id); }));
    Run("TriggerSceneEvent(41.7)");
    // The callback holds a reference to the local vector, so it must be removed before that vector
    // goes out of scope.
    EventMgr::RemoveSingle(listener);
    EXPECT_THAT(events, testing::ElementsAre(41));

    Run("AcceptQuest(5)");
    EXPECT_TRUE(HasQuest(5));
    Run("FinishQuest(5)");
    // The finish is checked after a short run of the world, not in the same instant.
    RunSeconds(0.1f);
    EXPECT_FALSE(HasQuest(5));

    EXPECT_TRUE(TheWorld().IsLockDialog(8));
    Run("UnlockDialog(8)");
    EXPECT_FALSE(TheWorld().IsLockDialog(8));

    Run("CloseVirCamera(-2)");
    // Closing leaves the camera object in place: it is still found by name, with its priority at
    // -10.
    const auto camera = engine::FindObject("DialogueVirtualCamera");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetComponent<engine::CameraRig>()->Priority(), -10);

    // The current door comes first in Lua, the target's in the game.
    Run("TeleportLoading2(2, 'Gate', 'Gate', 1, 0)");
    // The level does not change within the call, so the test waits for the new level and lets it
    // settle before reading the position.
    RunUntil([] { return Level() == kCellar; });
    Settle();
    EXPECT_NEAR(X(), 5.0f, 0.3f);
    Run("Teleport(1, 'Gate', 'Gate')");
    RunUntil([] { return Level() == kShore; });
    Settle();
    EXPECT_TRUE(GameState::IsEnabledInput());
}

}  // namespace
}  // namespace game
