/*
 * Checks rays, overlaps, circle casts and distances against shapes whose answers can be worked out
 * by hand. No test here takes a physics step, so what a query returns must follow from the objects
 * as they stand at the call. A circle or box given without a size measures one unit across, which
 * the expected numbers rely on.
 */
#include "engine/math/random_generator.h"
#include "physics_test.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kRight{1.0f, 0.0f};

TEST_F(QueryTest, ARayHitsTheNearestColliderOfItsLayers) {
    SceneObject& far = Put("Far", {4.0f, 0.0f}, "CircleCollider");
    SceneObject& near = Put("Near", {2.0f, 0.0f}, "BoxCollider: {trigger: true}");
    far.SetLayer(9);

    // The direction is 7 long, but only its heading counts: the ray reaches 10 units. Near is a
    // trigger and is hit all the same, at 2 - 0.5 = 1.5.
    const CastHit hit = Physics::Raycast({}, kRight * 7.0f, 10.0f).value();
    EXPECT_EQ(hit.collider.Get(), &ColliderOf(near));
    EXPECT_THAT(hit.point, IsAt(1.5f, 0.0f));
    EXPECT_THAT(hit.normal, IsAt(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(Physics::Raycast({}, kRight, INFINITY, 1 << 9).value().distance, 3.5f);
    EXPECT_FALSE(Physics::Raycast({}, kRight, 1.4f));
    EXPECT_FALSE(Physics::Raycast({}, -kRight, 10.0f));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.6f}, kRight, 10.0f));
}

TEST_F(QueryTest, ARayHitsWhatItStartsInEvenWithoutADirection) {
    Put("Box", {}, "BoxCollider");
    const CastHit hit = Physics::Raycast({0.2f, 0.0f}, kRight, 0.1f).value();
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vec2(0.2f, 0.0f));
    // Without a direction the ray is a test of its start: 0.2 lies inside the half width of 0.5,
    // 0.6 does not, whatever the length.
    EXPECT_TRUE(Physics::Raycast({0.2f, 0.0f}, {}, 1.1f));
    EXPECT_FALSE(Physics::Raycast({0.6f, 0.0f}, {}, 1.1f));
}

TEST_F(QueryTest, EveryChangeIsSeenWithoutAStep) {
    SceneObject& parent = CreateObject("Parent");
    SceneObject& box = Put("Box", {}, "BoxCollider", parent);
    for (const float x : {0.0f, 10.0f, 20.0f}) {
        parent.GetTransform().SetPosition(Vec2(x, 0.0f));
        EXPECT_THAT(Physics::OverlapPoint({x, 0.0f}), ElementsAre(Ref(ColliderOf(box))));
    }
    EXPECT_THAT(Physics::OverlapCircle({22.0f, 0.0f}, 1.0f), IsEmpty());
    // The circle reaches left to 21. The box at 20 ended at 20.5 and now ends at 21.25.
    box.GetComponent<BoxCollider>()->SetSize({2.5f, 1.0f});
    EXPECT_EQ(Physics::OverlapCircle({22.0f, 0.0f}, 1.0f).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({{21.0f, 0.4f}, {30.0f, 9.0f}}).size(), 1u);
    parent.SetActive(false);
    EXPECT_THAT(Physics::OverlapPoint({20.0f, 0.0f}), IsEmpty());
}

TEST_F(QueryTest, ACircleCastListsItsHitsNearestFirst) {
    Put("Wall", {3.0f, 0.0f}, "EdgeCollider: {points: [[0, -5], [0, 5]]}");
    Put("Ball", {2.0f, 0.6f}, "CircleCollider");
    SceneObject& own = Put("Own", {}, "CircleCollider");
    std::array<CastHit, 4> buffer;
    const auto hits = Physics::CircleCast({}, 0.5f, kRight, 9.0f, kAllLayers, buffer);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), &ColliderOf(own));
    // The circles touch when their centres are 1 apart: 0.6 up leaves 0.8 across, so the cast
    // stops at 2 - 0.8 = 1.2 and the normal is (-0.8, -0.6).
    EXPECT_THAT(hits[1].normal, IsAt(-0.8f, -0.6f));
    EXPECT_THAT(hits[1].point, IsAt(1.6f, 0.3f));
    EXPECT_FLOAT_EQ(hits[2].distance, 2.5f);

    // With room for two, the nearest are kept, and Wall, though put first, is dropped.
    const auto two = Physics::CircleCast({}, 0.5f, kRight, 9.0f, kAllLayers, {buffer.data(), 2});
    EXPECT_FLOAT_EQ(two.back().distance, 1.2f);
}

