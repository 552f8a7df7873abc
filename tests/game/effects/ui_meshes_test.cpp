/*
 * Checks two components that reshape what is drawn: UiPerspectiveFx, called directly on one quad's
 * vertices, and UIMesh, which changes the mesh of a MeshRenderer as frames run. In both, a quad's
 * corners go bottom left, top left, top right, bottom right, and the indices in the checks rely on
 * that order.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/effects/meshes/ui_mesh.h"
#include "game/effects/meshes/ui_perspective_fx.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

MATCHER_P(IsNear, expected, "") {
    return engine::Distance(arg, expected) < 1e-3f;
}

/// The corners of each quad that the image would draw.
std::vector<engine::Vertex> Bent(engine::SceneObject& image) {
    // The same 100 by 50 rectangle as the spawned image, centred on the origin. The effect
    // replaces this one quad in place with its grid.
    const engine::Quad whole = engine::MakeQuad({{-50, -25}, {50, 25}});
    std::vector<engine::Vertex> quads(whole.begin(), whole.end());
    image.GetComponent<Pame::UiPerspectiveFx>()->ModifyVertices(
        *image.GetComponent<engine::UiImage>(), quads);
    return quads;
}

TEST_F(GameTest, PerspectiveCutsAnImageIntoAGridScaledByDepth) {
    engine::SceneObject& image = Spawn(
        "components: [RectTransform: {size: [100, 50]}, UiImage, Pame::UiPerspectiveFx: "
        "{subdivision: 3, perspectiveScale: 0}]");
    // Flat: nine quads that tile the rectangle, the texture spread over them.
    std::vector<engine::Vertex> quads = Bent(image);
    // Three by three quads of four corners. The last quad is the top right one, so 34 is the
    // corner of the whole image and 35 lies a third of the height, 50 / 3, below it.
    ASSERT_EQ(quads.size(), 36u);
    EXPECT_THAT(quads[0].position, IsNear(Vec2(-50, -25)));
    EXPECT_THAT(quads[1].position, IsNear(Vec2(-50, -25 + 50.0f / 3)));
    EXPECT_THAT(quads[35].position, IsNear(Vec2(50, -25 + 100.0f / 3)));
    EXPECT_THAT(quads[34].uv, IsNear(Vec2(1, 1)));

    // Half a unit back, everything is drawn at half its size.
    auto& fx = *image.GetComponent<Pame::UiPerspectiveFx>();
    fx.perspectiveScale = 1.0f;
    image.GetTransform().SetPosition(engine::Vec3(0, 0, -0.5f));
    quads = Bent(image);
    EXPECT_THAT(quads[0].position, IsNear(Vec2(-25, -12.5f)));
    EXPECT_THAT(quads[34].position, IsNear(Vec2(25, 12.5f)));

    // Turned about y, its right side goes back and shrinks while its left side grows.
    image.GetTransform().SetPosition(engine::Vec3(0));
    // At this scale the 100 wide image is one unit wide, so turning it by 40 degrees puts its
    // sides only about 0.32 units off in depth.
    image.GetTransform().SetLocalScale(Vec2(0.01f));
    image.GetTransform().SetLocalEulerAngles({0, 40, 0});
    quads = Bent(image);
    const float leftHeight = quads[1].position.y - quads[0].position.y;
    const float rightHeight = quads[34].position.y - quads[35].position.y;
    // A flat cell is 50 / 3 = 16.7 high, so the left side must exceed 20 and the right side stay
    // under 13.3.
    EXPECT_GT(leftHeight, 1.2f * 50.0f / 3);
    EXPECT_LT(rightHeight, 0.8f * 50.0f / 3);

    // Nothing is left to draw: the original quad is taken out even when no grid replaces it.
    fx.subdivision = 0;
    EXPECT_TRUE(Bent(image).empty());
}

TEST_F(GameTest, UiMeshMovesTheCornersOfItsQuadByHundredths) {
    engine::SceneObject& card = Spawn(R"(
position: [2, 1]
components:
  - MeshRenderer: {mesh: {points: [[0, 0], [0, 1], [1, 1], [1, 0]], triangles: [0, 1, 2, 0, 2, 3]}}
  - UIMesh
)");
    auto& mesh = *card.GetComponent<UIMesh>();
    RunFrames();
    EXPECT_EQ(card.GetComponent<engine::MeshRenderer>()->GetMesh().points,
              (std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));

    mesh.SetPosition(0, {100, 0, 0});
    // Set replaces a corner's offset while Add accumulates: two times -50 makes -100, which moves
    // corner 2 down by one unit, from (1, 1) to (1, 0).
    mesh.AddPosition(2, {0, -50, 0});
    mesh.AddPosition(2, {0, -50, 0});
    mesh.SetPosition(4, {100, 100, 0});  // no corner: ignored
    RunFrames();
    EXPECT_EQ(card.GetComponent<engine::MeshRenderer>()->GetMesh().points,
              (std::vector<Vec2>{{1, 0}, {0, 1}, {1, 0}, {1, 0}}));
    EXPECT_EQ(mesh.GetPositionOrigin(2), engine::Vec3(0, -100, 0));
    EXPECT_EQ(mesh.GetPositionOrigin(7), engine::Vec3(0));
    // Here the offset counts in full and not in hundredths: 2 for the object, 1 for the moved
    // corner and 100 for the offset. GetPositionOrigin gives the offset alone, and zero for a
    // corner that does not exist.
    EXPECT_EQ(mesh.GetPosition(0), engine::Vec3(2 + 1 + 100, 1, 0));
}

}  // namespace
}  // namespace game
