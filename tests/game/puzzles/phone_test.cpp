/*
 * Dials numbers on a phone pad by click and by key, and checks which entry of which book is called
 * and when the number is cleared. Each entry of the fixture's two books sets a different global
 * state, so reading those states tells exactly which call ran. The book depends on a global state
 * that the night test sets before opening the phone. A pressed key holds input for a while, so the
 * timing of the presses is part of what the tests rely on.
 */
#include "game/puzzles/locks/phone.h"

#include "game/core/game_state.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kPhone = 9601;
/// What the calls of the test's book set, each its own global state.
constexpr int kOperatorCalled = 9611;
constexpr int kSecondEntry = 9612;
constexpr int kDayCalled = 9613;
constexpr int kHarbourCalled = 9614;

// Builds the YAML list of one action that sets the given state to 1, so a state still at 0 means
// its entry was not called.
std::string SetsState(int state) {
    return fmt::format(
        "[SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Set, _value: 1}}]",
        state);
}

/// A pad of the keys 0, 1 and 4 over a display of three slots. The night book has the operator
/// (twice, with different calls) and the harbour; the day book has "100" as a plain number.
class PhoneTest : public PuzzleTest {
protected:
    PhoneTest() {
        StubPanelAnimator("PhonePanel");
        StubAnimator("PhoneTips", {{"idle", 0.1f}, {"open", 0.5f}});
        StubAnimator("PhoneKeys", {{"idle", 0.1f}, {"0", 0.1f}, {"1", 0.1f}, {"4", 0.1f}});
        UseShipped("Art/Puzzles/Phone/Digits");
        std::string keys;
        // The element type is deduced from the first entry, which is why that one alone spells out
        // std::pair. The quotes around the name in the template keep YAML from reading 1 or 0 as a
        // number.
        for (const auto& [name, x] : {std::pair{"1", -200}, {"4", 0}, {"0", 200}}) {
            keys += fmt::format(
                "  - {{name: '{}', components: [RectTransform: {{size: [120, 120], position: [{}, "
                "-100]}}, UiImage: {{alpha: 0.5}}, S04_PhoneBtn]}}\n",
                name, x);
        }
        // The placeholders are filled by position: operator, second entry and harbour for _datas,
        // then the day call for _datas2. Swapping two arguments would still give a valid phone but
        // make the states tell the wrong story.
        WritePuzzle(kPhone, "TestPhone",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/PhonePanel, unscaledTime: true}}
  - UINavigation: {{_navigationItems: ['1', '4', '0'], _focusFirst: true, _manualControl: true}}
  - S04_Phone:
      _datas:
        - {{_pwd: '100', _actionList: {}}}
        - {{_pwd: '100', _actionList: {}}}
        - {{_pwd: '140', _actionList: {}}}
      _datas2:
        - {{_pwd: '100', _actionList: {}}}
      _nums: [Display/A, Display/B, Display/C]
      _btns: ['1', '4', '0']
      _sprites: [Art/Puzzles/Phone/Digits/0, Art/Puzzles/Phone/Digits/1, Art/Puzzles/Phone/Digits/4]
      _tips: Tips
      _a: Keys
      _nightObject: Night
children:
  - name: Display
    components: [RectTransform]
    children:
      - {{name: A, active: false, components: [RectTransform, UiImage]}}
      - {{name: B, active: false, components: [RectTransform, UiImage]}}
      - {{name: C, active: false, components: [RectTransform, UiImage]}}
  - {{name: Tips, components: [RectTransform, Animator: {{controller: UI/PhoneTips}}]}}
  - {{name: Keys, components: [RectTransform, Animator: {{controller: UI/PhoneKeys}}]}}
  - {{name: Night, active: false, components: [RectTransform]}}
{})",
                                SetsState(kOperatorCalled), SetsState(kSecondEntry),
                                SetsState(kHarbourCalled), SetsState(kDayCalled), keys));
        StartPuzzles();
    }

    // The 1.7 seconds outlast the hold on the pad after a key; a shorter wait would lose the next
    // click while input is disabled.
    void Dial(const S04_Phone& phone, std::string_view number) {
        for (const char digit : number) {
            Click(phone, std::string(1, digit), 1.7f);
        }
    }
    static int State(int id) { return GameManager::Instance().GetGlobalState(id); }
};

