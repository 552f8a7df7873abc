/*
 * Draws lines, segments and meshes before a camera and samples single points of the picture, just
 * inside and just outside each expected edge. Changes made to a live component must show in the
 * next sample, and triangle counts tell whether a hidden mesh reaches the device.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/render_test.h"

namespace engine {
namespace {

class ShapeTest : public RenderTest {
protected:
    ShapeTest() { AddCamera(); }
};

TEST_F(ShapeTest, ALineKeepsItsWidthRoundCornersAndRepeatedPoints) {
    const auto line = Spawn(R"(
position: [0, -5]
components:
  - LineRenderer: {points: [[-8, 0], [0, 0], [0, 0], [0, 8]], startWidth: 2, endWidth: 2}
)")
                          .GetComponent<LineRenderer>();
    // With a width of 2 the line reaches 1 to each side. The second point lies in the outer corner
    // of the bend, where the middle point is given twice. The object's position has no effect
    // while points are in world space.
    for (const Vec2& inside : {Vec2(-4, 0.8f), Vec2(0.8f, -0.8f), Vec2(-0.8f, 7)}) {
        EXPECT_THAT(ColorAt(inside), IsColor(kWhite));
    }
    EXPECT_THAT(ColorAt({-4, 1.2f}), IsColor(kBlack));

    line->SetWorldSpace(false);
    line->SetColors(kWhite, kBlack);
    // In local space the line moves down by 5. The point lies 4 along a length of 16, so a quarter
    // of the way from white to black.
    EXPECT_THAT(ColorAt({-4, -5}), IsColor({0.75f, 0.75f, 0.75f}));
    line->SetPointCount(1);
    EXPECT_THAT(ColorAt({-4, -5}), IsColor(kBlack));
}

TEST_F(ShapeTest, ASegmentHasRoundEndsAndOneOrTwoColours) {
    const auto segment = Spawn(R"(
components:
  - LineSegment: {start: [-5, 0], end: [5, 0], thickness: 4, color: '#F00', endColor: '#00F'}
)")
                             .GetComponent<LineSegment>();
    // The ends are half discs of radius 2, reaching x = 7. The point (6.8, 1.8) is about 2.5 from
    // the end, which a square end would have covered. The end colour has no effect until the mode
    // is Double.
    EXPECT_THAT(ColorAt({6.5f, 0}), IsColor({1, 0, 0}));
    EXPECT_THAT(ColorAt({6.8f, 1.8f}), IsColor(kBlack));
    segment->SetColorMode(LineColorMode::Double);
    EXPECT_THAT(ColorAt({0, 1}), IsColor({0.5f, 0, 0.5f}));
    segment->SetEndPoint(segment->StartPoint());
    // A segment without length is still drawn, as a disc around its start.
    EXPECT_THAT(ColorAt({-6, 0}), IsColor({1, 0, 0}));
}

TEST_F(ShapeTest, AMeshIsDrawnOnlyWhileItIsSound) {
    // The last index is filled in by each use: 2 closes the triangle, while 3 names a point that
    // is not there.
    constexpr auto kTriangle =
        "components: [MeshRenderer: {{mesh: {{points: [[0, 0], [8, 0], [0, 8]], "
        "triangles: [0, 1, {}]}}}}]";
    const auto mesh = Spawn(fmt::format(kTriangle, 2)).GetComponent<MeshRenderer>();
    EXPECT_THAT(ColorAt({3, 3}), IsColor(kWhite));
    EXPECT_THAT(ColorAt({5, 5}), IsColor(kBlack));
    // Out of sight it sends the device nothing.
    Graphics& graphics = Service<Graphics>();
    EXPECT_EQ(graphics.Stats().triangles, 1);
    mesh->GetTransform().SetPosition(Vec2(40, 0));
    Capture();
    EXPECT_EQ(graphics.Stats().triangles, 0);
    mesh->GetTransform().SetPosition(Vec2());
    // The triangle now refers to a point that is gone, so the mesh is left undrawn; the same error
    // in a spawned description throws instead.
    mesh->GetMesh().points.pop_back();
    EXPECT_THAT(ColorAt({3, 3}), IsColor(kBlack));
    EXPECT_THAT([&] { Spawn(fmt::format(kTriangle, 3)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("has no point 3")));
}

TEST_F(ShapeTest, AMeshOfMoreVerticesThanShortIndicesCanCountIsDrawnWhole) {
    Mesh& mesh = CreateObject("Mesh").AddComponent<MeshRenderer>().GetMesh();
    // 70,000 is beyond 16 bits: cut short, the first index would become 4,464, one of the filler
    // points that share one place, and the triangle would not cover the sampled point.
    mesh.points.assign(70'000, Vec2(-8.0f));
    const auto first = static_cast<VertexIndex>(mesh.points.size());
    mesh.points.insert(mesh.points.end(), {{0, 0}, {8, 0}, {0, 8}});
    mesh.triangles = {first, first + 1, first + 2};
    EXPECT_THAT(ColorAt({3, 3}), IsColor(kWhite));
}

}  // namespace
}  // namespace engine
