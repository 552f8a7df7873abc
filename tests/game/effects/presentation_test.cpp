/*
 * Runs small presentation components in scenes built from YAML and compares what they leave on
 * sprites, transforms and rectangles with values worked out by hand or read from the engine. Most
 * tests stand alone on the common game fixture; the last one needs a focused role and so uses the
 * role fixture. Components that fade or expire are checked part of the way and again after their
 * time, the others after a few frames.
 */
#include "../entities/role_test.h"
#include "engine/animation/waypoint_path.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/effects/presentation/fades.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

// The path has to lead to a child with a SpriteRenderer: nothing is checked before it is
// dereferenced.
float AlphaOf(const engine::SceneObject& root, std::string_view path) {
    return root.Find(path)->GetComponent<engine::SpriteRenderer>()->Alpha();
}

TEST_F(GameTest, AWallStaysSeeThroughUntilAllWhoEnteredHaveLeft) {
    engine::SceneObject& wall = Spawn(R"(
components:
  - BoxCollider: {size: [1, 1], trigger: true}
  - ObstructTransparent: {_renderers: [Front, Back], _alpha: 0.3, _duration: 0.2}
children:
  - {name: Front, components: [SpriteRenderer]}
  - {name: Back, components: [SpriteRenderer: {alpha: 1}]}
)");
    const auto put = [&](std::string_view name) -> engine::SceneObject& {
        return Spawn(
            fmt::format("{{name: {}, components: [Rigidbody: {{type: Kinematic}}, "
                        "BoxCollider: {{size: [0.1, 0.1]}}]}}",
                        name));
    };
    // Neither is given a position, so both start at the origin, inside the wall's trigger.
    engine::SceneObject& first = put("First");
    engine::SceneObject& second = put("Second");
    RunSeconds(0.1f);
    // Half of the 0.2 second fade has passed, which shows that the wall does not jump to its
    // alpha.
    EXPECT_GT(AlphaOf(wall, "Front"), 0.3f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(AlphaOf(wall, "Front"), 0.3f);

    // Half a second is longer than a whole fade, so the wall would be opaque again if the first to
    // leave ended it.
    first.GetTransform().SetPosition(Vec2(5.0f, 0.0f));
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(wall, "Back"), 0.3f);

    // Being destroyed inside the trigger has to count as leaving, or the wall would stay
    // see-through for good.
    engine::Destroy(second);
    RunSeconds(0.1f);
    EXPECT_LT(AlphaOf(wall, "Back"), 1.0f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(AlphaOf(wall, "Front"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(wall, "Back"), 1.0f);
}

TEST_F(GameTest, AnEffectRunsOutOnlyWhileTheGameGoesOn) {
    const engine::Ref<engine::SceneObject> effect =
        Spawn("components: [EffectAutoDestroy: {_destroyTime: 0.5}]");
    RunSeconds(0.3f);
    {
        // The pause lasts until this handle goes out of scope at the end of the block. The second
        // spent in it is twice the effect's lifetime, so it would be gone if that time counted.
        const engine::ScopeExit paused = GameState::HoldPause();
        RunSeconds(1.0f);
        EXPECT_TRUE(effect);
    }
    // Unpaused time is now 0.3 + 0.3 = 0.6, past the 0.5 allowed.
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(GameTest, AFadeKeepsEachSpritesOwnOpacity) {
    engine::SceneObject& set = Spawn(R"(
components: [AlphaControl: {percentage: 0.2}]
children:
  - {name: Glass, components: [SpriteRenderer: {alpha: 0.5}]}
  - {name: Frame, components: [SpriteRenderer]}
)");
    RunFrames();
    // Nothing changes before the set is taken.
    EXPECT_FLOAT_EQ(AlphaOf(set, "Glass"), 0.5f);
    AlphaControl& fade = *set.GetComponent<AlphaControl>();
    // This takes each sprite's present alpha as its base, so it comes before the percentage: Glass
    // then gets 0.5 x 0.5 = 0.25 and Frame 1 x 0.5.
    fade.ToInit();
    fade.SetPercentage(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(AlphaOf(set, "Glass"), 0.25f);
    EXPECT_FLOAT_EQ(AlphaOf(set, "Frame"), 0.5f);
}

TEST_F(GameTest, AMovableStandsOnThePointOfItsPathAsFarAlongAsItsProgress) {
    engine::SceneObject& rig = Spawn(R"(
components: [AnimationMovable: {_curves: [Path], _progress: 0.55, _moveTarget: Bird, _lookAt: true}]
children:
  - name: Path
    components: [WaypointPath]
    children: [{name: A, position: [0, 0]}, {name: B, position: [1, 1]}, {name: C, position: [2, 0]}]
  - name: Bird
)");
    RunFrames();
    const std::vector<engine::Vec3> points =
        rig.Find("Path")->GetComponent<engine::WaypointPath>()->CurvedPoints();
    // More points than the three waypoints: the path is really subdivided, and the index is not
    // just that of a waypoint.
    ASSERT_GT(points.size(), 3u);
    // The cast rounds down to a point and nothing is interpolated: of 11 points, 0.55 x 10 = 5.5
    // would give index 5.
    const auto at = static_cast<std::size_t>(0.55f * static_cast<float>(points.size() - 1));
    EXPECT_EQ(Vec2(rig.Find("Bird")->GetTransform().Position()), Vec2(points[at]));
}

TEST_F(GameTest, ATextSizesItsRectangleToWhatItWants) {
    engine::SceneObject& label = Spawn(R"(
components:
  - RectTransform: {size: [50, 10]}
  - Text: {text: "A line long enough to want more room", size: 30}
  - TextPreferred: {_syncWidth: true}
)");
    // The first frame's height is that of the lines in the old width.
    RunFrames(2);
    const auto& text = *label.GetComponent<engine::Text>();
    const auto& rect = *label.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.Width(), text.PreferredWidth());
    EXPECT_FLOAT_EQ(rect.Height(), text.PreferredHeight());
    // The text wants more than the old width, so the equalities above cannot hold by the rectangle
    // staying as it was.
    EXPECT_GT(rect.Width(), 50.0f);
}

TEST_F(GameTest, AnNpcTakesTheOrderOfTheGroundThatItTouches) {
    engine::SceneObject& npc = Spawn(R"(
components: [Rigidbody: {type: Kinematic}, BoxCollider: {size: [0.2, 0.2]}, NPCLayer: {_spriteRenderer: Model}]
children: [{name: Model, components: [SpriteRenderer: {sortingOrder: 3}]}]
)");
    // Both objects stand at the origin and touch from the start; the ground's 42 replaces the 3
    // that the model's sprite was given.
    Spawn(
        "components: [BoxCollider: {size: [1, 1], trigger: true}, NPCLayerMaterial: {_roleLayer: "
        "42}]");
    RunFrames(3);
    EXPECT_EQ(npc.Find("Model")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 42);
}

class CullingTest : public RoleTest {};

TEST_F(CullingTest, SceneryFadesByHowFarTheFocusedRoleHasCrossedItsBox) {
    engine::SceneObject& shed = Spawn(R"(
position: [2, 0]
components:
  - BoxCollider: {size: [2, 1], offset: [0, 0.5]}
  - ObjectCulling: {_renderers: [Roof], _curve: [[0, 0.2], [1, 0.8]]}
children: [{name: Roof, components: [SpriteRenderer]}]
)");
    struct Case {
        Vec2 at;
        float alpha;
    };
    // The right edge, the middle, the left edge, beyond it to the left, and above the box.
    for (const Case& it :
         {Case{{3.0f, 0.2f}, 0.2f}, Case{{2.0f, 0.2f}, 0.5f}, Case{{1.0f, 0.2f}, 0.8f},
          Case{{0.5f, 0.2f}, 0.8f}, Case{{2.0f, 3.0f}, 1.0f}}) {
        Brask().GetTransform().SetPosition(it.at);
        RunFrames();
        EXPECT_NEAR(AlphaOf(shed, "Roof"), it.alpha, 1e-4f) << it.at.x << ", " << it.at.y;
    }
}

}  // namespace
}  // namespace game