// Two entries share "100", so the order of the book decides. After the operator's call the phone
// counts as finished, which stops the confirm key but not the mouse.
TEST_F(PhoneTest, TheNightBookCallsItsFirstEntryAndEndsTheDiallingAfterTheOperator) {
    // The state must be there before the phone opens, since the Night object is checked as soon as
    // it has.
    Game().SetGlobalState(S04_Phone::kBookState, S04_Phone::kNightBook);
    const auto phone = Open<S04_Phone>(kPhone);
    EXPECT_TRUE(Part(*phone, "Night").IsActiveSelf());

    Click(*phone, "1", 0.1f);
    EXPECT_FALSE(GameState::IsEnabledInput()) << "a pressed key holds the pad";
    EXPECT_EQ(StateOf(*phone, "Keys"), "1");
    EXPECT_TRUE(Part(*phone, "Display/A").IsActiveSelf());
    EXPECT_FALSE(Part(*phone, "Display/B").IsActiveSelf());
    // With the 0.1 seconds of the click this makes the same 1.7 that Dial leaves after a digit.
    RunSeconds(1.6f);
    Dial(*phone, "00");
    EXPECT_EQ(State(kOperatorCalled), 1);
    EXPECT_EQ(State(kSecondEntry), 0) << "only the first entry of a number is called";
    EXPECT_TRUE(phone->IsFinish());
    // The call also empties the number, and the display slot goes dark with it.
    EXPECT_EQ(phone->NumText(), "");
    EXPECT_FALSE(Part(*phone, "Display/A").IsActiveSelf());

    Press(KeyType::Trigger);
    RunSeconds(0.2f);
    EXPECT_EQ(phone->NumText(), "") << "the confirm key dials no more";
    Click(*phone, "4", 0.2f);
    EXPECT_EQ(phone->NumText(), "4") << "a click still does";
}

// Without the night state the second book applies: "100" sets the day state and leaves the phone
// unfinished, so dialling can go on.
TEST_F(PhoneTest, TheDayBookKnowsTheOperatorsNumberAsAPlainOne) {
    const auto phone = Open<S04_Phone>(kPhone);
    EXPECT_FALSE(Part(*phone, "Night").IsActiveSelf());
    Dial(*phone, "100");
    EXPECT_EQ(State(kDayCalled), 1);
    EXPECT_EQ(State(kOperatorCalled), 0);
    EXPECT_FALSE(phone->IsFinish());

    // A number of the other book is a wrong one here.
    Dial(*phone, "14");
    // "140" exists in the night book alone. At 1.55 seconds after the last digit the tip is
    // playing and input is still held; half a second later, at 2.05, the number is gone and input
    // is back.
    Click(*phone, "0", 1.55f);
    EXPECT_EQ(StateOf(*phone, "Tips"), "open");
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.5f);
    EXPECT_EQ(phone->NumText(), "");
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(State(kHarbourCalled), 0);
}

TEST_F(PhoneTest, KeysWalkThePadAndAClosingFirstClearsTheNumber) {
    const auto phone = Open<S04_Phone>(kPhone);
    const auto navigation = phone->Owner().GetComponent<UINavigation>();
    // The focus starts on the first item, 1, so one step right is 4; Tab then goes on to 0.
    Press(KeyType::Move, {1.0f, 0.0f});
    ASSERT_EQ(navigation->CurrentFocusItem()->Owner().Name(), "4");
    Press(KeyType::Trigger);
    RunSeconds(1.6f);
    Press(KeyType::Tab);
    Press(KeyType::Trigger);
    RunSeconds(1.6f);
    // Two digits do not fill the three slots, so no number has been looked up and there is
    // something left to clear.
    EXPECT_EQ(phone->NumText(), "40");

    Press(KeyType::CloseLittleGame);
    RunSeconds(0.3f);
    EXPECT_EQ(phone->NumText(), "");
    EXPECT_TRUE(GameUI::IsShown("TestPhone")) << "the first close only clears";
    // The focus is still on 0, so this dials a digit again for R to clear. With the number empty,
    // the next close really closes the panel.
    Press(KeyType::Trigger);
    RunSeconds(1.6f);
    Press(KeyType::R);
    EXPECT_EQ(phone->NumText(), "") << "R clears too";
    Press(KeyType::CloseLittleGame);
    RunSeconds(0.5f);
    EXPECT_FALSE(GameUI::IsShown("TestPhone"));
}

}  // namespace
}  // namespace game
