/*
 * Checks scenery that moves or sorts by itself: simulated ropes, a chain solver, sprite orders by
 * height and objects that hover over a holder. Ropes are spawned through one helper, left to
 * settle and then read point by point, since a push works only on a rope at rest. The solver and
 * the order formula are called directly, without a scene. Input that could break the arithmetic,
 * such as empty ropes or joints on one spot, must still give finite positions.
 */
#include <cmath>

#include "engine/object/scene.h"
#include "game/entities/props/fabirk.h"
#include "game/entities/props/object_suspension.h"
#include "game/entities/props/rope_2d.h"
#include "game/entities/props/up_down_layer.h"
#include "game_support/game_test.h"
#include "scenery_test.h"

namespace game {
namespace {

using engine::Vec2;
using testing::FloatNear;

// Distance between neighbouring points of a rope that nothing stretches.
constexpr float kRestingGap = 0.1f;

class Props : public GameTest {
protected:
    // Spawns a rope that starts at its own object, (1, 2), with a child named End that a test may
    // choose as its end point. One frame runs so that the points exist when the rope is returned.
    Rope2D& SpawnRope(std::string_view fields) {
        engine::SceneObject& rope = Spawn(fmt::format(R"(
            name: Rope
            position: [1, 2]
            components: [LineRenderer, Rope2D: {{_startPoint: ., {}}}]
            children: [{{name: End, position: [0.5, -0.8]}}])",
                                                      fields));
        RunFrames(1);
        return *rope.GetComponent<Rope2D>();
    }

    // Length of the link between point i and the next, so i must stay below the last index.
    static float Gap(const Rope2D& rope, int i) {
        return engine::Distance(rope.Segments()[i].posNow, rope.Segments()[i + 1].posNow);
    }
};

TEST_F(Props, ARopeHangsStraightDownFromItsStartAndKeepsItsLength) {
    Rope2D& rope = SpawnRope("segmentLengthSetting: 12");
    RunSeconds(2.0f);
    ASSERT_EQ(rope.Segments().size(), 12u);
    EXPECT_EQ(rope.Segments()[0].posNow, Vec2(1.0f, 2.0f));
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(rope.Segments()[i + 1].posNow.x, 1.0f, 1e-4f) << i;
        // Gravity stretches it a little beyond the length asked for.
        EXPECT_THAT(Gap(rope, i), testing::AllOf(testing::Ge(kRestingGap), testing::Le(0.11f)));
    }
    // Once it hangs still the rope stops computing, and only then does it take a push.
    EXPECT_FALSE(rope.IsSimulating());
}

TEST_F(Props, APushMovesThePointsNearItsCentreAndHalvesAlongTheRope) {
    Rope2D& rope = SpawnRope("segmentLengthSetting: 30");
    RunSeconds(2.0f);
    // The resting positions are kept because each shift below is measured against them.
    std::vector<Vec2> before;
    for (const auto& point : rope.Segments()) {
        before.push_back(point.posNow);
    }
    const Vec2 push(0.04f, 0.0f);
    rope.AreaPush(0.01f, before[24], push);
    const auto moved = [&](int i) { return rope.Segments()[i].posNow.x - before[i].x; };
    constexpr float kError = 1e-6f;
    // Point 24 and its two neighbours take the whole push, and from there it halves with each
    // point: 26 gets a half, 27 a quarter, 28 an eighth and 29 a sixteenth. It ends twenty points
    // from the centre, so 4 still moves and 3 does not.
    EXPECT_NEAR(moved(24), push.x, kError);
    EXPECT_NEAR(moved(23), push.x, kError);
    EXPECT_NEAR(moved(22), push.x / 2.0f, kError);
    EXPECT_NEAR(moved(25), push.x, kError);
    EXPECT_NEAR(moved(29), push.x / 16.0f, kError);
    EXPECT_GT(moved(4), 0.0f) << "twenty on each side";
    EXPECT_EQ(moved(3), 0.0f);
    EXPECT_EQ(moved(0), 0.0f);

    // A frame lets the rope begin to swing, which sets up the refusal tested next.
    RunFrames(1);
    ASSERT_TRUE(rope.IsSimulating());
    const Vec2 swinging = rope.Segments()[24].posNow;
    rope.AreaPush(1.0f, swinging, push);
    EXPECT_EQ(rope.Segments()[24].posNow, swinging) << "a swinging rope takes no push";

    RunSeconds(8.0f);
    EXPECT_FALSE(rope.IsSimulating()) << rope.Segments().back().posNow.x;
    EXPECT_NEAR(rope.Segments().back().posNow.x, 1.0f, 0.02f) << "it settles where it hung";
}

