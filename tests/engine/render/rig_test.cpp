/*
 * Drives a camera through CameraBrain, which picks a live rig and takes its position and half
 * height, cutting or blending between rigs. The main rig follows Hero through framing zones, a
 * confiner and an offset; Aside is a plain rig that starts inactive and is switched on to compete
 * with it. Seen and MoveHero are the tests' way to read the camera and push the target.
 */
#include "engine/render/camera.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_confiner.h"
#include "engine/render/rigs/camera_framing.h"
#include "engine/render/types.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// The view is 16 x 9.
class Rigs : public EngineTest {
protected:
    // Render types must be known before the scene is spawned. The closing frame lets the brain
    // settle on the main rig before a test begins.
    Rigs() {
        RegisterRenderTypes(Types());
        root = Spawn(R"(
children:
  - {name: Camera, components: [Camera, CameraBrain]}
  - {name: Hero, position: [100, 0]}
  - name: Main
    components:
      - CameraRig: {halfHeight: 4.5, follow: ../Hero}
      - CameraFraming: {trackedOffset: [0, 1], deadZone: [0.25, 0], softZone: [0.5, 1]}
      - CameraConfiner
      - CameraOffset
  - {name: Aside, active: false, position: [120, 1], components: [CameraRig: {halfHeight: 2.5}]}
)");
        brain = root->GetComponentInChildren<CameraBrain>();
        RunFrames();
    }

    Vec2 Seen() const { return brain->GetTransform().Position(); }
    void MoveHero(float x) { root->Find("Hero")->GetTransform().SetPosition(Vec2(x, 0)); }

    Ref<SceneObject> root;
    Ref<CameraBrain> brain;
};

TEST_F(Rigs, FramingSnapsAtFirstThenHonoursItsZonesAndDamping) {
    EXPECT_EQ(Seen(), Vec2(100, 1));
    // A dead zone of 0.25 spans 4 of the view's 16 units, so a target up to 2 from the centre
    // moves nothing.
    MoveHero(101.9f);
    RunSeconds(1.0f);
    EXPECT_EQ(Seen().x, 100.0f) << "within the dead zone";

    MoveHero(120.0f);
    RunFrames();
    // The soft zone spans 8 units, so the target may be at most 4 from the centre: 120 - 4 = 116.
    EXPECT_FLOAT_EQ(Seen().x, 116.0f) << "held at the edge of the soft zone";
    RunSeconds(1.0f);
    // The dead zone's edge is reached at 118; of the 2 units left, a hundredth remains after a
    // second.
    EXPECT_NEAR(Seen().x, 117.98f, 1e-3f) << "all but a hundredth of the way to the dead zone";
}

TEST_F(Rigs, ActivationBreaksTiesAndPriorityDecides) {
    const Ref<CameraRig> main = brain->LiveRig();
    root->Find("Aside")->SetActive(true);
    brain->SetManual(true);
    RunFrames();
    // In manual mode frames leave the brain alone, so the newly active rig takes over at the
    // explicit Step.
    EXPECT_EQ(brain->LiveRig(), main);
    brain->Step();
    EXPECT_EQ(Seen(), Vec2(120, 1));

    main->SetPriority(11);
    brain->Step();
    EXPECT_EQ(brain->LiveRig(), main);
}

TEST_F(Rigs, ARunningBlendKeepsItsOwnCurveAndSurvivesItsRigs) {
    brain->SetDefaultBlend({CameraBlend::Style::EaseInOut, 2.0f});
    root->Find("Aside")->SetActive(true);
    RunFrames();
    // Must not alter the blend already running; it applies to the next one.
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    RunFrames(29);
    // After 30 frames a quarter of the two seconds has passed, and easing gives 3/16 - 2/64 =
    // 0.15625. Of the 20 units between the rigs that is 3.125, and the half height falls from 4.5
    // by 0.3125.
    EXPECT_NEAR(Seen().x, 103.125f, 1e-3f);
    EXPECT_NEAR(brain->Owner().GetComponent<Camera>()->HalfHeight(), 4.1875f, 1e-3f);

    Destroy(root->Find("Aside"));
    RunFrames(30);
    // A linear blend of one second starts at 103.125, so after 30 frames half of the 3.125 is
    // left.
    EXPECT_NEAR(Seen().x, 101.5625f, 1e-3f) << "back from where it was, with no jump";
    RunFrames(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Seen().x, 100.0f);
}

TEST_F(Rigs, TheConfinerCopesWithAnyBound) {
    const auto confiner = root->GetComponentInChildren<CameraConfiner>();
    // The view is 16 x 9 around (100, 1). An empty or collapsed bound changes nothing; a right
    // edge at 104 holds the centre at 104 - 8 = 96; a bound smaller than the view centres it on
    // that axis. In the last, stepped bound the ceiling at 3 gives 3 - 4.5 = -1.5.
    const std::pair<std::vector<Vec2>, Vec2> cases[] = {
        {{}, {100, 1}},
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {100, 1}},
        {{{0, -20}, {0, 20}, {104, 20}, {104, -20}}, {96, 1}},
        {{{0, 3}, {0, 7}, {200, 7}, {200, 3}}, {100, 5}},
        {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}, {1.5f, 1.5f}},
        {{{0, -20}, {0, 20}, {50, 20}, {50, 3}, {200, 3}, {200, -20}}, {100, -1.5f}},
    };
    for (const auto& [bound, expected] : cases) {
        confiner->SetBound(bound);
        EXPECT_LT(Distance(confiner->Confine({100, 1}, {16, 9}), expected), 1e-3f) << expected.x;
    }

    confiner->SetBound(cases[4].first);
    root->GetComponentInChildren<CameraOffset>()->SetOffset({0.25f, 0, 0});
    RunFrames();
    // The confiner holds x at 1.5 and the offset is added afterwards, so it may leave the bound.
    EXPECT_EQ(Seen(), Vec2(1.75f, 1.5f));
}

}  // namespace
}  // namespace engine
