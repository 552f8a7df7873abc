/*
 * Runs small physics scenes for a set number of fixed steps and compares positions, velocities and
 * contact events with values worked out by hand. A step lasts 0.02 seconds, so 50 steps make one
 * second. Step drives the simulation for most tests, while RunFrames and RunSeconds are used where
 * drawn frames matter. A walker's position is the point it stands on, so at rest it equals the top
 * of the ground.
 */
#include "engine/math/random_generator.h"
#include "engine/physics/hinge_joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;
using testing::ElementsAre;

TEST_F(BodyTest, ComesToRestOnEveryKindOfGround) {
    // Each number is the height of the surface at x = 0, such as half the box's height of 1.
    const std::pair<std::string_view, float> grounds[] = {
        {"BoxCollider: {size: [2, 1]}", 0.5f},
        {"CircleCollider: {radius: 0.3}", 0.3f},
        {"CapsuleCollider: {size: [2, 0.4]}", 0.2f},
        {"EdgeCollider: {points: [[-2, 1], [-1, 0], [1, 0]]}", 0.0f},
        {"PolygonCollider: {points: [[-2, 1], [-1, 0], [1, 0], [2, 1], [0, -2]]}", 0.0f},
    };
    for (const auto& [ground, top] : grounds) {
        SceneObject& floor = Put("Ground", {}, ground);
        SceneObject& walker = PutWalker({0.0f, 3.0f});
        // Falling 3 units takes about 0.8 seconds; 1.4 leave time to settle.
        Step(70);
        EXPECT_THAT(walker.GetTransform().Position(), IsAt(0.0f, top)) << ground;
        Destroy(floor);
        Destroy(walker);
    }
}

TEST_F(BodyTest, WalksOverTheSeamsOfConcaveGroundWithoutCatching) {
    Put("Ground", {},
        "PolygonCollider: {points: [[-1, 0], [0.5, 0], [1, 0], [2, 0], [4, 1], [4, -1], [1, -0.2],"
        " [0.5, -1], [-1, -1]]}");
    Rigidbody& body = BodyOf(PutWalker({}));
    for (int i = 0; i < 150; ++i) {
        // The vertical speed is kept so that a bump at a seam can show in the height. 150 steps at
        // 0.6 cover 1.8 units, past both seams but short of the slope at 2.
        body.SetVelocity({0.6f, body.Velocity().y});
        Step();
        ASSERT_NEAR(body.Position().y, 0.0f, 0.004f);
    }
    EXPECT_GT(body.Position().x, 1.5f);
}

TEST_F(BodyTest, ForcesImpulsesAndGravityAreInWorldUnits) {
    Rigidbody& body = BodyOf(Put("Ball", {}, "Rigidbody: {mass: 2, gravityScale: 0}"));
    // An impulse of 1 on a mass of 2 changes the speed by 0.5 at once, without a step.
    body.AddImpulse({1.0f, 0.0f});
    EXPECT_THAT(body.Velocity(), IsAt(0.5f, 0.0f));
    // The force acts for one step: 100 / 2 * 0.02 gives a speed of 1, which then carries the ball
    // 1 unit in a second.
    body.AddForce({0.0f, 100.0f});
    Step(50);
    EXPECT_THAT(body.Position(), IsAt(0.5f, 1.0f));

    body.SetGravityScale(0.5f);
    Step(10);
    // Half of 9.81 over 10 steps, or 0.2 seconds, takes away 0.981.
    EXPECT_THAT(body.Velocity(), IsAt(0.5f, 1.0f - 0.981f));
    EXPECT_THROW(body.SetVelocity({NAN, 0.0f}), std::invalid_argument);
}

TEST_F(BodyTest, MovePositionStopsAtWallsAndLeavesTheVelocityAlone) {
    Put("Wall", {1.0f, 0.0f}, "EdgeCollider: {points: [[0, -1], [0, 1]]}");
    Rigidbody& body = BodyOf(PutWalker({}));
    for (int i = 0; i < 20; ++i) {
        // Twenty moves of 0.15 would reach 3, but the wall at 1 stops the walker at 0.9, as its
        // side is 0.1 from its centre.
        body.MovePosition(body.Position() + Vec2(0.15f, 0.0f));
        Step();
    }
    EXPECT_THAT(body.Position(), IsAt(0.9f, 0.0f));
    EXPECT_EQ(body.Velocity(), Vec2());

    body.SetKinematic(true);
    // A kinematic body is not stopped by the wall and arrives exactly.
    body.MovePosition({5.0f, 0.0f});
    Step(2);
    EXPECT_EQ(body.Position(), Vec2(5.0f, 0.0f));
}

