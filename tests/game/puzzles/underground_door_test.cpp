#include "game/puzzles/mechanical/underground_door.h"

#include "engine/object/transform.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kDoor = 9106;
constexpr int kOpened = 86;
constexpr int kOpenState = 9106401;

TEST(UndergroundDoorRules, ACentreFaceMeetsTheOuterDiscItsStepHasTurnedItTo) {
    // Face f lies against outer disc k + 1, where k = f + the centre's step, round six.
    EXPECT_EQ(UndergroundDoor::OuterFor(0, 0), 1);
    EXPECT_EQ(UndergroundDoor::OuterFor(5, 0), 6);
    EXPECT_EQ(UndergroundDoor::OuterFor(0, 2), 3);
    EXPECT_EQ(UndergroundDoor::OuterFor(5, 2), 2);
    EXPECT_EQ(UndergroundDoor::OuterFor(3, 5), 3);
}

/// A dial whose centre shows the symbols 1 to 6 on its faces, from the top clockwise, and whose
/// outer disc k (1 to 6) shows, at its steps 0 to 3, k, then 10 + k, 20 + k and 30 + k: at its
/// step 0 it agrees with face k - 1 of a centre at step 0. The template leaves the centre at 0 and
/// every outer disc at 0 but the first, at 1; so turning the first back by one solves it.
class UndergroundDoorTest : public PuzzleTest {
protected:
    UndergroundDoorTest() {
        StubAnimator("Lamp", {{"close_def", 0.1f},
                              {"open", 0.1f, "open_def"},
                              {"open_def", 0.1f},
                              {"close", 0.1f, "close_def"}});
        StubAnimator("Disc", {{"idle", 0.1f}, {"rotate", 1.0f, "idle"}});
        StubAnimator("Door", {{"shut", 0.1f}, {"success", 0.5f}});
        std::string discs = Disc("C", "[1, 2, 3, 4, 5, 6]", 0, /*center=*/true, "down: ../D4");
        for (int k = 1; k <= 6; ++k) {
            const std::string symbols = fmt::format("[{}, {}, {}, {}]", k, 10 + k, 20 + k, 30 + k);
            discs += Disc(fmt::format("D{}", k), symbols, k == 1 ? 1 : 0, false,
                          k == 4 ? "up: ../C" : "");
        }
        std::string lamps;
        for (int f = 0; f < 6; ++f) {
            lamps += fmt::format(
                "  - {{name: Lamp{}, components: [RectTransform, Animator: {{controller: "
                "UI/Lamp}}]}}\n",
                f);
        }
        WritePuzzle(kDoor, "Dial",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/Door}}
  - UINavigation: {{_navigationItems: [C, D1, D2, D3, D4, D5, D6], _focusFirst: true, _manualControl: true}}
  - UndergroundDoor:
      _gear: [C, D1, D2, D3, D4, D5, D6]
      _button: [C, D1, D2, D3, D4, D5, D6]
      uinav: .
      _mainAnim: .
      _CenterBtnRight: [Lamp0, Lamp1, Lamp2, Lamp3, Lamp4, Lamp5]
      _mask: Blocker
      successList:
        - SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Set, _value: 1}}
        - TriggerSceneAction: {{_eventId: {}}}
children:
{}{}  - {{name: Blocker, active: false, components: [RectTransform]}}
)",
                                kOpenState, kOpened, discs, lamps));
        StartPuzzles();
    }

    static std::string Disc(std::string_view name, std::string_view symbols, int step, bool center,
                            std::string_view links) {
        return fmt::format(
            "  - {{name: {}, components: [RectTransform: {{size: [100, 100], position: [{}, {}]}}, "
            "UiImage: {{alpha: 0}}, Animator: {{controller: UI/Disc}}, NavigationButton: "
            "{{_buttonType: true, _autoDisableFocus: false}}, UndergroundDoor_Gear: {{disc: {}, "
            "NowCheckCode: {}, Iscenter: {}, discT: [Symbol]{}{}}}], children: [{{name: Symbol, "
            "components: [RectTransform]}}]}}\n",
            name, center ? 0 : 150 * (name.back() - '0') - 525, center ? 300 : 0, symbols, step,
            center, links.empty() ? "" : ", ", links);
    }

    static std::string Stored() {
        return GameManager::Instance().AnyData()->GetString(UndergroundDoor::kRotateKey);
    }
    /// The first outer disc is focused from the centre through the bottom one.
    void FocusFirstOuter(UINavigation& navigation) {
        navigation.FocusItem(navigation.NavigationItems()[1]);
        RunFrames();
    }
};

