#include "game/puzzles/mechanical/stone_elevator.h"

#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kElevator = 9502;
constexpr int kMoved = 83;
constexpr int kStoneItem = 2;  // An item of the test world.

/// A stone of a test's grid: its cell and the openings that its drawing has.
struct Stone {
    const char* name;
    int x;
    int y;
    const char* openings;  ///< Some of "udlr".
};

/// A small grid of stones 150 pixels apart, the first the start stone, without art.
class StoneElevatorTest : public PuzzleTest {
protected:
    void WriteElevator(const std::vector<Stone>& stones, std::string_view answer,
                       std::string_view lock = "") {
        StubPanelAnimator("Elevator", {{"success", 0.2f}});
        StubAnimator("LockStone", {{"idle", 0.1f}, {"open", 0.1f}, {"open_def", 0.1f}});
        std::string children;
        std::string names;
        for (const Stone& stone : stones) {
            const std::string_view open = stone.openings;
            children += fmt::format(
                "  - name: {0}\n"
                "    active: {7}\n"
                "    components: [RectTransform: {{size: [140, 140], position: [{1}, {2}]}}, "
                "UiImage: {{alpha: 0}}, {8}StoneElevatorItem: {{_position: [{3}, {4}], _up: {5}, "
                "_down: {6}, _left: {9}, _right: {10}, _uinav: ..}}]\n"
                "    children: [{{name: Light, active: false, components: [RectTransform]}}]\n",
                stone.name, 150 * stone.x, 150 * stone.y, stone.x, stone.y,
                (open.find('u') != std::string_view::npos),
                (open.find('d') != std::string_view::npos), lock != stone.name,
                lock == stone.name ? "Animator: {controller: UI/LockStone}, " : "",
                (open.find('l') != std::string_view::npos),
                (open.find('r') != std::string_view::npos));
            names += std::string(stone.name) + ", ";
        }
        WritePuzzle(kElevator, "Elevator",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - Animator: {{controller: UI/Elevator}}
  - UINavigation: {{_navigationItems: [{0}], _manualControl: true}}
  - StoneElevator:
      _elevator: [{0}]
      _startPoint: {1}
      _password: [{2}]
      _hight: Highlight
      _uinav: .
      _requireItem: {3}
      _lockItem: {4}
      _successEvent: {5}
children:
  - {{name: Highlight, active: false, components: [RectTransform]}}
{6})",
                                names, stones.front().name, answer, lock.empty() ? 0 : kStoneItem,
                                lock.empty() ? "~" : lock, kMoved, children));
        StartPuzzles();
    }

    std::vector<bool> Lit(const LittleGamePanel& panel, const std::vector<std::string>& names) {
        std::vector<bool> lit;
        for (const auto& name : names) {
            lit.push_back(Part<StoneElevatorItem>(panel, name).IsLight());
        }
        return lit;
    }
};

TEST_F(StoneElevatorTest, LightRunsOnlyThroughOpeningsThatFaceEachOther) {
    // Start takes the light from below and passes it up to A; A faces B, but B faces away; C is
    // open toward an empty cell.
    WriteElevator({{"Start", 0, 0, "ud"}, {"A", 0, 1, "dr"}, {"B", 1, 1, "u"}, {"C", 2, 0, "l"}},
                  "B");
    const auto elevator = Open<StoneElevator>(kElevator);
    EXPECT_THAT(Lit(*elevator, {"Start", "A", "B", "C"}), ElementsAre(true, true, false, false));
    EXPECT_TRUE(SceneEvents().empty());
}

TEST_F(StoneElevatorTest, AStartStoneClosedBelowLightsNothing) {
    WriteElevator({{"Start", 0, 0, "u"}, {"A", 0, 1, "d"}}, "A");
    const auto elevator = Open<StoneElevator>(kElevator);
    EXPECT_THAT(Lit(*elevator, {"Start", "A"}), ElementsAre(false, false));
}

