/*
 * Runs the real command table against a small game world. The fixture writes an extra level, moves
 * the commands into a console line and starts the game; tests then type commands and check the
 * world, the tips listed or the complaints. The tests cover the table's order, doors listed by
 * level, the rules for roles, and progress, items and panels.
 */
#include "game/devtools/commands.h"

#include "game/devtools/console/command_line.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class Commands : public WorldTest {
protected:
    Commands() {
        // Written before the game starts. Its door Weir tells this level from the others, whose
        // tips list only Gate.
        WriteLevel("Mill", "- {name: Weir, position: [2, 0], components: [SceneDoor]}");
        for (CommandData& command : AllCommands()) {
            line.AddCommand(std::move(command));
        }
        StartGame();
    }

    void Run(std::string_view text) {
        line.Edit(text);
        line.FindCommand(line.Command())->Run(line.Param());
        // Two frames pass so that what the command set going shows in the checks that follow.
        RunFrames(2);
    }
    /// Types it a letter at a time, and gives what is listed for the word at its end.
    std::vector<std::string> TipsFor(std::string_view text) {
        for (std::size_t length = 0; length <= text.size(); ++length) {
            line.Edit(text.substr(0, length));
        }
        std::vector<std::string> listed;
        for (const CommandLine::Tip& tip : line.Tips()) {
            // Takes the text shown to the player, such as "[1] Rope", and not the value that
            // completion would insert.
            listed.push_back(tip.listed);
        }
        return listed;
    }

    CommandLine line;
};

TEST_F(Commands, TheTableIsListedInItsOrderUnderItsNames) {
    std::vector<std::string> names;
    for (const CommandData& command : line.Commands()) {
        names.push_back(command.Name());
    }
    // The order is part of the check. The second teleport gets its suffix when it is added, so
    // swapping the two in the table would swap their names.
    EXPECT_THAT(names, ElementsAreArray({"role.skin",
                                         "role.create",
                                         "role.active_switch",
                                         "role.follow_focus",
                                         "role.hide",
                                         "role.focus",
                                         "ui.show",
                                         "chapter.unlock",
                                         "archives.unlock_item",
                                         "archives.unlock_head",
                                         "dialogue.unlock",
                                         "dialogue",
                                         "photo.view",
                                         "teleport",
                                         "teleport_1",
                                         "snooker.open",
                                         "scenegame.open",
                                         "scenegame.exit",
                                         "littlegame.open",
                                         "item.gain",
                                         "setting.volume.effect",
                                         "setting.volume.background",
                                         "Help",
                                         "show-ui-list"}));
}

// The doors of another level come from its template, and follow the level's id as it changes.
TEST_F(Commands, TheDoorsOfALevelAreListedFromItsTemplate) {
    // Level 3 is the one with Weir. Going on to 2 and then 9 on the same line shows that the doors
    // are worked out anew for each id; an unknown level lists none.
    EXPECT_THAT(TipsFor("teleport_1 3 "), ElementsAre("Gate", "Weir"));
    EXPECT_THAT(TipsFor("teleport_1 2 "), ElementsAre("Gate"));
    EXPECT_THAT(TipsFor("teleport_1 9 "), ElementsAre());
    EXPECT_THAT(TipsFor("teleport "), ElementsAre("Gate"));
    EXPECT_THAT(TipsFor("item.gain "), ElementsAre("[1] Rope", "[2] Oar"));
}

TEST_F(Commands, RolesAreNotHiddenOrFocusedAgainstTheRules) {
    // Entity 1 has the focus and so may not be hidden. Once the focus has moved to 101 below, the
    // same command removes it.
    Run("role.hide 1");
    EXPECT_TRUE(Game().FindEntityInstance(1));
    // Entity 7 has no row, so nothing can be made of it, and the focus stays.
    Run("role.focus 7");
    EXPECT_EQ(TheWorld().FocusPlayerId(), 1);
    EXPECT_FALSE(TakeComplaints().empty());

    Run("role.focus 101");
    EXPECT_EQ(TheWorld().FocusPlayerId(), 101);
    Run("role.hide 1");
    EXPECT_FALSE(Game().FindEntityInstance(1));
}

TEST_F(Commands, ProgressAndItemsChangeAndAPanelNameStaysAmongThePanels) {
    Run("item.gain 2");
    Run("item.gain 1 3");
    // Item 2 was gained without a count, which gives one; item 1 got the three asked for.
    EXPECT_EQ(std::pair(Game().GetItemCount(1), Game().GetItemCount(2)), std::pair(3, 1));
    Run("chapter.unlock 102");
    EXPECT_TRUE(Game().IsUnlockChapter(102));

    // Each name would lead out of the panels' folder: by dots, by a leading slash, or by dots
    // between backslashes. Each is refused with a single complaint.
    for (const char* name : {"../Levels/Shore", "/Levels/Shore", "Sub\\..\\..\\Shore"}) {
        Run(fmt::format("ui.show {}", name));
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("is no panel's name"))) << name;
    }
    // A plain name still opens its panel, so the refusals above are not for want of a working
    // command.
    Run("ui.show GamePanel");
    EXPECT_TRUE(GameUI::IsShown("GamePanel"));
}

}  // namespace
}  // namespace game
