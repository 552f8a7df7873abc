/*
 * Plays the lion safe on a stub template, where each button lights a set of lines and the safe
 * opens when all eight are lit, none twice. Buttons are pressed through the navigation or by the
 * confirm key; the tests then read each line's animator, the safe's number with one bit to a line,
 * and the scene events. A clash, a release or a closing puts every button up and darkens the
 * board. The last two tests load faulty templates and read the complaints. Tables and templates
 * are written before the game starts, except those that a test writes for itself.
 */
#include "game/puzzles/locks/lion_safe.h"

#include "engine/animation/animator.h"
#include "engine/object/scene_object.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kSafe = 9201;

/// A safe of three lines' worth of buttons, without art: Low lights lines 1 and 2, Mid 3 to 5,
/// High 6 to 8, and Cross 2 and 3, which clashes with both Low and Mid.
class LionSafeTest : public WorldTest {
protected:
    LionSafeTest() {
        UseShipped("Cursors");
        WriteTable("LittleGameConfig",
                   "id,prefab_name,name\n9201,TestSafe,Test safe\n9202,BadSafe,Bad safe");
        // No state here leads on to another, so a line stays in the state it was put in and Lines
        // can read it after the clip has ended.
        WriteResource("UI/TestLine.anim.yaml", R"(
clips: {close_def: {length: 0.1}, open: {length: 0.1}, wrong: {length: 0.1}}
start: close_def
states: {close_def: , open: , wrong: }
)");
        // The closing takes 0.3 s, long enough for a test to press a button while the panel is
        // still on its way out.
        WriteResource("UI/TestPanel.anim.yaml", R"(
clips: {open: {length: 0.1}, close: {length: 0.3}}
start: shown
states: {shown: , open: {next: shown}, close: {next: hidden}, hidden: }
)");
        // The door takes 3 s, so the success test can look once while it is opening and once
        // after.
        WriteResource("UI/TestDoor.anim.yaml", R"(
clips: {idle: {length: 0.1}, right: {length: 3}}
start: idle
states: {idle: , right: {next: idle}}
)");
        std::string lines;
        std::string children;
        for (int i = 1; i <= 8; ++i) {
            lines += fmt::format("{}L{}", i == 1 ? "" : ", ", i);
            children += fmt::format(
                "  - {{name: L{}, components: [RectTransform, Animator: {{controller: "
                "UI/TestLine}}]}}\n",
                i);
        }
        // The template's Door plays the success, and 78 is the scene event that the tests expect
        // after it.
        WriteResource("UI/TestSafe.yaml", fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/TestPanel, unscaledTime: true}}
  - UINavigation: {{}}
  - S05_LionSafe: {{_lines: [{}], _buttons: [Low, Mid, High, Cross], _success: Door,
                   _UInav: ., _successEvent: 78}}
children:
  - {{name: Low, components: [RectTransform, S05_LionSafeButton: {{_number: [One, Two]}}]}}
  - {{name: Mid, components: [RectTransform, S05_LionSafeButton: {{_number: [Tree, Four, Five]}}]}}
  - {{name: High, components: [RectTransform, S05_LionSafeButton: {{_number: [Six, Sev, Eight]}}]}}
  - {{name: Cross, components: [RectTransform, S05_LionSafeButton: {{_number: [Two, Tree]}}]}}
  - {{name: Door, components: [RectTransform, Animator: {{controller: UI/TestDoor}}]}}
{})",
                                                      lines, children));
        StartGame();
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([this](int id) { sceneEvents->push_back(id); }));
    }

    engine::Ref<S05_LionSafe> Open() {
        const auto safe = LittleGamePanel::Open(kSafe, {}, 6).As<S05_LionSafe>();
        RunSeconds(1.0f);
        return safe;
    }
    static S05_LionSafeButton& Button(const engine::Ref<S05_LionSafe>& safe,
                                      std::string_view name) {
        // The name must be that of a child with such a button, since the component is dereferenced
        // at once.
        return *safe->Owner().Find(name)->GetComponent<S05_LionSafeButton>();
    }
    /// Selects it through the navigation, as a click does.
    void Press(const engine::Ref<S05_LionSafe>& safe, std::string_view name) {
        safe->Owner().GetComponent<UINavigation>()->SelectItem(Button(safe, name));
        // Twice the length of a line's clips, so the lines have settled when the test looks at
        // them.
        RunSeconds(0.2f);
    }
    // One character for each line from L1 to L8: "o" for open, "w" for wrong, "." for any other
    // state.
    static std::string Lines(const engine::Ref<S05_LionSafe>& safe) {
        std::string shown;
        for (int i = 1; i <= 8; ++i) {
            const auto animator =
                safe->Owner().Find(fmt::format("L{}", i))->GetComponent<engine::Animator>();
            shown += animator->IsInState("open") ? 'o' : animator->IsInState("wrong") ? 'w' : '.';
        }
        return shown;
    }

    std::shared_ptr<std::vector<int>> sceneEvents = std::make_shared<std::vector<int>>();
};