TEST_F(BodyTest, TheTypeChangesAtRunTime) {
    PutGround();
    SceneObject& walker = PutWalker({0.0f, 1.0f});
    for (const BodyType type : {BodyType::Kinematic, BodyType::Static}) {
        BodyOf(walker).SetBodyType(type);
        Step(5);
        EXPECT_EQ(walker.GetTransform().Position().y, 1.0f);
    }
    // The body was static last, so clearing the kinematic flag must make it dynamic for it to
    // fall.
    BodyOf(walker).SetKinematic(false);
    Step(40);
    EXPECT_THAT(BodyOf(walker).Position(), IsAt(0.0f, 0.0f));
}

TEST_F(BodyTest, WritingATransformMovesABodyOrABareCollider) {
    SceneObject& ground = PutGround();
    SceneObject& walker = PutWalker({});
    Step(5);
    ground.GetTransform().SetPosition(Vec2(30.0f, 1.5f));
    walker.GetTransform().SetPosition(Vec2(30.0f, 2.5f));
    // The body reports the new place at once, before a step has run.
    EXPECT_EQ(BodyOf(walker).Position(), Vec2(30.0f, 2.5f));
    Step(40);
    // The surface is 0.5 above the ground's centre, so the walker rests at 1.5 + 0.5. Halving the
    // height below lowers that to 1.75, and the mirrored x axis must not matter.
    EXPECT_THAT(walker.GetTransform().Position(), IsAt(30.0f, 2.0f));

    ground.GetTransform().SetLocalScale(Vec2(-1.0f, 0.5f));
    Step(40);
    EXPECT_THAT(walker.GetTransform().Position(), IsAt(30.0f, 1.75f));
}

TEST_F(BodyTest, AParentCarriesAKinematicRiderButNotADynamicOne) {
    SceneObject& car = Put("Car", {}, "Rigidbody: {type: Kinematic}");
    SceneObject& rider = Put("Rider", {0.0f, 1.0f}, "Rigidbody: {type: Kinematic}", car);
    SceneObject& loose = Put("Loose", {0.0f, 2.0f}, "Rigidbody: {gravityScale: 0}", car);
    BodyOf(car).SetVelocity({1.0f, 0.0f});
    RunSeconds(1.0f);
    // The rider keeps its local place and so moves with the car, while the dynamic body keeps its
    // world place although it is a child as well.
    EXPECT_THAT(rider.GetTransform().LocalPosition(), IsAt(0.0f, 1.0f));
    EXPECT_THAT(loose.GetTransform().Position(), IsAt(0.0f, 2.0f));
    EXPECT_THAT(BodyOf(car).Position(), IsAt(1.0f, 0.0f));
}

TEST_F(BodyTest, IsDrawnAtAnEvenPaceAtSixtyFramesASecond) {
    SceneObject& ball = Put("Ball", {}, "Rigidbody: {gravityScale: 0}");
    BodyOf(ball).SetVelocity({3.0f, 0.0f});
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.GetTransform().Position().x;
        RunFrames();
        // At 60 frames and 50 steps a second some frames contain no step. The raw position would
        // advance by 0.06 or not at all, so the drawn one has to be smoothed to 0.05 a frame.
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 3.0f * kFrame, 0.0001f);
    }
    ball.GetTransform().SetPosition(Vec2(-9.0f, 0.0f));
    RunFrames();
    // A jump must not be smoothed from the old place. The tolerance allows for one step of motion,
    // 3 * 0.02.
    EXPECT_THAT(ball.GetTransform().Position(), IsNear(-9.0f, 0.0f, 0.061f));
}

TEST_F(BodyTest, AOneWayPlatformIsPassedFromBelowAndHoldsFromAbove) {
    Put("Ledge", {0.0f, 1.0f}, "BoxCollider: {size: [2, 0.2], oneWay: true}");
    SceneObject& walker = PutWalker({});
    // Fast enough to rise about 1.54, clear of the ledge's top at 1.1. After 25 steps the walker
    // is near its peak and has passed through without an event.
    BodyOf(walker).SetVelocity({0.0f, 5.5f});
    Step(25);
    EXPECT_THAT(EventsOf(walker), testing::IsEmpty());
    Step(50);
    EXPECT_THAT(BodyOf(walker).Position(), IsAt(0.0f, 1.1f));
    EXPECT_THAT(EventsOf(walker), ElementsAre("hit Ledge"));
}

