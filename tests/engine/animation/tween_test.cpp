/*
 * Starts tweens on an object's transform, lets frames pass and compares the transform with values
 * worked out from the easing curve. The fixture supplies one object and a callback that counts
 * completions, so a test can tell a tween that finished from one that was cut short. The handle
 * that starting a tween returns tests as true while the tween lives. The last test covers waypoint
 * paths, which need the animation types registered before they can be spawned.
 */
#include "engine/animation/tween.h"

#include "engine/animation/types.h"
#include "engine/animation/waypoint_path.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
protected:
    Transform& transform = CreateObject("Crate").GetTransform();
    int completions = 0;
    // Passed as onComplete; it captures this, so the number lands in the fixture.
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, ReadTheirStartWhenTheyBeginAndLandExactly) {
    const TweenHandle tween =
        TweenLocalPosition(transform, {0.1f, 0.7f}, {.delay = 0.5f, .onComplete = count});
    RunSeconds(0.25f);
    // This move falls within the delay, and the tween starts from it: halfway through its one
    // second, out-quad has covered 3 of the 4 units from 4.1 to 0.1, leaving 1.1. The z of 3 is
    // kept, because the target has only x and y.
    transform.SetLocalPosition(Vec3(4.1f, 0.7f, 3.0f));
    RunSeconds(0.75f);
    EXPECT_NEAR(transform.LocalPosition().x, 1.1f, 1e-4f) << "three quarters, by out-quad";
    RunSeconds(0.5f);
    EXPECT_EQ(transform.LocalPosition(), Vec3(0.1f, 0.7f, 3.0f));
    EXPECT_FALSE(tween);
    // One more frame shows that completion is not reported twice.
    RunFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrOrphaned) {
    const std::function<void(TweenHandle, Transform&)> endings[] = {
        [](TweenHandle tween, Transform&) { tween.Kill(); },
        [](TweenHandle, Transform& target) { KillTweens(target); },
        [](TweenHandle, Transform& target) { Destroy(target.Owner()); },
    };
    for (const auto& end : endings) {
        // The Pin keeps the Transform readable after the third ending has destroyed its object.
        const Pin<Transform> target = CreateObject("Target").GetTransform();
        const TweenHandle tween = TweenLocalScale(*target, Vec2(0.0f), {.onComplete = count});
        RunSeconds(0.5f);
        end(tween, *target);
        RunSeconds(1.0f);
        EXPECT_FALSE(tween);
        // Half a second of out-quad takes the scale from 1 to 0.25, and the further second after
        // the ending must not change it.
        EXPECT_NEAR(target->LocalScale().x, 0.25f, 0.02f);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CallbacksMayStartTweensOrThrowAndOnlyUnscaledOnesRunAtScaleZero) {
    Time::SetScale(0.0f);
    const TweenHandle stalled = TweenPosition(transform, {1, 1}, {.seconds = 0.1f});
    const auto chain = [this] {
        TweenAngle(transform, 9.0f, {.seconds = 0.1f, .unscaled = true, .onComplete = count});
        // The throw comes after the new tween has started: that tween still runs to 9, and the
        // exception becomes a complaint naming the object and component.
        throw std::runtime_error("broken");
    };
    TweenAngle(transform, 5.0f, {.seconds = 0.0f, .unscaled = true, .onComplete = chain});
    RunSeconds(1.0f);
    EXPECT_TRUE(stalled);
    EXPECT_EQ(transform.Angle(), 9.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre("exception: broken (Crate:Transform)"));
}

TEST_F(Tweens, TurnTheShortestWay) {
    transform.SetLocalAngle(350.0f);
    // From 350 to 30 is 40 degrees forward through 0, so halfway is 370, or 10. The long way round
    // would pass 190.
    TweenLocalAngle(transform, 30.0f, {.ease = Ease::Linear});
    RunSeconds(0.5f);
    EXPECT_NEAR(transform.LocalAngle(), 10.0f, 1e-3f);
}

TEST_F(Tweens, AShakeFadesAlongItsAxisAndEndsWhereItBegan) {
    transform.SetLocalPosition(Vec2(3, 4));
    ShakeLocalPosition(transform, {.strength = {10, 0}}, {.seconds = 2.0f});
    float reach[2] = {};
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // The index is the second that the frame falls in, so this keeps the widest swing of each
        // half of the shake. The strength fades evenly: near 10 at the start, near 5 after one of
        // the two seconds.
        reach[frame / 60] = std::max(reach[frame / 60], std::abs(transform.LocalPosition().x - 3));
        ASSERT_EQ(transform.LocalPosition().y, 4.0f);
    }
    EXPECT_NEAR(reach[0], 10.0f, 0.5f);
    EXPECT_NEAR(reach[1], 5.0f, 1.0f);
    EXPECT_EQ(transform.LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(Tweens, APathCurvesThroughItsWaypoints) {
    RegisterAnimationTypes(Types());
    const auto points = Spawn(R"(
position: [10, 0]
components: [WaypointPath: {pointsPerLeg: 2}]
children: [{position: [0, 0]}, {position: [1, 1]}, {position: [2, 0]}]
)")
                            .GetComponent<WaypointPath>()
                            ->CurvedPoints();
    // Two legs of two points each, plus the starting point. Even indices are the waypoints
    // themselves, moved by the object's own x of 10.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[2], Vec3(11, 1, 0));
    EXPECT_EQ(points[4], Vec3(12, 0, 0));
    EXPECT_GT(points[1].y, points[1].x - 10.0f) << "it bulges from the straight line";
}

}  // namespace
}  // namespace engine