TEST_F(LionSafeTest, ButtonsLightTheirLinesAndAClashOrAReleaseDarkensTheBoard) {
    const auto safe = Open();
    Press(safe, "Low");
    Press(safe, "High");
    EXPECT_EQ(Lines(safe), "oo...ooo");
    EXPECT_EQ(safe->CurrentNumber(), 0b11100011);

    // Cross clashes on line 2: it flashes there, lights line 3, and input is off meanwhile.
    Press(safe, "Cross");
    EXPECT_EQ(Lines(safe), "owo..ooo");
    EXPECT_FALSE(GameState::IsEnabledInput());
    // Time for the flash to end. The safe then resets itself and gives the input back, with no
    // further press.
    RunSeconds(1.0f);
    EXPECT_EQ(Lines(safe), "........");
    EXPECT_EQ(safe->CurrentNumber(), 0);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_FALSE(Button(safe, "Low").IsPress() || Button(safe, "High").IsPress() ||
                 Button(safe, "Cross").IsPress())
        << "every button is up again, the one just pressed too";

    // Selecting a pressed button again lets it go, and that darkens all, not only its lines.
    Press(safe, "Low");
    Press(safe, "Mid");
    Press(safe, "Mid");
    EXPECT_EQ(Lines(safe), "........");
    EXPECT_FALSE(Button(safe, "Low").IsPress());
    EXPECT_EQ(safe->CurrentNumber(), 0);
    EXPECT_TRUE(sceneEvents->empty());
}

TEST_F(LionSafeTest, TheConfirmKeyPressesAndReleasesTheFocusedButton) {
    const auto safe = Open();
    const auto navigation = safe->Owner().GetComponent<UINavigation>();
    // Only focused and not selected, so the button is still up until the key comes.
    navigation->FocusItem(Button(safe, "Mid"));
    // Every round sends the same key, so the button has to change over each time: down, up, down.
    for (const bool pressed : {true, false, true}) {
        EventMgr::Send(EventList::UIKeyEvent,
                       KeyEventData{.KeyState = KeyState::Down, .KeyId = KeyType::Trigger});
        RunSeconds(0.3f);
        EXPECT_EQ(Button(safe, "Mid").IsPress(), pressed);
    }
    EXPECT_EQ(Lines(safe), "..ooo...");
}

TEST_F(LionSafeTest, AnExactCoverOpensTheSafeForGood) {
    auto safe = Open();
    Press(safe, "Low");
    Press(safe, "Mid");
    // The third button completes the cover: two lines, three and three make eight, with no line
    // shared.
    Press(safe, "High");
    EXPECT_FALSE(GameState::IsEnabledInput()) << "the success holds input";
    // About 2.2 s after the last press, with the door's 3 s still running. The next wait goes past
    // its end.
    RunSeconds(2.0f);
    EXPECT_FALSE(Button(safe, "Low").CanSelect());
    EXPECT_TRUE(sceneEvents->empty()) << "not before the door has opened";
    RunSeconds(2.0f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_THAT(*sceneEvents, ElementsAre(78));
    EXPECT_FALSE(GameUI::IsShown("TestSafe"));
    // The board is cleared after a success as well, so the number does not stay at eight lit
    // lines.
    EXPECT_EQ(safe->CurrentNumber(), 0);

    // The same instance, shown again, stays dark and unplayable.
    safe = Open();
    Press(safe, "Low");
    // Selecting Low has no effect any more, because a solved safe's buttons cannot be selected.
    EXPECT_EQ(Lines(safe), "........");
    EXPECT_FALSE(Button(safe, "Low").IsPress());
}

TEST_F(LionSafeTest, ClosingLeavesADarkBoard) {
    auto safe = Open();
    Press(safe, "Low");
    Press(safe, "Mid");
    // Closed with Low and Mid down and five lines lit, so there is something to clear.
    safe->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    safe = Open();
    EXPECT_EQ(Lines(safe), "........");
    EXPECT_EQ(safe->CurrentNumber(), 0);
    EXPECT_FALSE(Button(safe, "Low").IsPress() || Button(safe, "Mid").IsPress());
    // And it plays on from there.
    Press(safe, "Cross");
    EXPECT_EQ(Lines(safe), ".oo.....");
}

TEST_F(LionSafeTest, AButtonPressedAsTheSafeClosesIsLetGoOnceItIsHidden) {
    auto safe = Open();
    safe->Owner().GetComponent<UINavigation>()->FocusItem(Button(safe, "Low"));
    // The confirm key is taken in the frame that the close begins, and presses on the next.
    EventMgr::Send(EventList::UIKeyEvent,
                   KeyEventData{.KeyState = KeyState::Down, .KeyId = KeyType::Trigger});
    // No frame runs between the key and the close, so the press is still to come when the closing
    // begins.
    safe->Close(/*useAnimation=*/true);
    RunSeconds(0.1f);
    // Still within the 0.3 s of the closing, when the late press has arrived.
    ASSERT_TRUE(Button(safe, "Low").IsPress());
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("TestSafe"));
    // The button is let go on a panel that is already hidden, and that must not raise a complaint.
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
    safe = Open();
    EXPECT_FALSE(Button(safe, "Low").IsPress());
    EXPECT_EQ(Lines(safe), "........");
}

