/*
 * Checks three water behaviours against worked values: a sine surface that keeps its line, meshes
 * and colliders in step, a material offset that follows the camera, and a floating ball that
 * reacts to a nearby wave maker. Each test spawns its own small scene and compares the components
 * with formulas written out in the checks.
 */
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/main_context.h"
#include "game/effects/water/scene_water.h"
#include "game/effects/water/water_surface_effect_control.h"
#include "game/effects/water/water_wave_generator.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

TEST_F(GameTest, AWavySurfaceMovesItsLineQuadsAndBoxesTogether) {
    engine::SceneObject& water = Spawn(R"(
position: [1, 2]
layer: 25
components:
  - LineRenderer
  - WaterSurfaceEffectControl: {A: 0.1, f: 0.5, linenumber: 5, eachlinelength: 0.25, speed: 2, bottom: 0.6, color: "#2C7B88"}
)");
    RunFrames(7);
    const auto& control = *water.GetComponent<WaterSurfaceEffectControl>();
    const auto& line = *water.GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line.Points().size(), 5u);
    const float t = static_cast<float>(engine::Time::Now());
    // The height is A * sin(f * i - speed * t). It changes by at most A * speed = 0.2 a second, so
    // one step of about 0.02 seconds accounts for a difference of 0.0042.
    for (int i = 0; i < 5; ++i) {
        // The last fixed step set them, which may be up to a step before the frame's time.
        EXPECT_NEAR(control.Heights()[i], 0.1f * std::sin(0.5f * i - t * 2), 0.1f * 2 * 0.021f);
        EXPECT_EQ(line.Points()[i], Vec2(1 + 0.25f * i, 2 + control.Heights()[i]));
    }
    const engine::Ref<engine::SceneObject> box = water.Find("Collider3");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Layer(), 25);
    // Point 3 lies at x = 1 + 3 * 0.25 = 1.75. The box's offset of 0.125 is half a segment, so the
    // collider is centred between points 3 and 4.
    EXPECT_EQ(Vec2(box->GetTransform().Position()), Vec2(1.75f, 2 + control.Heights()[3] - 0.5f));
    EXPECT_EQ(box->GetComponent<engine::BoxCollider>()->Offset(), Vec2(0.125f, -0.25f));
    const engine::Mesh& quad = water.Find("Mesh1")->GetComponent<engine::MeshRenderer>()->GetMesh();
    // Quad 1 spans points 1 and 2, so its right side is at 2 * 0.25 = 0.5 and takes the height of
    // point 2. The bottom stays flat at -0.6 whatever the wave does.
    EXPECT_FLOAT_EQ(quad.points[1].x, 0.5f) << "in the quad's own space";
    EXPECT_NEAR(quad.points[1].y, control.Heights()[2], 1e-6f);
    EXPECT_EQ(quad.points[3], Vec2(0.5f, -0.6f));
    EXPECT_EQ(quad.Fault(), "");

    water.SetActive(false);
    water.SetActive(true);
    RunFrames();
    // Five points make four segments, each with a mesh and a box.
    EXPECT_EQ(water.Children().size(), 8u) << "activated again, it makes no second set";
}

TEST_F(GameTest, TheWaterOffsetIsTheViewsHeightAboveTheTopInHalfHeights) {
    // Spawned before the sea, because the first offset is read without running a frame in between.
    engine::SceneObject& camera = Spawn(
        "position: [0, 3]\ncomponents: [Camera: {halfHeight: 2}, MainContext: {GameCamera: .}]");
    engine::SceneObject& sea = Spawn(R"(
children:
  - {name: Sea, position: [0, -1], scale: [4, 2], components: [SpriteRenderer, SceneWater]}
  - {name: Bay, components: [SpriteRenderer, SceneWater: {_parent: ../Sea}]}
)");
    const auto offset = [&](std::string_view name) {
        return sea.Find(name)->GetComponent<engine::SpriteRenderer>()->GetMaterial()->GetFloat(
            SceneWater::Offset);
    };
    EXPECT_FLOAT_EQ(offset("Sea"), 1.5f);  // (3 - (-1 + 1)) / 2
    camera.GetTransform().SetPosition(Vec2(7, 1));
    // No frame runs after this either, so the offset has to be updated while the event is being
    // sent.
    EventMgr::Send(EventList::OnCameraPositionChanged);
    EXPECT_FLOAT_EQ(offset("Sea"), 0.5f);
    // By its own place, y = 0 and scale 1, Bay would get (1 - 0.5) / 2 = 0.25, so the 0.5 can only
    // come from Sea.
    EXPECT_FLOAT_EQ(offset("Bay"), 0.5f) << "it copies its parent";
}

TEST_F(GameTest, ABallHopsTheHigherTheNearerAWaveMakerComes) {
    engine::SceneObject& pool = Spawn(R"(
children:
  - {name: Maker, position: [1, 0]}
  - name: Ball
    layer: 19
    components:
      - Rigidbody: {gravityScale: 0}
      - CircleCollider: {radius: 0.1}
      - WaterWaveGenerator: {IsCollBall: true, jumpForce: 0.5, InfluenceRange: 2, _transparenttime: 0, MainWaveGenerator: [../Maker], _FeedbackCurve: [[0, 0], [1, 1]]}
)");
    // With no gravity and no starting speed, the ball moves only by what the generator does to it.
    const auto& ball = *pool.Find("Ball")->GetComponent<WaterWaveGenerator>();
    RunFrames();
    // At 1 from the maker, with R = 2: 0.5 x (0.9 x curve(0.75) + 0.1).
    EXPECT_NEAR(ball.JumpForceNow(), 0.5f * (0.9f * 0.75f + 0.1f), 1e-3f);
    // The curve is a straight line, so curve(0.75) is 0.75, which is 1 - (1 / 2) squared. That
    // gives a force of 0.3875 and a time of 0.4 * 0.625 = 0.25.
    EXPECT_NEAR(ball.OccurTimeNow(), 0.4f * (1 - 0.5f * 0.75f), 1e-3f);
    RunSeconds(0.5f);
    EXPECT_LT(pool.Find("Ball")->GetTransform().Position().x, -0.01f) << "pushed away";

    // Far outside the range the curve adds nothing: a tenth of jumpForce remains, and the time is
    // the full 0.4.
    pool.Find("Maker")->GetTransform().SetPosition(Vec2(30, 0));
    RunFrames();
    EXPECT_NEAR(ball.JumpForceNow(), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(ball.OccurTimeNow(), 0.4f);
}

}  // namespace
}  // namespace game