TEST_F(UndergroundDoorTest, LampsShowWhichPairsAgreeAndTheLastPairOpensTheDoor) {
    const auto door = Open<UndergroundDoor>(kDoor);
    // Every pair but the first agrees from the start.
    EXPECT_FALSE(door->IsRight(0));
    EXPECT_EQ(StateOf(*door, "Lamp0"), "close_def");
    EXPECT_EQ(StateOf(*door, "Lamp1"), "open_def");

    auto& navigation = *door->Owner().GetComponent<UINavigation>();
    FocusFirstOuter(navigation);
    Press(KeyType::E);
    RunSeconds(0.3f);
    EXPECT_EQ(door->Gear(1)->NowCheckCode, 2);
    // A key during the turn does nothing: input is held by the panel.
    Press(KeyType::Q);
    RunSeconds(1.0f);
    EXPECT_EQ(door->Gear(1)->NowCheckCode, 2);
    EXPECT_FLOAT_EQ(door->Gear(1)->GetTransform().LocalAngle(), 180.0f)
        << "two quarters clockwise from its start";

    Press(KeyType::Q);
    RunSeconds(1.2f);
    Press(KeyType::Q);
    RunSeconds(1.2f);
    EXPECT_EQ(door->Gear(1)->NowCheckCode, 0);
    EXPECT_TRUE(door->IsRight(0));
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("Dial"));
    EXPECT_EQ(Game().GetGlobalState(kOpenState), 1);
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
    EXPECT_EQ(Stored(), "0000000");
}

TEST_F(UndergroundDoorTest, TurningTheCentreComparesEachFaceWithTheNextDisc) {
    const auto door = Open<UndergroundDoor>(kDoor);
    Press(KeyType::E);  // The centre has the focus first.
    RunSeconds(1.2f);
    EXPECT_EQ(door->Gear(0)->NowCheckCode, 1);
    for (int face = 0; face < UndergroundDoor::kFaces; ++face) {
        EXPECT_FALSE(door->IsRight(face)) << "face " << face;
    }
    EXPECT_EQ(StateOf(*door, "Lamp1"), "close_def") << "it went out as its pair parted";
    // The symbols keep upright while their disc turns.
    EXPECT_FLOAT_EQ(door->Gear(0)->Owner().Find("Symbol")->GetTransform().LocalAngle(), 60.0f);
}

TEST_F(UndergroundDoorTest, AClickTurnsTheFocusedDiscClockwise) {
    const auto door = Open<UndergroundDoor>(kDoor);
    Click(*door, "D3", 1.2f);
    // The pointer brought the focus to the disc that it clicked.
    EXPECT_EQ(door->Gear(3)->NowCheckCode, 1);
    EXPECT_EQ(door->Gear(0)->NowCheckCode, 0);
}

TEST_F(UndergroundDoorTest, AClosedDialStoresItsStepsAndOpensAgainFromItsTemplate) {
    auto door = Open<UndergroundDoor>(kDoor);
    Press(KeyType::E);
    RunSeconds(1.2f);
    door->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    ASSERT_FALSE(GameUI::IsShown("Dial"));
    EXPECT_EQ(Stored(), "1100000");
    EXPECT_THAT(UndergroundDoor::GetCode(), ElementsAre(1, 1, 0, 0, 0, 0, 0));

    // Shown again, it starts from its template and still hears its keys.
    door = Open<UndergroundDoor>(kDoor);
    EXPECT_EQ(door->Gear(0)->NowCheckCode, 0);
    EXPECT_FLOAT_EQ(door->Gear(0)->GetTransform().LocalAngle(), 0.0f);
    EXPECT_TRUE(door->IsRight(1));
    auto& navigation = *door->Owner().GetComponent<UINavigation>();
    FocusFirstOuter(navigation);
    Press(KeyType::Q);
    RunSeconds(2.5f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
}

TEST_F(UndergroundDoorTest, MoveFollowsTheNeighboursThatTheDiscsName) {
    const auto door = Open<UndergroundDoor>(kDoor);
    auto& navigation = *door->Owner().GetComponent<UINavigation>();
    Press(KeyType::Move, {0.0f, -1.0f});
    EXPECT_EQ(navigation.CurrentFocusItem().Get(), navigation.NavigationItems()[4].Get());
    Press(KeyType::Move, {1.0f, 0.0f});  // The bottom disc names no right neighbour.
    EXPECT_EQ(navigation.CurrentFocusItem().Get(), navigation.NavigationItems()[4].Get());
    Press(KeyType::Move, {0.0f, 1.0f});
    EXPECT_EQ(navigation.CurrentFocusItem().Get(), navigation.NavigationItems()[0].Get());
}

TEST_F(UndergroundDoorTest, ADialThatCannotWorkIsRefused) {
    WriteResource("UI/OddDial.yaml", R"(components:
  - UndergroundDoor: {_gear: [A, B], _button: [A, B], _CenterBtnRight: [A]}
children:
  - {name: A, components: [NavigationButton, UndergroundDoor_Gear: {disc: [1, 2, 3, 4], Iscenter: true}]}
  - {name: B, components: [NavigationButton, UndergroundDoor_Gear: {disc: [1, 2], NowCheckCode: 4}]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/OddDial"));
    EXPECT_THAT(TakeComplaints(),
                testing::IsSupersetOf({testing::HasSubstr("the centre disc has 4 symbols"),
                                       testing::HasSubstr("an outer disc has 2 symbols"),
                                       testing::HasSubstr("NowCheckCode is 4"),
                                       testing::HasSubstr("it has 2 _gear and 2 _button"),
                                       testing::HasSubstr("it has 1 _CenterBtnRight"),
                                       testing::HasSubstr("uinav names no UINavigation")}));
}

}  // namespace
}  // namespace game