TEST_F(BodyTest, AChainSwingsFromItsHingesUntilOneIsDisabled) {
    SceneObject& chain = Spawn(R"(
children:
  - name: Upper
    position: [0.5, 0]
    components: [Rigidbody: {drag: 4}, BoxCollider: {size: [1, 0.1]}, HingeJoint: {anchor: [-0.5, 0]}]
  - name: Lower
    position: [1.5, 0]
    components:
      - HingeJoint: {anchor: [-0.5, 0], connectedBody: ../Upper}
      - Rigidbody: {drag: 4}
)");
    SceneObject& lower = *chain.Find("Lower");
    Step(300);
    // Switching the chain off and on must bring both hinges back without disturbing the pose.
    chain.SetActive(false);
    chain.SetActive(true);
    Step(20);
    EXPECT_THAT(lower.GetTransform().Position(), IsNear(0.0f, -1.5f, 0.03f));
    EXPECT_NEAR(lower.GetTransform().Angle(), 270.0f, 3.0f);

    lower.GetComponent<HingeJoint>()->SetEnabled(false);
    Step(50);
    EXPECT_LT(lower.GetTransform().Position().y, -3.0f);
    EXPECT_THAT(chain.Find("Upper")->GetTransform().Position(), IsNear(0.0f, -0.5f, 0.03f));
}

TEST_F(BodyTest, NoShapeOrScaleUpsetsTheSimulation) {
    constexpr std::string_view kShapes[] = {
        "BoxCollider",
        "BoxCollider: {size: [0.001, 3], offset: [40, 0]}",
        "CircleCollider: {radius: 0}",
        "CapsuleCollider",
        "EdgeCollider: {points: [[0, 0], [0, 0], [1, 0]]}",
        "PolygonCollider: {points: [[0, 0], [0, 0], [1, 0], [2, 0], [2, 1], [1, 0.0001], [0, 1]]}",
    };
    constexpr float kScales[] = {1.0f, -1.0f, 0.0f, 1.0f / 540.0f, 1e-20f, 300.0f, 1e30f, NAN};
    // A fixed seed makes each run repeat the same sequence.
    RandomGenerator random(7);
    std::vector<Ref<SceneObject>> things;
    for (const std::string_view shape : kShapes) {
        things.emplace_back(Put("Bare", {}, shape));
        things.emplace_back(Put("Body", {}, fmt::format("Rigidbody, {}", shape)));
        // The argument is evaluated before the vector grows, so the parent is the Body added just
        // above.
        things.emplace_back(Put("Part", {}, shape, things.back()));
    }
    for (int i = 0; i < 600; ++i) {
        // The upper bound of the integer Range has to be exclusive, here and for the eight scales,
        // or the index would run past the end.
        SceneObject& thing = *things[random.Range(0, static_cast<int>(things.size()))];
        thing.GetTransform().SetLocalScale(
            Vec2(kScales[random.Range(0, 8)], kScales[random.Range(0, 8)]));
        thing.GetTransform().SetLocalPosition(random.InsideUnitCircle());
        thing.GetTransform().SetLocalAngle(random.Range(0.0f, 360.0f));
        thing.SetActive(random.Range(0, 5) > 0);
        ColliderOf(thing).SetTrigger(random.Range(0, 5) == 0);
        Physics::Raycast(random.InsideUnitCircle(), {1.0f, 0.0f}, INFINITY);
        Step();
    }
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
        EXPECT_TRUE(std::isfinite(Length(body->Velocity())));
    }
}

TEST_F(BodyTest, MistakesInTemplatesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Rigidbody: {mass: 0}", "mass must be"},
        {"HingeJoint", "needs a Rigidbody"},
        {"EdgeCollider: {points: [[0, 0]]}", "two points"},
        {"PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}", "enclose an area"},
        {"PolygonCollider: {points: [[0, 0], [3, 2], [3, 0], [0, 1]]}", "crosses itself"},
    };
    for (const auto& [component, message] : cases) {
        // Wrapped in a lambda because the matcher has to make the call itself to catch what it
        // throws.
        EXPECT_THAT([&] { Put("Bad", {}, component); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
