/*
 * Checks the two track functions on hand-made points, without a panel: the length that counts
 * every second segment, and the point picked for a share of the way.
 */
#include "game/puzzles/mechanical/stone_code_track.h"

#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec3;

TEST(StoneCodeTrackTest, CountsEverySecondSegmentFromTheFirst) {
    // Five points, four segments of 0.1, 0.2, 0.3 and 0.4 along x: the first and the third count.
    const std::vector<Vec3> five = {Vec3(0.0f), Vec3(0.1f, 0, 0), Vec3(0.3f, 0, 0),
                                    Vec3(0.6f, 0, 0), Vec3(1.0f, 0, 0)};
    // 0.1 + 0.3 = 0.4, where the whole line would be 1.0.
    EXPECT_NEAR(StoneCodeTrackLength(five), 0.4f, 1e-6f);
    // Only x and y are measured.
    const std::vector<Vec3> deep = {Vec3(0, 0, 0), Vec3(0.3f, 0.4f, 7.0f)};
    // The root of 0.09 + 0.16 is 0.5; the 7.0 in depth adds nothing.
    EXPECT_NEAR(StoneCodeTrackLength(deep), 0.5f, 1e-6f);
    // Fewer than two points make no segment, so the length is 0.
    EXPECT_EQ(StoneCodeTrackLength({}), 0.0f);
    EXPECT_EQ(StoneCodeTrackLength(std::vector<Vec3>{Vec3(1.0f)}), 0.0f);
}

TEST(StoneCodeTrackTest, PicksTheCurvePointBelowTheShareEitherWay) {
    std::vector<Vec3> points;
    for (int i = 0; i < 5; ++i) {
        // Each point's x is its index, so the x that comes back tells which point was picked.
        points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    }
    struct Case {
        float t;
        bool backwards;
        float x;
    };
    // With four steps the index is the whole part of t * 4: 0.49 gives 1.96 and so 1. Backwards
    // the share is turned round first: 0.7 * 4 = 2.8 gives 2. Shares outside 0 to 1 stop at the
    // ends.
    const Case cases[] = {{0.0f, false, 0}, {0.49f, false, 1}, {0.5f, false, 2},  {0.99f, false, 3},
                          {1.0f, false, 4}, {2.0f, false, 4},  {-1.0f, false, 0}, {0.0f, true, 4},
                          {0.3f, true, 2},  {1.0f, true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StoneCodeTrackPoint(points, c.t, c.backwards).x, c.x)
            << "t " << c.t << (c.backwards ? " backwards" : "");
    }
    EXPECT_EQ(StoneCodeTrackPoint({}, 0.5f, false), Vec3(0.0f));
}

}  // namespace
}  // namespace game