TEST_F(QueryTest, ABallPutAgainstAWallLeavesItButCannotEnterIt) {
    Put("Wall", {37.3f, 0.0f}, "BoxCollider: {size: [1, 30]}").GetTransform().SetAngle(17.0f);
    RandomGenerator random(3);
    std::array<CastHit, 2> buffer;
    const auto cast = [&](Vec2 from, Vec2 direction) {
        return Physics::CircleCast(from, 0.07f, direction, 9.0f, kAllLayers, buffer);
    };
    for (int i = 0; i < 200; ++i) {
        const Vec2 direction = Rotated(kRight, random.Range(-30.0f, 30.0f));
        const CastHit hit = cast({35.0f, 0.0f}, direction).front();
        // Centre of the ball as it touches the wall. Rounding may leave it slightly inside, so a
        // cast that leaves must not hit while one that goes on must.
        const Vec2 resting = hit.point + hit.normal * 0.07f;
        EXPECT_THAT(cast(resting, glm::reflect(direction, hit.normal)), IsEmpty());
        EXPECT_EQ(cast(resting, direction).size(), 1u);
    }
}

TEST_F(QueryTest, PointTestsAreExactAtTheScaleOfTheUiAndMirrored) {
    constexpr float kPixel = 1.0f / 540.0f;
    SceneObject& comb =
        Put("Comb", {},
            "PolygonCollider: {offset: [1, 0], points: [[0, 0], [0, 4], [1, 4], "
            "[1, 1], [2, 1], [2, 4], [3, 4], [3, 1], [4, 1], [4, 4], [5, 4], [5, 0]]}");
    comb.GetTransform().SetLocalScale(Vec2(-kPixel, kPixel));
    for (int x = -1; x < 6; ++x) {
        for (int y = -1; y < 5; ++y) {
            const bool inside = x >= 0 && x < 5 && y >= 0 && y < 4 && (y == 0 || x % 2 == 0);
            // Centre of a cell after the offset of 1 and the mirroring: cell (1, 2) gives (-2.5,
            // 2.5) pixels, between two teeth and so outside.
            const Vec2 point = Vec2(-(x + 1.5f), y + 0.5f) * kPixel;
            EXPECT_EQ(Physics::OverlapPoint(point).size(), inside) << x << ", " << y;
        }
    }
    EXPECT_EQ(comb.GetComponent<PolygonCollider>()->WorldPoints()[1], Vec2(-kPixel, 4.0f * kPixel));
}

TEST_F(QueryTest, DistancesAreSignedAndHoldForDisabledColliders) {
    Collider& box = ColliderOf(Put("Box", {}, "BoxCollider: {size: [2, 2], enabled: false}"));
    const std::tuple<std::string_view, Vec2, float> cases[] = {
        {"CircleCollider", {4.0f, 5.0f}, 4.5f},
        {"CircleCollider", {0.8f, 0.0f}, -0.7f},
        {"BoxCollider", {1.25f, 0.0f}, -0.25f},
        {"CapsuleCollider", {0.0f, 2.0f}, 0.5f},
        {"EdgeCollider: {points: [[0, 0], [1, 0]]}", {3.0f, 1.0f}, 2.0f},
    };
    for (const auto& [shape, at, distance] : cases) {
        // In the first case the nearest corner (1, 1) is (3, 4) away from the centre (4, 5), so 5
        // less the radius 0.5 is 4.5. When shapes overlap, the distance is minus the depth: 1 -
        // 0.8 + 0.5 = 0.7 in the second.
        EXPECT_FLOAT_EQ(box.DistanceTo(ColliderOf(Put("Other", at, shape))), distance) << shape;
    }
    EXPECT_THAT(box.ClosestPoint({3.0f, 4.0f}), IsAt(1.0f, 1.0f));
    EXPECT_EQ(box.ClosestPoint({0.3f, 0.4f}), Vec2(0.3f, 0.4f));
    EXPECT_EQ(box.Bounds(), (Rect{{-1.0f, -1.0f}, {1.0f, 1.0f}}));
}

}  // namespace
}  // namespace engine
