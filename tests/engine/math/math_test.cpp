/*
 * Checks the engine's number helpers, random numbers, noise, curves, affine maps and colours,
 * mostly at the values where a plain formula would fail. Each test stands alone and needs no
 * engine. Exact comparison is used where the result can be represented exactly, and a tolerant one
 * for some curve values.
 */
#include <limits>
#include <set>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/hash.h"
#include "engine/math/noise.h"
#include "engine/math/random_generator.h"

namespace engine {
namespace {

TEST(Numbers, LerpClampsAndLandsExactly) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // Adding the difference to the start would miss the end: near 1e8 floats are 8 apart, so the
    // 0.1 is lost and the sum would give 0.
    EXPECT_EQ(Lerp(1e8f, 0.1f, 7.0f), 0.1f);
    EXPECT_EQ(Lerp(Vec2(0, 0), Vec2(2, 4), 0.5f), Vec2(1, 2));
}

// Dividing by a length of zero would give NaN.
TEST(Numbers, ZeroNormalisesToZero) {
    EXPECT_EQ(Normalized(Vec2()), Vec2());
    EXPECT_EQ(Normalized(Vec3(0, -3, 0)), Vec3(0, -1, 0));
}

TEST(Numbers, AnglesReadBackBelow360) {
    // Adding 360 to -1e-7 rounds to 360 itself, which lies outside the range, so 0 is expected.
    for (const auto [angle, expected] :
         {std::pair(-90.0f, 270.0f), {360.0f, 0.0f}, {725.0f, 5.0f}, {-1e-7f, 0.0f}}) {
        EXPECT_EQ(NormalizeAngle(angle), expected) << angle;
    }
    // Takes the short way across zero: 20 degrees forward, not 340 back.
    EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
}

TEST(Numbers, RoundingGoesHalfToEvenAndSaturates) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Converting a float that is too
    // large, or NaN, straight to int is undefined in C++, hence the fixed results for them.
    for (const auto [value, expected] : {std::pair(0.5f, 0),
                                         {1.5f, 2},
                                         {2.5f, 2},
                                         {-2.5f, -2},
                                         {1e30f, std::numeric_limits<int>::max()},
                                         {std::nanf(""), 0}}) {
        EXPECT_EQ(RoundToInt(value), expected) << value;
    }
}

TEST(Numbers, RandomIntsExcludeTheTopAndWideRangesDoNotOverflow) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // A fixed seed makes the draws the same in each run.
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
        // The width of this range is twice the largest float and would become infinite if computed
        // directly. The int range below is likewise wider than an int can hold, and its result
        // does not matter.
        EXPECT_TRUE(std::isfinite(random.Range(-kLargest, kLargest)));
        random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Numbers, NameHashesAreThoseThatSavesHold) {
    // The value is above the largest int, so it is compared as the negative number with the same
    // bits. A different result would no longer match the hashes already saved.
    EXPECT_EQ(NameHash("foobar"), static_cast<int>(0xBF9CF968));
}

TEST(Numbers, NoiseStaysInRangeAndVaries) {
    // The bounds start at the wrong ends, so samples replace them. The checks then demand both
    // that noise stays within 0..1 and that it spreads below 0.3 and above 0.7, also for negative
    // x.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (float x = -300.0f; x < 300.0f; x += 0.37f) {
        lowest = std::min(lowest, PerlinNoise(x, 0.3f));
        highest = std::max(highest, PerlinNoise(x, 0.3f));
    }
    EXPECT_TRUE(lowest >= 0.0f && lowest < 0.3f) << lowest;
    EXPECT_TRUE(highest <= 1.0f && highest > 0.7f) << highest;
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_EQ(line.Evaluate(0.0f), 10.0f);
    // A quarter of the way from 1 to 3, so 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(9.0f), 20.0f);
    // Smooth at both ends: 3 * 0.25² - 2 * 0.25³ = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve().Evaluate(1.0f), 0.0f);
}

TEST(Affine, InverseUndoesTheMap) {
    const Affine map{{0, 2}, {-4, 0}, {5, 1}};
    EXPECT_EQ(map.Inverse().TransformPoint(map.TransformPoint({3, -2})), Vec2(3, -2));
    EXPECT_EQ((Affine{{0, 0}, {0, 1}}).Inverse().TransformPoint({1, 1}), Vec2());
}

TEST(Color, ParsesHexAndRefusesTheRest) {
    EXPECT_EQ(Color::Parse("#FF000080")->ToRgba(), 0xFF000080u);
    // Three digits are doubled, "1a3" to 11AA33, and a missing alpha is full.
    EXPECT_EQ(Color::Parse("#1a3")->ToRgba(), 0x11AA33FFu);
    // "#-10000" has the right length and would pass a number parser that accepts signs, so each
    // character must be a hex digit.
    for (const char* wrong : {"", "#", "FF0000", "#12345", "#GG0000", "#-10000"}) {
        EXPECT_FALSE(Color::Parse(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace engine