TEST_F(LionSafeTest, AButtonOfAnUnknownLineIsNamedInTheComplaint) {
    // The template can be written after the game has started because it is read when the puzzle is
    // opened. The text begins with an empty line, which makes the line of Odd the sixth, as the
    // complaint says.
    WriteResource("UI/BadSafe.yaml", R"(
components:
  - RectTransform: {anchors: Stretch}
  - S05_LionSafe: {_buttons: [Odd]}
children:
  - {name: Odd, components: [RectTransform, S05_LionSafeButton: {_number: [One, Nine]}]}
)");
    LittleGamePanel::Open(9202, {}, 6);
    RunSeconds(0.5f);
    const std::vector<std::string> complaints = TakeComplaints();
    ASSERT_FALSE(complaints.empty());
    EXPECT_THAT(complaints.front(), testing::HasSubstr("BadSafe.yaml:6: unknown line 'Nine'"));
}

TEST_F(LionSafeTest, ASafeThatCouldNeverOpenIsAMistakeOfItsTemplate) {
    // The lines that each button lights, and whether some of them light all eight, none twice.
    const std::pair<std::vector<std::string_view>, bool> cases[] = {
        {{"[One, Two, Tree, Four]", "[Five, Six, Sev, Eight]"}, true},
        {{"[One, Two, Tree, Four]", "[Four, Five, Six, Sev, Eight]"}, false},
        {{"[One, Two, Tree, Four]", "[Four, Five]", "[Five, Six]", "[Sev, Eight]"}, true},
        {{"[One, Two, Tree, Four, Five, Six, Sev]", "Sev"}, false},
    };
    std::string lines;
    for (int i = 1; i <= 8; ++i) {
        lines += fmt::format("  - {{name: L{}, components: [Animator]}}\n", i);
    }
    for (const auto& [numbers, opens] : cases) {
        std::string buttons;
        std::string children = lines;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Gives the list its names, "B0, B1" for two buttons, which match the children made
            // beside it.
            buttons += fmt::format("{}B{}", i == 0 ? "" : ", ", i);
            children += fmt::format(
                "  - {{name: B{}, components: [S05_LionSafeButton: {{_number: {}}}]}}\n", i,
                numbers[i]);
        }
        WriteResource("UI/Check.yaml",
                      fmt::format("components:\n  - S05_LionSafe: {{_lines: [L1, L2, L3, L4, L5, "
                                  "L6, L7, L8], _buttons: [{}]}}\nchildren:\n{}",
                                  buttons, children));
        // Every case writes to the same path, so the template of the case before has to go first,
        // or Load could return it again.
        engine::Resources().UnloadUnused();
        // The check is part of loading: a template that fails it comes back as null, and no puzzle
        // has to be opened.
        EXPECT_EQ(engine::Resources().Load<engine::Template>("UI/Check") != nullptr, opens);
        const std::vector<std::string> complaints = TakeComplaints();
        if (opens) {
            EXPECT_THAT(complaints, testing::IsEmpty());
        } else {
            EXPECT_THAT(complaints,
                        ElementsAre(testing::HasSubstr(
                            "Check.yaml:2: S05_LionSafe: no set of its buttons lights every line "
                            "once and none twice, so it can never open")));
        }
    }
}

}  // namespace
}  // namespace game