TEST_F(Props, AnEndPointHoldsTheLastPoint) {
    Rope2D& rope = SpawnRope("segmentLengthSetting: 12, _endPoint: End");
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // The child sits at (0.5, -0.8) from the start (1, 2), which puts it at (1.5, 1.2). That
        // is about 0.94 away, within the 1.1 that eleven links reach, and the last point must be
        // there in every frame, not just once the rope has settled.
        EXPECT_NEAR(rope.Segments().back().posNow.x, 1.5f, 1e-6f);
        EXPECT_NEAR(rope.Segments().back().posNow.y, 1.2f, 1e-6f);
    }
}

TEST_F(Props, RopesOfNoPointsOrNoLengthStayStill) {
    // No points, a negative number of them, a single point without a link, and links of no length:
    // each could lead to a bad index or a division by zero.
    for (const char* fields : {"segmentLengthSetting: 0", "segmentLengthSetting: -3",
                               "segmentLengthSetting: 1", "ropeSegLenSetting: 0"}) {
        Rope2D& rope = SpawnRope(fields);
        RunSeconds(0.5f);
        rope.AreaPush(1.0f, {1.0f, 2.0f}, {0.1f, 0.0f});
        RunSeconds(0.5f);
        for (const auto& point : rope.Segments()) {
            EXPECT_TRUE(std::isfinite(point.posNow.x) && std::isfinite(point.posNow.y)) << fields;
        }
    }
}

TEST_F(Props, AChainReachesForItsTargetFromItsBase) {
    std::vector<Vec2> chain{{0, 0}, {1, 0}, {2, 0}};
    // The links are 1 long each, so the chain reaches 2 and the target at 10 is too far. It must
    // stretch straight towards it, with joints at (0, 1) and (0, 2) and the base unmoved.
    Fabirk::Solve(chain, {0, 10});
    EXPECT_EQ(chain[0], Vec2(0, 0));
    EXPECT_THAT(chain[1].x, FloatNear(0.0f, 1e-4f));
    EXPECT_THAT(chain[1].y, FloatNear(1.0f, 1e-4f));
    EXPECT_THAT(chain[2].x, FloatNear(0.0f, 1e-4f));
    EXPECT_THAT(chain[2].y, FloatNear(2.0f, 1e-4f));

    // The first link has no length and so no direction, and dividing by that length would give
    // values that are not finite.
    std::vector<Vec2> folded{{0, 0}, {0, 0}, {1, 0}};
    Fabirk::Solve(folded, {5, 5});
    for (const Vec2& joint : folded) {
        EXPECT_TRUE(std::isfinite(joint.x) && std::isfinite(joint.y)) << "two joints on one spot";
    }
}

TEST_F(Props, LowerSpritesSortInFront) {
    // The order is 30000 less a hundred times the height, so 2.5 gives 30000 - 250 = 29750, and
    // -0.004 is too small to change it.
    EXPECT_EQ(UpDownLayer::BaseOrder(2.5f), 29750);
    EXPECT_EQ(UpDownLayer::BaseOrder(-0.004f), 30000);
    EXPECT_GT(UpDownLayer::BaseOrder(-1.0f), UpDownLayer::BaseOrder(1.0f));
}

TEST_F(Props, AHoveringThingIsMadeAnewForEachChoiceAndGoesWithItsHolder) {
    // The templates must be written before the holder that names them is spawned.
    WriteResource("A.yaml", "name: A");
    WriteResource("B.yaml", "name: B");
    engine::SceneObject& holder = Spawn(R"(
        position: [2, 1]
        components: [ObjectSuspension: {_Object: [A, B], _initObjectCone: 1, _Hight: 0.5}])");
    auto& suspension = *holder.GetComponent<ObjectSuspension>();
    RunFrames(1);
    const engine::Ref<engine::SceneObject> first = suspension.Shown();
    ASSERT_TRUE(first);
    // It hovers 0.5 above the holder's height of 1.
    EXPECT_EQ(first->GetTransform().Position(), engine::Vec3(2.0f, 1.5f, 0.0f));

    // A choice outside the list keeps the object already shown, while a negative one below removes
    // it.
    SetField(suspension, "_initObjectCone", 5);
    RunFrames(1);
    EXPECT_EQ(suspension.Shown(), first) << "no such template";
    SetField(suspension, "_initObjectCone", -1);
    RunFrames(2);
    EXPECT_FALSE(first);
    // Going back to the same choice must make a new object, as the first has been destroyed.
    SetField(suspension, "_initObjectCone", 1);
    RunFrames(2);
    const engine::Ref<engine::SceneObject> second = suspension.Shown();
    ASSERT_TRUE(second);

    engine::Destroy(&holder);
    RunFrames(2);
    EXPECT_FALSE(second) << "it stands at the top of the scene, but ends with its holder";
}

TEST_F(Props, AHoverWithoutTemplatesSaysSo) {
    // Without templates the component complains once and must not fail in its first frame.
    Spawn("components: [ObjectSuspension]");
    RunFrames(1);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("悬浮物体缺失")));
}

}  // namespace
}  // namespace game
