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
    for (const auto [x, far] : {std::pair(10.0f, 2.0f), {20.0f, 7.0f}, {99.0f, 12.0f}}) {
        camera.GetTransform().SetPosition(Vec2(x, 3.0f));
        RunFrames();
        EXPECT_EQ(Vec2(level.Find("Far")->GetTransform().Position()), Vec2(far, 0.0f));
        EXPECT_EQ(Vec2(level.Find("Deep")->GetTransform().Position()), Vec2(1.0f + x / 2, 0.0f));
    }
}

}  // namespace
}  // namespace game
