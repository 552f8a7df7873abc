/*
 * Checks jump spots and ladder spots: how a jump path is sampled and measured, and when a spot can
 * be operated. The path tests work on plain PathData values, while the others spawn spots from
 * YAML and ask CanOperation after changing what surrounds them.
 */
#include "game/mechanisms/spots/scene_jump_handle.h"
#include "game/mechanisms/spots/scene_ladder.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using PathData = SceneJumpHandle::PathData;

class MovementSpotsTest : public EntryTest {};

TEST_F(MovementSpotsTest, AnArcRunsFromItsStartPastItsCentreToItsEnd) {
    PathData path{
        .StartPoint = {0.0f, 0.0f}, .EndPoint = {2.0f, 0.0f}, .CenterPoint = {1.0f, 2.0f}};
    EXPECT_EQ(path.Sample(0.0f), path.StartPoint);
    EXPECT_EQ(path.Sample(1.0f), path.EndPoint);
    // This fits a quadratic Bezier curve: a quarter of the start, half of the centre and a quarter
    // of the end give x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1. The curve bends towards the centre
    // point without reaching it.
    EXPECT_EQ(path.Sample(0.5f), engine::Vec2(1.0f, 1.0f)) << "halfway to the centre";
    EXPECT_EQ(path.Sample(3.0f), path.EndPoint) << "the curve holds its end";

    PathData line{
        .StartPoint = {0.0f, 0.0f}, .EndPoint = {3.0f, 4.0f}, .CenterPoint = {1.5f, 2.0f}};
    line.BuildPath();
    // The straight line is 5 long (3, 4, 5), and the measured length comes to 0.999 of that,
    // 4.995.
    EXPECT_NEAR(line.Distance, 5.0f * 0.999f, 1e-3f);

    PathData eased = line;
    // This curve already reaches 1 at time 0.5, so sampling there gives the end point.
    eased.SpeedCurve = engine::Curve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(eased.Sample(0.5f), line.EndPoint) << "a quicker curve lands sooner";
}

TEST_F(MovementSpotsTest, ASpotThatIsMeasuredByTheGameGetsItsLength) {
    const auto& spot = *Spawn(R"(
        components:
          - SceneJumpHandle:
              _datas: [{StartPoint: [0, 0], CenterPoint: [0.5, 0], EndPoint: [1, 0]},
                       {Distance: 7}])")
                            .GetComponent<SceneJumpHandle>();
    // The first path gives no Distance and is measured from its points; the second brings its own
    // 7, which is kept.
    EXPECT_NEAR(spot.Datas()[0].Distance, 0.999f, 1e-3f);
    EXPECT_EQ(spot.Datas()[1].Distance, 7.0f);
}

TEST_F(MovementSpotsTest, SomeSpotsCannotBeOperated) {
    const auto nobody = Spawn("components: [SceneJumpHandle: {_useAllowRole: true}]")
                            .GetComponent<SceneJumpHandle>();
    EXPECT_FALSE(nobody->CanOperation()) << "nobody is allowed";

    // A ladder that works only while something touches it.
    engine::SceneObject& place = Spawn(R"(
        children:
          - {name: Other, position: [5, 0], components: [BoxCollider: {trigger: true}]}
          - name: Handle
            components:
              - BoxCollider: {trigger: true}
              - SceneLadderHandle: {_useCollider: true, _enabledCollider: [../Other:BoxCollider]})");
    const auto ladder = place.Find("Handle")->GetComponent<SceneLadderHandle>();
    EXPECT_FALSE(ladder->CanOperation());
    // No frame runs between the move and the next question, so the answer has to follow the new
    // position at once.
    place.Find("Other")->GetTransform().SetPosition(engine::Vec2(0.1f, 0.0f));
    EXPECT_TRUE(ladder->CanOperation());
}

TEST_F(MovementSpotsTest, ABoxOfEnoughPriorityBlocksASpot) {
    const auto spot = Spawn(R"(
        components:
          - BoxCollider: {trigger: true}
          - SceneLadderHandle: {_priority: 2})")
                          .GetComponent<SceneLadderHandle>();
    // The spot has priority 2: a box of 1 leaves it free, a box of 2 blocks it. The boxes stay
    // where they are spawned, so the weaker one has to come first.
    for (const int priority : {1, 2}) {
        Spawn(
            fmt::format("{{tag: Box, components: [BoxCollider: {{trigger: true}}, Rigidbody: "
                        "{{type: Kinematic}}, SceneBox: {{_priority: {}}}]}}",
                        priority));
        RunFrames(3);
        EXPECT_EQ(spot->CanOperation(), priority < 2) << priority;
    }
}

}  // namespace
}  // namespace game