TEST_F(StoneElevatorTest, FourPressesTurnAStoneRoundAndOneThatJoinsTheAnswerMovesTheElevator) {
    // B opens to the right; a quarter turn clockwise points it down, onto the start stone.
    WriteElevator({{"Start", 0, 0, "ud"}, {"B", 0, 1, "r"}, {"Far", 3, 3, "l"}}, "Far");
    const auto elevator = Open<StoneElevator>(kElevator);
    auto& b = Part<StoneElevatorItem>(*elevator, "B");
    const float angles[] = {-90.0f, -180.0f, -270.0f, 0.0f};
    const bool lit[] = {true, false, false, false};
    for (int press = 0; press < 4; ++press) {
        Click(*elevator, "B", 1.0f);
        EXPECT_FLOAT_EQ(b.Angle(), angles[press]) << press;
        EXPECT_EQ(b.IsLight(), lit[press]) << press;
    }
    EXPECT_THAT(b.Direction(), ElementsAre(engine::Vec2i(1, 0)));
    EXPECT_TRUE(SceneEvents().empty());
}

// A panel put away in the middle of a turn (Esc in the frame of the press does it) ends the turn's
// routine there: the stone lands all the same, and its openings turn with it.
TEST_F(StoneElevatorTest, AStonePutAwayInTheMiddleOfItsTurnLandsWhereItWasGoing) {
    WriteElevator({{"Start", 0, 0, "ud"}, {"B", 0, 1, "r"}, {"Far", 3, 3, "l"}}, "Far");
    const auto elevator = Open<StoneElevator>(kElevator);
    auto& b = Part<StoneElevatorItem>(*elevator, "B");
    Click(*elevator, "B", 0.1f);
    ASSERT_GT(b.Owner().GetTransform().LocalAngle(), 270.0f);  // on its way round
    elevator->Owner().SetActive(false);
    EXPECT_FLOAT_EQ(b.Angle(), -90.0f);
    EXPECT_FLOAT_EQ(b.Owner().GetTransform().LocalAngle(), 270.0f);
    EXPECT_THAT(b.Direction(), ElementsAre(engine::Vec2i(0, -1)));
}

TEST_F(StoneElevatorTest, LightingTheAnswerPlaysTheMoveReportsItAndCloses) {
    WriteElevator({{"Start", 0, 0, "ud"}, {"B", 0, 1, "r"}}, "B");
    const auto elevator = Open<StoneElevator>(kElevator);
    Click(*elevator, "B", 2.0f);
    EXPECT_THAT(SceneEvents(), ElementsAre(kMoved));
    EXPECT_FALSE(elevator && elevator->Owner().IsActiveInHierarchy());
}

TEST_F(StoneElevatorTest, TheLockStoneIsTakenFromTheBagOnceAndStaysAfterward) {
    WriteElevator({{"Start", 0, 0, "ud"}, {"Lock", 0, 1, "d"}, {"Far", 3, 3, "l"}}, "Far", "Lock");
    GameManager::Instance().GainItemCount(kStoneItem, 2);
    auto elevator = Open<StoneElevator>(kElevator);
    EXPECT_TRUE(elevator->IsUnLock());
    EXPECT_EQ(GameManager::Instance().GetItemCount(kStoneItem), 1);
    EXPECT_TRUE(Part(*elevator, "Lock").IsActiveSelf());
    EXPECT_EQ(StateOf(*elevator, "Lock"), "open");
    EXPECT_TRUE(Part<StoneElevatorItem>(*elevator, "Lock").IsLight());

    elevator->Close(false);
    RunSeconds(1.0f);
    elevator = Open<StoneElevator>(kElevator);
    EXPECT_EQ(GameManager::Instance().GetItemCount(kStoneItem), 1);
    EXPECT_EQ(StateOf(*elevator, "Lock"), "open_def");
}

TEST_F(StoneElevatorTest, TheMissingStoneCarriesNoLightUntilItIsBrought) {
    // Facing openings all the way up, but the middle stone is the one that is missing: a stone
    // that has never been shown has no openings yet.
    WriteElevator({{"Start", 0, 0, "ud"}, {"Lock", 0, 1, "ud"}, {"Top", 0, 2, "d"}}, "Top", "Lock");
    auto elevator = Open<StoneElevator>(kElevator);
    EXPECT_THAT(Lit(*elevator, {"Start", "Lock", "Top"}), ElementsAre(true, false, false));
    EXPECT_TRUE(SceneEvents().empty());
    elevator->Close(false);
    RunSeconds(1.0f);

    // Brought, it is set in, and the layout that was right all along moves the elevator at once.
    GameManager::Instance().GainItemCount(kStoneItem, 1);
    elevator = Open<StoneElevator>(kElevator);
    EXPECT_EQ(GameManager::Instance().GetItemCount(kStoneItem), 0);
    EXPECT_THAT(SceneEvents(), ElementsAre(kMoved));
}

}  // namespace
}  // namespace game
