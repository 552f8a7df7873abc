/*
 * Spawns small YAML scenes around Brask and checks how birds, a wall crawler, a spider, chicks and
 * platforms respond to him, to each other's state and to time. Time passes through `RunFrames` and
 * `RunSeconds`, so a test that moves a transform or sets a field runs at least one frame before it
 * looks for the effect. The bird tests share a loop: `SpawnBird` builds the scene, `Startle` sends
 * the bird off, `FlyOut` runs frames until it lands, and `Flight` and `Where` read the result.
 * `Chicks` adds its own spawn helper, which also has to cope with a chick that is gone after its
 * first frame. Clip lists are written as resources before the spawn whose components name them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/scene.h"
#include "engine/physics/collider.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/creatures/bird_action_control.h"
#include "game/entities/creatures/chick_action_control.h"
#include "game/entities/creatures/random_flight_control.h"
#include "game/entities/creatures/spider_control.h"
#include "game/entities/creatures/spine_anim_control.h"
#include "game/entities/creatures/wall_crawl.h"
#include "game/entities/props/ignore_collision.h"
#include "role_test.h"
#include "scenery_test.h"

namespace game {
namespace {

using engine::Vec2;
using BirdState = BirdActionControl::BirdState;
using FlightState = Test_RandomFlightControl::BirdPositionState;

/// Brask stands at 0 as the focused role; the creatures keep to the right of him.
class Creatures : public RoleTest {
protected:
    /// A bird whose home is at `x`, with `points` as its design points, in the level's space.
    /// `places` are further objects beside it, which `points` name from the root.
    BirdActionControl& SpawnBird(float x, std::string_view kind, std::string_view places,
                                 std::string_view points, std::string_view extra = "") {
        // The text passes through `fmt::format`, so `{0}` to `{4}` are arguments and doubled
        // braces come out as single YAML braces. `places` lands in the same list as Home, and a
        // second entry in it must therefore start on a new line with the same ten-space indent as
        // `- name: Home`. `extra` goes into the BirdActionControl map, `points` into the flight
        // control's `wayPointSet`.
        engine::SceneObject& root = Spawn(fmt::format(R"(
          children:
          - {4}
          - name: Home
            position: [{0}, 0]
            components:
              - BoxCollider: {{trigger: true, size: [0.6, 0.5], offset: [0, 0.25]}}
              - BirdActionControl: {{PlayerLayer: 256, BirdMain: Bird, BirdSprite: Bird,
                  LeftBorderSet: Walk/Left, RightBorderSet: Walk/Right, _BackCheckPoint: .,
                  AvoidanceDistance: 0.5, {3}}}
              - Test_RandomFlightControl: {{_birdFlyKind: {1}, wayPointSet: [{2}],
                  wayPoint: [Flight/A, Flight/B, Flight/C], player: Bird, borderCenter: Walk,
                  DeviationLevel: 0.2, _RestTimeSet: 2, _FlySpeed: 3}}
            children:
              - {{name: Bird}}
              - {{name: Walk, children: [{{name: Left, position: [-0.4, 0]}}, {{name: Right, position: [0.4, 0]}}]}}
              - {{name: Flight, children: [{{name: A}}, {{name: B}}, {{name: C}}]}})",
                                                      x, kind, points, extra, places));
        // The components get one frame before the caller first touches the bird.
        RunFrames(1);
        return *root.Find("Home")->GetComponent<BirdActionControl>();
    }

    // Home keeps its place while the child Bird does the flying, so landings are read from
    // `Main()` and not from the owner.
    static Vec2 Where(const BirdActionControl& bird) { return bird.Main()->Position(); }
    static FlightState Flight(const BirdActionControl& bird) {
        return bird.Owner().GetComponent<Test_RandomFlightControl>()->PositionState();
    }
    /// Until it has come down somewhere, at most `seconds` later.
    void FlyOut(BirdActionControl& bird, float seconds = 6.0f) {
        // Returns at once, without a frame, if the bird is not in FlyUP. Running out of time is
        // not reported either, so callers check the state or the position afterwards.
        for (float t = 0.0f; t < seconds && Flight(bird) == FlightState::FlyUP; t += kFrame) {
            RunFrames(1);
        }
    }
};

TEST_F(Creatures, ABirdThatGoesBackAndForthRestsOnHighUntilNobodyIsNear) {
    BirdActionControl& bird =
        SpawnBird(3.0f, "PointBack",
                  "{name: Floor, position: [3, 0]}\n          - {name: Perch, position: [3.5, 1]}",
                  "/Floor, /Perch", "HighPointStatic: true");
    // The argument is Brask's own position at 0. Calling `Startle` directly sends the bird off
    // without his having to come near.
    bird.Startle({0.0f, 0.0f});
    ASSERT_EQ(Flight(bird), FlightState::FlyUP);
    FlyOut(bird);
    EXPECT_EQ(Flight(bird), FlightState::HighPlatformRest);
    EXPECT_TRUE(bird.IsInHighPoint());
    EXPECT_EQ(Where(bird), Vec2(3.5f, 1.0f));
    // A second startle must not restart the flight: the bird has just landed on the perch at
    // height 1, and the state has to stay HighPlatformRest.
    bird.Startle({0.0f, 0.0f});
    EXPECT_EQ(Flight(bird), FlightState::HighPlatformRest) << "out of reach up there";

    // The floor point is at x 3 and the perch at 3.5, so 3.2 puts him between the two. The bird
    // has to stay put for the whole 4 seconds, twice its `_RestTimeSet` of 2.
    Brask().GetTransform().SetPosition(Vec2(3.2f, 0.0f));  // Across its way home.
    RunSeconds(4.0f);
    EXPECT_EQ(Where(bird), Vec2(3.5f, 1.0f));
    Brask().GetTransform().SetPosition(Vec2(0.0f, 0.0f));
    // With him back at 0 the bird leaves by itself. No `Startle` is called here, so the flight can
    // come only from its own check that the way is free.
    RunFrames(2);
    EXPECT_EQ(Flight(bird), FlightState::FlyUP);
    FlyOut(bird);
    EXPECT_EQ(Flight(bird), FlightState::GroundRest);
    EXPECT_EQ(Where(bird), Vec2(3.0f, 0.0f));
    EXPECT_EQ(bird.State(), BirdState::Rest);

    bird.Startle({0.0f, 0.0f});
    FlyOut(bird);
    EXPECT_EQ(Where(bird), Vec2(3.5f, 1.0f)) << "and up again";
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(Creatures, ABirdThatCirclesVisitsItsPointsInTurn) {
    BirdActionControl& bird =
        SpawnBird(3.0f, "PointCirculate",
                  "{name: P0, position: [3, 0]}\n          - {name: P1, "
                  "position: [4, 0]}\n          - {name: P2, position: [5, 0]}",
                  "/P0, /P1, /P2");
    // The bird starts at x 3, on P0, yet its first flight ends on P2 at 5 and not on P1 at 4. From
    // there the index wraps: P0 at 3, P1 at 4, P2 at 5. Four flights show both the odd first step
    // and one full round.
    std::vector<float> landings;
    for (int flight = 0; flight < 4; ++flight) {
        bird.Startle({0.0f, 0.0f});
        FlyOut(bird);
        landings.push_back(Where(bird).x);
    }
    EXPECT_THAT(landings, testing::ElementsAre(5.0f, 3.0f, 4.0f, 5.0f));
}

TEST_F(Creatures, ABirdWithOnePlaceToGoFliesThereAndStops) {
    // With a single entry in `wayPointSet` the random choice has one possible result, so the
    // landing can be checked exactly: from home at 3 to the point at 4.
    BirdActionControl& bird =
        SpawnBird(3.0f, "PointRandom", "{name: Only, position: [4, 0]}", "/Only");
    bird.Startle({0.0f, 0.0f});
    FlyOut(bird);
    EXPECT_EQ(Where(bird), Vec2(4.0f, 0.0f));
    EXPECT_EQ(Flight(bird), FlightState::GroundRest);
}

TEST_F(Creatures, ABirdFleesByContactWithoutItsRay) {
    // `Avoidance: false` goes in through `extra`. The half second with Brask still at 0 shows that
    // the bird does not take off by itself, so the later flight must come from the contact.
    BirdActionControl& bird = SpawnBird(3.0f, "PointBack", "{name: Far, position: [4, 1]}",
                                        "/Far, /Far", "Avoidance: false");
    RunSeconds(0.5f);
    EXPECT_NE(bird.State(), BirdState::FlyUp);
    // Home's trigger is 0.6 wide around x 3 and so reaches from 2.7 to 3.3. At 3.1 Brask stands
    // inside it.
    Brask().GetTransform().SetPosition(Vec2(3.1f, 0.0f));
    RunFrames(3);
    EXPECT_EQ(bird.State(), BirdState::FlyUp);
}

TEST_F(Creatures, AFlightPathIsTheCurveOfItsControlPoints) {
    // Three points make a quadratic curve, whose weights at 0.5 are 0.25, 0.5 and 0.25. That gives
    // x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 = 0.5.
    EXPECT_EQ(Test_RandomFlightControl::Bezier({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.5f),
              engine::Vec3(1.0f, 0.5f, 0.0f));
    // The degenerate inputs are defined too: a single point is returned whatever the parameter,
    // and an empty list gives the zero vector.
    EXPECT_EQ(Test_RandomFlightControl::Bezier({{1, 2, 0}}, 0.3f), engine::Vec3(1, 2, 0));
    EXPECT_EQ(Test_RandomFlightControl::Bezier({}, 0.3f), engine::Vec3());
}

TEST_F(Creatures, ACrawlerWithNoRoomToGoFarSaysSoAndKeepsItsWay) {
    // The crawler reports its lack of far points with this log line, which says that random paths
    // are scarce and one will be picked at will. The filter makes `TakeComplaints` collect it, so
    // that it can be counted below.
    TreatAsComplaint([](std::string_view line) {
        return line.find("随机路径稀缺，将随意选择一条") != std::string_view::npos;
    });
    // Low and High span a square of side 1 with the crawler at its centre, so no point in it is
    // more than about 0.71 away. Goal, at x 4, lies outside the square, which ends at 3.5; if the
    // crawler moved its target into the square, the last check would show it.
    Spawn(R"(
        children:
          - {name: Low, position: [2.5, 0.5]}
          - {name: High, position: [3.5, 1.5]}
          - {name: Goal, position: [4, 1]}
          - name: Crawler
            position: [3, 1]
            components:
              - Test_WallCrawl: {LowerLeft: ../Low, UpperRight: ../High, Target: ../Goal,
                                 MoveSpeed: 0, MoveTimeSet: 0.5, RestTimeSet: 0.5})");
    // A round takes between 0.6 and 1 second, so 2.5 seconds hold roughly 2.5 to 4 of them. The
    // bounds of 3 to 6 leave room for the random lengths.
    RunSeconds(2.5f);
    // Each round is a rest and a crawl of 0.3 to 0.5 seconds each.
    EXPECT_THAT(TakeComplaints().size(), testing::AllOf(testing::Ge(3u), testing::Le(6u)));
    EXPECT_EQ(engine::FindObject("Goal")->GetTransform().Position(), engine::Vec3(4, 1, 0));
}

TEST_F(Creatures, TheLightEndsACrawlersRest) {
    // `RestTime: 100` outlasts the test by far, so the rest cannot end by itself while the test
    // runs. The light starts 5 units from the crawler, and during the first second that is too far
    // to disturb it.
    Spawn(R"(
        children:
          - {name: Low, position: [-2, -1]}
          - {name: High, position: [8, 3]}
          - {name: Goal}
          - {name: Light, position: [8, 1]}
          - name: Crawler
            position: [3, 1]
            components:
              - Test_WallCrawl: {LowerLeft: ../Low, UpperRight: ../High, Target: ../Goal,
                                 PlayerLight: ../Light, RestTime: 100})");
    RunSeconds(1.0f);
    auto& crawl = *engine::FindObject("Crawler")->GetComponent<Test_WallCrawl>();
    EXPECT_FALSE(crawl.IsCrawling());
    // This brings the light from 5 to 2.5 units away, and a single frame must be enough for the
    // crawler to react.
    engine::FindObject("Light")->GetTransform().SetPosition(Vec2(5.5f, 1.0f));
    RunFrames(1);
    EXPECT_TRUE(crawl.IsCrawling());

    // The last two arguments are half-axes, and a point is inside while the sum of squared ratios
    // stays below 1. For (1, 1) that is 1/9 + 1/25, about 0.15; for (3, 0) it is exactly 1, which
    // no longer counts. A zero half-axis must give false even at the centre.
    EXPECT_TRUE(Test_WallCrawl::inOval({1, 1}, {0, 0}, 3, 5));
    EXPECT_FALSE(Test_WallCrawl::inOval({3, 0}, {0, 0}, 3, 5)) << "the edge is outside";
    EXPECT_FALSE(Test_WallCrawl::inOval({0, 0}, {0, 0}, 0, 5)) << "a flat ellipse holds nothing";
}

TEST_F(Creatures, ASpiderTurnsFromTheRoleOnlyInItsStateAndOnlyForARealChange) {
    // The spider turns only while its Animator plays P1, and P0 serves as the state in which it
    // must not. In the second list, `flinch` is what the body plays when it turns: it is the
    // fourth entry of `Name` below, index 3.
    WriteResource("Spider.anim.yaml", "clips: {P1: {loop: true}, P0: {loop: true}}");
    WriteResource("Legs.anim.yaml", "clips: {rest: {loop: true}, flinch: {loop: true}}");
    engine::SceneObject& spider = Spawn(R"(
        position: [0, 2]
        components:
          - Animator: {controller: Spider}
          - SpiderControl: {MainControl: Body, SpiderAnim: ., _spineAnimControl: Body, StartTime: 0}
        children:
          - name: Body
            components:
              - SkeletonAnimation: {controller: Legs, animation: rest}
              - SpineAnimControl: {Name: [rest, rest, rest, flinch]})");
    engine::Transform& body = spider.Find("Body")->GetTransform();
    const auto& legs = *body.Owner().GetComponent<engine::SkeletonAnimation>();
    RunFrames(1);
    Brask().GetTransform().SetPosition(Vec2(0.02f, 0.0f));  // About 0.6 degrees.
    RunFrames(1);
    // Kept as the reference for the rest of the test. The two later checks compare with
    // `EXPECT_EQ`, without tolerance, because an ignored change must leave the angle untouched and
    // not merely close.
    const float turned = body.Angle();
    EXPECT_NEAR(turned, SpiderControl::AngleFrom({0.02f, 0.0f}, {0, 2}), 0.001f);
    EXPECT_GT(turned, 0.5f);
    EXPECT_EQ(legs.AnimationName(), "flinch");
    Brask().GetTransform().SetPosition(Vec2(0.03f, 0.0f));  // A third of a degree more.
    RunFrames(1);
    EXPECT_EQ(body.Angle(), turned);

    // At x 1, seen from height 2, the angle would be about 27 degrees, far more than the 0.6 that
    // was enough before. The body staying still is therefore due to the state and not to the size
    // of the change.
    spider.GetComponent<engine::Animator>()->Play("P0");
    Brask().GetTransform().SetPosition(Vec2(1.0f, 0.0f));
    RunFrames(2);
    EXPECT_EQ(body.Angle(), turned) << "only in P1";
}

TEST_F(Creatures, AnOverrideThatIsAskedForAgainOnlyLastsLonger) {
    WriteResource("Legs.anim.yaml", "clips: {a: {loop: true}, b: {loop: true}, c: {loop: true}}");
    engine::SceneObject& body = Spawn(R"(
        components:
          - SkeletonAnimation: {controller: Legs, animation: a}
          - SpineAnimControl: {Name: [a, b, c], _Target: 1})");
    auto& control = *body.GetComponent<SpineAnimControl>();
    const auto& skeleton = *body.GetComponent<engine::SkeletonAnimation>();
    // `_Target: 1` is the index into `Name` that plays while nothing overrides it, hence "b" after
    // the first frame.
    RunFrames(1);
    EXPECT_EQ(skeleton.AnimationName(), "b");
    control.ToPlay(2, 0.3f);
    EXPECT_EQ(skeleton.AnimationName(), "c");
    RunSeconds(0.2f);
    // A request during a running override does not change the clip: "c" stays although index 1 is
    // asked for, now at half speed. It does move the end. The first override would be over at 0.3
    // s; this one starts at 0.2 and lasts until 0.5, so it still holds at 0.4 and has ended at
    // 0.6.
    control.ToPlay(1, 0.3f);
    EXPECT_EQ(skeleton.AnimationName(), "c");
    EXPECT_EQ(skeleton.Speed(), 0.5f);
    RunSeconds(0.2f);
    EXPECT_TRUE(control.IsOverriding());
    RunSeconds(0.2f);
    EXPECT_EQ(skeleton.AnimationName(), "a") << "an override ends on the first";
    EXPECT_EQ(skeleton.Speed(), 1.0f);

    // `Name` has indices 0 to 2, so 9 is past its end and -4 before its start. Both the override
    // and the plain target have to tolerate such a value and leave the current clip playing.
    control.ToPlay(9, 0.1f);
    SetField(control, "_Target", -4);
    RunSeconds(0.3f);
    EXPECT_EQ(skeleton.AnimationName(), "a") << "indices without a name play nothing";
}

TEST_F(Creatures, AnIdleSpiderAlternatesItsIdles) {
    WriteResource("Legs.anim.yaml", "clips: {main: {loop: true}, sub: {loop: true}}");
    engine::SceneObject& body = Spawn(R"(
        components:
          - SkeletonAnimation: {controller: Legs, animation: main}
          - SpineAnimControl: {Name: [main, sub], AnimTime: [2, 1], Idle: true})");
    const auto& skeleton = *body.GetComponent<engine::SkeletonAnimation>();
    std::vector<std::pair<std::string, float>> spells;
    // Builds a list of clip names with the time each was on show. A change of name opens a new
    // entry, and each frame adds its length to the last one.
    for (float t = 0.0f; t < 12.0f; t += kFrame) {
        RunFrames(1);
        const std::string now = skeleton.AnimationName();
        if (spells.empty() || spells.back().first != now) {
            spells.emplace_back(now, 0.0f);
        }
        spells.back().second += kFrame;
    }
    ASSERT_GE(spells.size(), 4u);
    // The first and last entries are left out because the ends of the measurement may cut them
    // short. The four entries asserted above leave at least two whole ones, a "main" and a "sub",
    // so the loop does check something.
    for (std::size_t i = 1; i + 1 < spells.size(); ++i) {
        const auto& [name, seconds] = spells[i];
        if (name == "sub") {
            EXPECT_NEAR(seconds, 0.85f, 0.05f);
        } else {
            EXPECT_THAT(seconds, testing::AllOf(testing::Ge(0.98f), testing::Le(4.05f)));
        }
    }
}

using Platforms = RoleTest;

TEST_F(Platforms, APlatformHoldsOnlyTheRolesAboveIt) {
    // The height is read from Brask at run time because Level has to be exactly level with him.
    // That is the boundary case, and it counts as not above the platform, so Level lets him
    // through while Lower, 0.3 beneath, holds him.
    Spawn(fmt::format(R"(
        children:
          - {{name: Level, position: [0, {}], components: [BoxCollider: {{size: [1, 0.1]}}, IgnoreCollision]}}
          - {{name: Lower, position: [0, -0.3], components: [BoxCollider: {{size: [1, 0.1]}}, IgnoreCollision]}})",
                      Y(Brask())));
    RunFrames(2);
    const auto platform = [](const char* name) {
        return engine::FindObject(name)->GetComponent<IgnoreCollision>();
    };
    const engine::Collider& body = *Brask().PhysicCom->Collider();
    EXPECT_TRUE(platform("Level")->IsIgnore(Brask())) << "at its very height";
    // The component's answer and the collider's own ignore list are checked separately, since it
    // is the collider that decides whether he falls through.
    EXPECT_TRUE(engine::FindObject("Level")->GetComponent<engine::Collider>()->Ignores(body));
    EXPECT_FALSE(platform("Lower")->IsIgnore(Brask()));
    EXPECT_FALSE(engine::FindObject("Lower")->GetComponent<engine::Collider>()->Ignores(body));
    EXPECT_TRUE(engine::FindObject("Lower")->GetComponent<engine::Collider>()->IsEnabled());
}

TEST_F(Platforms, AWallThatLetsTheRolePassIsNoWallToIt) {
    // Both boxes cover heights 0 to 1 and so stand in his way. Gate gets there with its origin at
    // height 1 and a downward offset, which puts the origin above him; Wall has its origin at 0
    // and no IgnoreCollision.
    Spawn(R"(
        children:
          - {name: Gate, tag: Ignoreable, layer: 9, position: [1, 1],
             components: [BoxCollider: {size: [0.2, 1], offset: [0, -0.5]}, IgnoreCollision]}
          - {name: Wall, layer: 9, position: [-1, 0], components: [BoxCollider: {size: [0.2, 1], offset: [0, 0.5]}]})");
    RunFrames(2);
    Steer(1.0f);
    RunSeconds(4.0f);
    EXPECT_GT(X(Brask()), 1.5f);
    Steer(-1.0f);
    RunSeconds(6.0f);
    // The wall's near face is at -1 + 0.1 = -0.9, and the further 0.15 is the distance his centre
    // keeps from it, so he stops at about -0.75.
    EXPECT_NEAR(X(Brask()), -1.0f + 0.1f + 0.15f, 0.05f) << "an ordinary wall stops it";
}

// Chicks live between two border objects at x 4 and 6 and belong to a hen, whose position each
// test chooses.
class Chicks : public Creatures {
protected:
    /// Null once it has removed itself.
    engine::Ref<ChickActionControl> SpawnChick(float x, float hen) {
        Spawn(fmt::format(R"(
          children:
            - {{name: Left, position: [4, 0]}}
            - {{name: Right, position: [6, 0]}}
            - {{name: Hen, position: [{1}, 0], components: [ChickenActionControl]}}
            - name: Chick
              position: [{0}, 0]
              components:
                - ChickActionControl: {{ChickMain: ., LeftBorderSet: ../Left,
                    RightBorderSet: ../Right, PlayerLayer: 256, AvoidanceDistance: 0.1,
                    AutoMoveLow: 0.2, AutoMoveHigh: 0.4, RunawaySpeed: 1, SacareTime: 0.5}})",
                          x, hen));
        RunFrames(1);
        // The lookup comes after the frame in which a chick may remove itself. It is then no
        // longer found, and the caller gets null instead of a reference to a removed object.
        const auto chick = engine::FindObject("Chick");
        return chick ? chick->GetComponent<ChickActionControl>() : nullptr;
    }
    // The sign of the horizontal scale gives the direction; 1 means left here, as the startled
    // chick below shows.
    static float Facing(const ChickActionControl& chick) {
        return chick.GetTransform().LocalScale().x;
    }
};

TEST_F(Chicks, AChickWhoseHenIsFarOffIsRemoved) {
    // The hen is 5.5 units away. The other tests put her 2.2 and 3 units off, and there the chick
    // stays.
    EXPECT_FALSE(SpawnChick(5.0f, 10.5f));
}

TEST_F(Chicks, AStartledChickPausesFacingTheRoleAndRunsAwayFromItsNearBorder) {
    // At 5.8 the chick is 0.2 from the right border and 1.8 from the left one. The nearer border
    // decides the direction, so it flees to the left, past the place given to `Startle`.
    ChickActionControl& chick = *SpawnChick(5.8f, 8.0f);
    chick.Startle({4.5f, 0.0f});
    EXPECT_EQ(chick.State(), ChickActionControl::ChickState::RunAway);
    EXPECT_LT(chick.Target().x, 5.8f) << "left, though the role is on the left";
    // `SacareTime` is 0.5: after 0.3 s the chick must not have moved at all, and after 0.7 s it
    // must be on its way.
    RunSeconds(0.3f);
    EXPECT_EQ(chick.GetTransform().Position().x, 5.8f) << "still frightened";
    EXPECT_EQ(Facing(chick), 1.0f) << "facing the role";
    RunSeconds(0.4f);
    EXPECT_LT(chick.GetTransform().Position().x, 5.8f);
    EXPECT_EQ(Facing(chick), 1.0f);
}

TEST_F(Chicks, ChicksGatherAtTheirHenAndWanderAroundHerWhenSheIsBack) {
    ChickActionControl& chick = *SpawnChick(5.0f, 8.0f);
    auto& hen = *engine::FindObject("Hen")->GetComponent<ChickenActionControl>();
    // Being away is what makes the chick gather. It has 3 units to go, from 5 to 8, and 6 seconds
    // to do it in.
    SetField(hen, "Away", true);
    RunSeconds(6.0f);
    EXPECT_EQ(chick.State(), ChickActionControl::ChickState::Gather);
    EXPECT_NEAR(chick.GetTransform().Position().x, 8.0f, 0.01f);
    SetField(hen, "Away", false);
    // Her return moves the border objects themselves, from 4 and 6 to one unit on either side of
    // her at 8. The range keeps its width of 2, and the chick wanders there from now on.
    RunFrames(1);
    EXPECT_EQ(engine::FindObject("Left")->GetTransform().Position().x, 7.0f);
    EXPECT_EQ(engine::FindObject("Right")->GetTransform().Position().x, 9.0f);
    EXPECT_EQ(chick.State(), ChickActionControl::ChickState::Move);
}

}  // namespace
}  // namespace game
