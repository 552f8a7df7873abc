/*
 * Exercises the console's line editor on three small commands, without a game world. A test edits
 * the line as a player types, then asks for completions or looks up the command and runs it with
 * its words. What a command received is read back from the log, and refused words from the
 * complaints.
 */
#include "game/devtools/console/command_line.h"

#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Gain(int id, int count, bool loud) {
    engine::LogInfo("gained {} {} {}", id, count, loud);
}

void Go(int /*level*/, const std::string& /*door*/) {}

class CommandLines : public GameTest {
protected:
    CommandLines() {
        const auto levels = [](CommandWords) {
            ParameterTipsData tips;
            tips.AddData("[1] Pier", 1);
            tips.AddData("[2] Inn", 2);
            return tips;
        };
        const auto doors = [](CommandWords words) {
            ParameterTipsData tips;
            tips.AddData(fmt::format("Door{}", words.empty() ? "" : words[0]));
            return tips;
        };
        // Shares its name with the next command, which is therefore listed as teleport_1. The plus
        // turns the lambda into a plain function pointer.
        line.AddCommand({"teleport", "", +[] {}});
        line.AddCommand({"teleport",
                         "",
                         Go,
                         {{{.name = "level", .tips = levels},
                           {.name = "door", .tips = doors, .buildInRealTime = true}}}});
        // Only the count has a default word; an omitted flag still arrives as false.
        line.AddCommand({"gain", "", Gain, {{{}, {.defaultWord = "1"}, {}}}});
    }

    /// Types a letter at a time.
    void Type(std::string_view text) {
        // Starts with the empty line, which clears what an earlier call typed.
        for (std::size_t length = 0; length <= text.size(); ++length) {
            line.Edit(text.substr(0, length));
        }
    }
    void Run(std::string_view text) {
        line.Edit(text);
        // The command must exist, as the result of the search is used directly.
        line.FindCommand(line.Command())->Run(line.Param());
    }

    CommandLine line;
};

TEST_F(CommandLines, TabCyclesThroughTheNamesThatAgreeWithWhatWasTyped) {
    Type("TELE");
    EXPECT_EQ(line.Complete(1), "teleport");
    EXPECT_EQ(line.Complete(1), "teleport_1");
    EXPECT_EQ(line.Complete(1), "teleport");
    // With two matches, one step back from the first wraps to the last.
    EXPECT_EQ(line.Complete(-1), "teleport_1");
    EXPECT_EQ(line.TypedLine(), "TELE");
    Type("x");
    EXPECT_EQ(line.Complete(1), std::nullopt);
}

TEST_F(CommandLines, ArgumentsAreCompletedFromTheirOwnTips) {
    Type("teleport_1  ");
    EXPECT_THAT(line.Param(), ElementsAre(""));
    EXPECT_EQ(line.Tips().size(), 2u);
    Type("teleport_1 In");
    // "In" is matched against the tip "[2] Inn", but the tip's value, 2, goes into the line.
    EXPECT_EQ(line.Complete(1), "teleport_1 2");
    Type("teleport_1 7 ");
    // The doors are made from the words before them, here "7".
    EXPECT_EQ(line.Complete(1), "teleport_1 7 Door7");
    EXPECT_EQ(line.WithoutLastWord(), "teleport_1 7");
    // "b" would be a third argument, and the command has two.
    Type("teleport_1 7 a b");
    EXPECT_EQ(line.Complete(1), std::nullopt);
}

TEST_F(CommandLines, WordsAreConvertedDefaultedOrRefused) {
    Run("gain 5");
    EXPECT_TRUE(WasLogged("gained 5 1 false"));
    Run("gain 99999999999 2x TRUE");
    EXPECT_TRUE(WasLogged("gained 0 0 true"));
    // The first number is too large for an int and the second has a letter after it; both become 0
    // and the command still runs.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("'99999999999'"), HasSubstr("'2x'")));
    EXPECT_THROW(Run("gain 1 2 true 4"), std::invalid_argument);
    EXPECT_NO_THROW(Run("teleport takes none and minds none"));
}

TEST_F(CommandLines, TheHistoryWrapsAndHoldsALineOnce) {
    EXPECT_EQ(line.SwitchHistory(true), std::nullopt);
    line.RecordHistory("a");
    line.RecordHistory("b");
    EXPECT_EQ(line.SwitchHistory(true), "b");
    line.RecordHistory("a");
    EXPECT_EQ(line.SwitchHistory(true), "a");
    EXPECT_EQ(line.SwitchHistory(true), "b");
    line.RecordHistory("c");
    EXPECT_EQ(line.SwitchHistory(false), "a");
}

}  // namespace
}  // namespace game
