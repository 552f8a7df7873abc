/*
 * Pins down the arithmetic behind the gear board without opening a panel: which teeth fit beside
 * each other, which wheels mesh, whether a chain leads to a driver, and how speed and angle follow
 * from the teeth. A Teeth value holds the lower wheel first and the upper second, with -1 for no
 * upper wheel.
 */
#include "game/puzzles/mechanical/gear_train_rules.h"

#include <vector>

#include <gtest/gtest.h>

namespace game::gears {
namespace {

TEST(GearTrainRulesTest, ASocketRefusesAGearThatWouldGrindOrTouchItsNeighbours) {
    struct Case {
        const char* what;
        engine::Vec2i at;
        Teeth neighbour;
        Teeth gear;
        bool fits;
    };
    // The neighbour sits on (0, 0) and the sums of teeth decide. Beside it, 12 + 12 = 24 fits and
    // 25 is refused, for the lower or the upper wheels; a missing upper wheel enters as -1, so -1
    // + 26 = 25 is refused too. Across a corner, a lower sum of 40 or an upper sum of 36 is
    // refused, while a lower 39 fits.
    const Case cases[] = {
        {"beside, 12 and 12", {1, 0}, {12, -1}, {12, -1}, true},
        {"beside, 12 and 13", {1, 0}, {12, -1}, {13, -1}, false},
        {"beside, upper 12 and 13", {0, 1}, {8, 12}, {8, 13}, false},
        {"beside, an upper -1 counts", {0, 1}, {8, -1}, {8, 26}, false},
        {"across a corner, lower 40", {1, 1}, {20, -1}, {20, -1}, false},
        {"across a corner, upper 36", {1, 1}, {8, 18}, {8, 18}, false},
        {"across a corner, lower 39", {1, 1}, {20, -1}, {19, -1}, true},
        {"two away, lower 40", {2, 0}, {20, -1}, {20, -1}, true},
        {"on it", {0, 0}, {1, -1}, {1, -1}, false},
    };
    for (const Case& c : cases) {
        const std::vector<Seated> seated = {{{0, 0}, c.neighbour}};
        EXPECT_EQ(FitsSocket(c.gear, c.at, seated), c.fits) << c.what;
    }
    EXPECT_TRUE(FitsSocket({30, 30}, {0, 0}, {}));
}

TEST(GearTrainRulesTest, GearsMeshByTheirUpperWheelsFirstAndANoneWheelStillCounts) {
    // Wheels mesh when their teeth add up to 24. In the second line the uppers give 22, so the
    // lowers decide; in the third, -1 + 25 = 24 meshes by the upper wheels.
    EXPECT_EQ(MeshWith({12, 12}, {12, 12}), Mesh::Upper);
    EXPECT_EQ(MeshWith({12, 10}, {12, 12}), Mesh::Lower);
    EXPECT_EQ(MeshWith({12, -1}, {13, 25}), Mesh::Upper);
    EXPECT_EQ(MeshWith({12, -1}, {13, -1}), std::nullopt);
}

TEST(GearTrainRulesTest, AChainIsDrivenOnlyWhenItReachesADriverWithinTwentyOneGears) {
    // Gear i is driven by gear i + 1; the last of `length` gears drives.
    const auto chain = [](std::size_t length) {
        return ReachesDriver(
            0, [](std::size_t gear) { return std::optional<std::size_t>(gear + 1); },
            [length](std::size_t gear) { return gear + 1 == length; });
    };
    // With length 1, gear 0 is itself the driver. The limit counts gears looked at, including the
    // first, so a driver in place kLongestChain is still found and the next one is not.
    EXPECT_TRUE(chain(1));
    EXPECT_TRUE(chain(kLongestChain));
    EXPECT_FALSE(chain(kLongestChain + 1));

    // Two gears that drive each other, as they can with the power off, are not driven.
    int looked = 0;
    EXPECT_FALSE(ReachesDriver(
        0, [](std::size_t gear) { return std::optional<std::size_t>(1 - gear); },
        [&looked](std::size_t) { return ++looked > 100; }));
    EXPECT_EQ(looked, kLongestChain);
    EXPECT_FALSE(ReachesDriver(
        0, [](std::size_t) { return std::nullopt; }, [](std::size_t) { return false; }));
}

TEST(GearTrainRulesTest, ACompoundGearScalesTheSpeedItPassesOn) {
    const Teeth compound{10, 20};
    // The second flag picks the wheel that multiplies and the first the one that divides, true
    // being the upper: 300 * 20 / 10 = 600 and 300 * 10 / 20 = 150.
    EXPECT_FLOAT_EQ(DrivenSpeed(300.0f, compound, false, true), 600.0f);
    EXPECT_FLOAT_EQ(DrivenSpeed(300.0f, compound, true, false), 150.0f);
    EXPECT_FLOAT_EQ(DrivenSpeed(300.0f, compound, true, true), 300.0f);
    // 300 * 0.5 = 150, divided by 20 teeth gives 7.5 and by 10 teeth 15, here turning the other
    // way.
    EXPECT_FLOAT_EQ(Turn(300.0f, compound, true, true, 0.5f), 7.5f);
    EXPECT_FLOAT_EQ(Turn(300.0f, compound, false, false, 0.5f), -15.0f);
}

TEST(GearTrainRulesTest, PhasesAreReadFromTheAngleAsATransformReadsItBack) {
    // Twelve teeth lie 30 degrees apart; 45 is 15 past a tooth, half a step.
    EXPECT_FLOAT_EQ(Phase(45.0f, 12), 0.5f);
    EXPECT_FLOAT_EQ(Phase(-10.0f, 12), 2.0f / 3.0f);  // -10 reads back as 350
    EXPECT_FLOAT_EQ(Phase(-10.0f, 7), std::fmod(350.0f, 360.0f / 7.0f) / (360.0f / 7.0f));
    // Three quarters of the 30-degree step, turned backwards.
    EXPECT_FLOAT_EQ(AlignedAngle(0.25f, 12), -22.5f);
}

}  // namespace
}  // namespace game::gears
