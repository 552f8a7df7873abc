/*
 * Checks the circuit's rules as plain functions on points, batteries and wires, without a scene.
 * Wire ends are matched to points, charge spreads from battery 0 over the links that result, and
 * separate rules cover key movement between wires, overlap and the search for a free place.
 * Results are indices into the lists passed in, so the order of each list is part of the test.
 */
#include "game/puzzles/mechanical/circuit_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game::circuit {
namespace {

using testing::ElementsAre;

TEST(CircuitRulesTest, AWireEndSitsOnTheFirstPointWithinReachInXAndYAlone) {
    const std::vector<engine::Vec3> points = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 0.015f, 5.0f}, {1.0f, 0.005f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    // Point 2 is nearer, 0.005 away against 0.015, but point 1 comes first in the list and is
    // within reach.
    EXPECT_EQ(FirstPointNear(points, {1.0f, 0.0f, 0.0f}), 1u);  // depth is not a distance
    EXPECT_EQ(FirstPointNear(points, {2.0f, 0.02f, 0.0f}), std::nullopt);  // reach is open
    EXPECT_EQ(FirstPointNear(points, {2.05f, 0.0f, 0.0f}, kNearPoint), 3u);
}

/// Source 0 wired to 1, 1 fixed to 2, 2 wired to the bad 3, 3 wired to the goal 4.
class CircuitChargeTest : public testing::Test {
protected:
    std::vector<Battery> batteries = {
        {}, {.defLink = {2}}, {.isInvert = true}, {.isBad = true}, {}};
    std::vector<Line> lines = {{.left = 0, .right = 1},
                               {.left = 2, .right = 3},
                               {.left = 3, .right = 4},
                               {.left = 4, .right = std::nullopt}};
};

TEST_F(CircuitChargeTest, ChargePassesAlongWiresAndFixedLinksButStopsAtABadBattery) {
    const Charge charge = SpreadCharge(batteries, lines);
    EXPECT_THAT(charge.charged, ElementsAre(true, true, true, true, false));
    // The bad battery 3 is charged itself but passes nothing on, so goal 4 stays dark. Wire 1
    // touches the inverting battery 2 and is mirrored; wire 3 lacks an end and is hidden.
    EXPECT_THAT(charge.looks,
                ElementsAre(LineLook::Lit, LineLook::Mirrored, LineLook::Kept, LineLook::Hidden));
    EXPECT_THAT(charge.linkTarget[3], ElementsAre(2, 4));
    EXPECT_THAT(charge.linkLine[4], ElementsAre(2));  // a wire with one end joins nothing
}

TEST_F(CircuitChargeTest, TheGoalIsReachedAroundTheBadBatteryAndAHiddenWireJoinsNothing) {
    // Completes a wire from 4 to 1, so charge runs 0, 1, 4 without passing battery 3.
    lines[3].right = 1;
    EXPECT_TRUE(SpreadCharge(batteries, lines).charged[4]);
    lines[3].active = false;
    // Wire 0 is the source's only link; without it just the source stays charged.
    lines[0].active = false;
    const Charge charge = SpreadCharge(batteries, lines);
    EXPECT_THAT(charge.charged, ElementsAre(true, false, false, false, false));
    EXPECT_TRUE(charge.linkLine[0].empty());
}

TEST_F(CircuitChargeTest, IndicesOutOfRangeAreIgnored) {
    // The bad index sits beside the valid link to 2, which must still carry charge.
    batteries[1].defLink.push_back(99);
    lines.push_back({.left = 0, .right = 42});
    const Charge charge = SpreadCharge(batteries, lines);
    EXPECT_TRUE(charge.charged[2]);
    EXPECT_EQ(charge.looks.back(), LineLook::Hidden);
    EXPECT_TRUE(SpreadCharge({}, lines).charged.empty());
}

TEST(CircuitRulesTest, WiresFallIntoRowsTopToBottomAndTheKeysWrapAmongThem) {
    // Two rows, each a little uneven, given out of order.
    const std::vector<engine::Vec3> positions = {
        {2.0f, -1.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, {-1.0f, -1.01f, 0.0f}, {0.0f, 0.515f, 0.0f}};
    const auto rows = LineRows(positions);
    // Heights 0.5 and 0.515 share a row, as do -1 and -1.01. Within a row the order is by x, so
    // wire 3 comes before wire 1.
    ASSERT_THAT(rows, ElementsAre(ElementsAre(3, 1), ElementsAre(2, 0)));

    EXPECT_EQ(NextLine(rows, 1, {1.0f, 0.0f}), 3u);
    EXPECT_EQ(NextLine(rows, 2, {-1.0f, 0.0f}), 0u);
    EXPECT_EQ(NextLine(rows, 1, {0.7f, -0.7f}), 3u);  // a diagonal moves sideways
    // Moving up or down lands on the new row's leftmost wire: from wire 0 at x = 2 that is wire 3
    // at x = 0, not the nearer wire 1.
    EXPECT_EQ(NextLine(rows, 0, {0.0f, -1.0f}), 3u);  // below the bottom row: the top one
    EXPECT_EQ(NextLine(rows, 1, {0.0f, 1.0f}), 2u);
    EXPECT_EQ(NextLine(rows, 1, {0.0f, 0.0f}), std::nullopt);
    EXPECT_EQ(NextLine(rows, 7, {1.0f, 0.0f}), std::nullopt);
}

TEST(CircuitRulesTest, FootprintsThatOnlyTouchDoNotOverlap) {
    const engine::Vec2 box(2.0f, 0.25f);
    // Width 2 at scale 0.5 spans -0.5 to 0.5, and the next footprint starts exactly at 0.5. The
    // third is centred at 0.5 + 0.25 = 0.75, its offset neither scaled nor mirrored, and starts at
    // 0.25.
    const engine::Rect a = Footprint({0.0f, 0.0f}, box, {0.0f, 0.0f}, {0.5f, 0.5f});
    const engine::Rect touching = Footprint({1.0f, 0.0f}, box, {0.0f, 0.0f}, {-0.5f, 0.5f});
    const engine::Rect crossing = Footprint({0.5f, 0.0f}, box, {0.25f, 0.0f}, {-0.5f, 0.5f});
    EXPECT_FALSE(a.Overlaps(touching));
    EXPECT_TRUE(a.Overlaps(crossing));  // mirrored, and moved right by its offset
    EXPECT_FLOAT_EQ(crossing.Center().x, 0.75f);
}

TEST(CircuitRulesTest, TheGhostWalksLeftUntilItFitsAndAChainThatComesRoundEnds) {
    // Points 0 <- 1 <- 2 <- 3, and 4 <- 5 <- 6 <- 4 come round.
    const auto leftOf = [](std::size_t point) -> std::optional<std::size_t> {
        switch (point) {
            case 1:
                return 0;
            case 2:
                return 1;
            case 3:
                return 2;
            case 4:
                return 6;
            case 5:
                return 4;
            case 6:
                return 5;
            default:
                return std::nullopt;
        }
    };
    std::vector<std::size_t> tried;
    const auto fitsAt = [&](std::size_t good) {
        // The wanted point is copied because the returned check outlives this call's parameter;
        // the list of tries is shared.
        return [&, good](std::size_t point) {
            tried.push_back(point);
            return point == good;
        };
    };
    EXPECT_EQ(WalkLeft(3, leftOf, fitsAt(1)), 1u);
    EXPECT_THAT(tried, ElementsAre(3, 2, 1));
    tried.clear();
    EXPECT_EQ(WalkLeft(3, leftOf, fitsAt(99)), 0u);  // no more neighbours: stays at the last
    tried.clear();
    // From 6 the chain leads back to 5, already tried, so the walk stays at 6 instead of looping.
    EXPECT_EQ(WalkLeft(5, leftOf, fitsAt(99)), 6u);
    EXPECT_THAT(tried, ElementsAre(5, 4, 6));
}

}  // namespace
}  // namespace game::circuit
