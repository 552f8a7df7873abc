/*
 * Checks the indices and runs that a DrawList gives for quads, first alone and then followed by
 * loose triangles with another texture. The two helpers build the expected index pattern and copy
 * the list's indices into a vector for comparison.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Rect kArea{{0, 0}, {1, 1}};

// Each quad takes four vertices and six indices, so the second quad from vertex 0 reads 4, 5, 6,
// 6, 7, 4.
std::vector<VertexIndex> QuadIndicesFrom(VertexIndex firstVertex, int quads) {
    std::vector<VertexIndex> indices;
    for (int quad = 0; quad < quads; ++quad) {
        for (const VertexIndex corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(firstVertex + 4 * quad + corner);
        }
    }
    return indices;
}

std::vector<VertexIndex> IndicesOf(const DrawList& list) {
    return {list.Indices().begin(), list.Indices().end()};
}

// Quads alone leave their indices unwritten; they must read the same as if written, on every
// frame, and be written out in full once other triangles follow them.
TEST(DrawListTest, QuadIndicesReadAsWrittenWhateverFollows) {
    DrawList list;
    // One list serves all three frames, growing to 700 quads and shrinking to 2, so indices left
    // over from a longer frame would show.
    for (const int quads : {3, 700, 2}) {
        list.Begin({{-10, -10}, {10, 10}}, 1.0f);
        for (int i = 0; i < quads; ++i) {
            list.AddRect({}, kArea, kWholeTexture, kWhite);
        }
        EXPECT_TRUE(list.IndicesFollowQuads());
        EXPECT_EQ(IndicesOf(list), QuadIndicesFrom(0, quads));
        ASSERT_EQ(list.Runs().size(), 1u);
        EXPECT_EQ(list.Runs()[0].indexCount, 6u * quads);
    }

    const std::array<Vertex, 3> triangle{};
    const std::array<VertexIndex, 3> order{2, 0, 1};
    // Stands for a different texture by its address alone and must not be dereferenced.
    const Texture* otherTexture = reinterpret_cast<const Texture*>(&triangle);
    list.AddTriangles({.texture = otherTexture}, triangle, order);
    list.AddQuad({}, MakeQuad(kArea, kWholeTexture, kWhite));

    EXPECT_FALSE(list.IndicesFollowQuads());
    std::vector<VertexIndex> expected = QuadIndicesFrom(0, 2);
    // The last frame's two quads hold vertices 0 to 7, so the order 2, 0, 1 shifts by 8, and the
    // next quad starts at 11.
    expected.insert(expected.end(), {10, 8, 9});
    const std::vector<VertexIndex> last = QuadIndicesFrom(11, 1);
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(IndicesOf(list), expected);
    ASSERT_EQ(list.Runs().size(), 3u);
    // Twelve indices for two quads come first, then three for the triangle.
    EXPECT_EQ(list.Runs()[1].firstIndex, 12u);
    EXPECT_EQ(list.Runs()[2].firstIndex, 15u);
}

}  // namespace
}  // namespace engine
