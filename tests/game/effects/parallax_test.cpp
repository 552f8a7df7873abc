/*
 * Moves a camera over layered scenery and checks where the layers come to stand. Parallax places a
 * layer by comparing its width with the main layer's, while ParallaxEx moves a target by the ratio
 * of its depth to the camera's. Both take the camera from the MainContext that is spawned before
 * the level, and layers are read one frame after the camera moves.
 */
#include "engine/render/camera.h"
#include "game/core/main_context.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

TEST_F(GameTest, ParallaxLayersFollowTheCameraByTheirExtentOrTheirDepth) {
    engine::SceneObject& camera =
        Spawn("components: [Camera: {halfHeight: 4.5}, MainContext: {GameCamera: .}]");
    engine::SceneObject& level = Spawn(R"(
components:
  - Parallax
  - ParallaxEx: {_cameraDepth: 10, _mainLayer: Main, _datas: [{_target: Deep, _depth: [-5, 0]}]}
children:
  - {name: Main, position: [2, 0], components: [ParallaxLayer: {_isMainLayer: true, _layerRect: [0, 0, 36, 9]}]}
  - {name: Far, components: [ParallaxLayer: {_layerRect: [0, 0, 26, 9]}]}
  - {name: Deep}
)");
    // Far has 36 - 26 = 10 units to travel as the camera crosses the main layer from 10 to 30: at
    // 20 it is halfway, 2 + 5 = 7, and at 99 it is held at 12. Deep follows at 5 / 10 of the
    // camera's distance from Main, 2 + (x - 2) / 2, and is not held.
    for (const auto [x, far] : {std::pair(10.0f, 2.0f), {20.0f, 7.0f}, {99.0f, 12.0f}}) {
        camera.GetTransform().SetPosition(Vec2(x, 3.0f));
        RunFrames();
        EXPECT_EQ(Vec2(level.Find("Far")->GetTransform().Position()), Vec2(far, 0.0f));
        EXPECT_EQ(Vec2(level.Find("Deep")->GetTransform().Position()), Vec2(1.0f + x / 2, 0.0f));
    }
}

/// At the ends of the main layer the others meet its edges; one as wide as the view, or a camera at
/// depth 0, leaves the layers where the start puts them instead of somewhere undefined.
TEST_F(GameTest, ParallaxLayersMeetTheEdgesAndStayPutWhenNothingCanMove) {
    engine::SceneObject& camera =
        Spawn("components: [Camera: {halfHeight: 4.5}, MainContext: {GameCamera: .}]");
    // Taken from the camera's real aspect, so that the edges below hold for whatever shape the
    // view has.
    const float halfWidth = 4.5f * camera.GetComponent<engine::Camera>()->Aspect();
    // Narrow's main layer is exactly as wide as the view, which leaves the camera a travel of 0 to
    // divide by; Still has a camera depth of 0, the other possible divisor.
    engine::SceneObject& level = Spawn(fmt::format(R"(
children:
  - name: Wide
    components: [Parallax]
    children:
      - {{name: Main, position: [2, 1], components: [ParallaxLayer: {{_isMainLayer: true, _layerRect: [0, 0, 36, 9]}}]}}
      - {{name: Far, components: [ParallaxLayer: {{_layerRect: [0, 0, 26, 9]}}]}}
      - {{name: Same, components: [ParallaxLayer: {{_layerRect: [0, 0, 36, 9]}}]}}
  - name: Narrow
    components: [Parallax]
    children:
      - {{name: Main, components: [ParallaxLayer: {{_isMainLayer: true, _layerRect: [0, 0, {}, 9]}}]}}
      - {{name: Far, components: [ParallaxLayer: {{_layerRect: [0, 0, 5, 9]}}]}}
  - name: Still
    components: [ParallaxEx: {{_cameraDepth: 0, _mainLayer: ., _datas: [{{_target: Deep, _depth: [-5, 0]}}]}}]
    position: [3, 2]
    children: [{{name: Deep}}]
  - name: OneForOne
    components: [ParallaxEx: {{_cameraDepth: 10, _mainLayer: ., _datas: [{{_target: Deep, _depth: [-10, 0]}}]}}]
    position: [3, 2]
    children: [{{name: Deep}}]
)",
                                                   2.0f * halfWidth));
    const auto at = [&](std::string_view path) {
        return Vec2(level.Find(path)->GetTransform().Position());
    };
    struct Case {
        float cameraX;
        float far;  ///< Where the wide parallax's narrower layer stands.
    };
    // The camera's view touches the main layer's left edge at 2, then its right edge at 2 + 36 =
    // 38. There Far stands at 12, since 12 + 26 = 38.
    for (const Case& c : {Case{2.0f + halfWidth, 2.0f}, {38.0f - halfWidth, 12.0f}}) {
        camera.GetTransform().SetPosition(Vec2(c.cameraX, 7.0f));
        RunFrames();
        EXPECT_FLOAT_EQ(at("Wide/Far").x, c.far) << c.cameraX;
        EXPECT_EQ(at("Wide/Same"), Vec2(2.0f, 1.0f)) << c.cameraX;
        EXPECT_EQ(at("Narrow/Far"), Vec2(0.0f, 0.0f)) << c.cameraX;
        EXPECT_EQ(at("Still/Deep"), Vec2(3.0f, 2.0f)) << c.cameraX;
        // A depth ratio of 10 / 10 keeps the target level with the camera in x; its depth in y is
        // 0, so the camera's height of 7 does not move it.
        EXPECT_EQ(at("OneForOne/Deep"), Vec2(c.cameraX, 2.0f)) << c.cameraX;
    }
}

}  // namespace
}  // namespace game
