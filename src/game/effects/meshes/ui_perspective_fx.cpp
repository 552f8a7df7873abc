/*
 * Moves the vertices of a UI graphic towards or away from the object's origin by their depth in
 * the world. ModifyVertices takes the quads that the graphic made: an image's are replaced by a
 * grid, a text's are moved in place. Both go through Scaled, which gets the depth from WorldPoint
 * by way of CalcPerspectiveScale. Refresh asks for a new mesh on enabling, on disabling and, while
 * alwaysRefresh is set, on each late update.
 */
#include "game/effects/meshes/ui_perspective_fx.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"

namespace game::Pame {

namespace {

/// Where a point of the object lies in the world, with its depth. The world is drawn flat, but a
/// turn about y or x tilts an object's plane as well as foreshortening it: a positive turn about
/// y takes its right side back, to a lower z, and one about x its top.
engine::Vec3 WorldPoint(const engine::SceneObject& object, engine::Vec3 point) {
    // The order is scale, turn about z, tilt, then move. The result is a point in the parent's
    // space, so the parent does the same to it, up to an object that has none.
    const engine::Transform& transform = object.GetTransform();
    const engine::Vec3 angles = transform.LocalEulerAngles() * engine::kDegreesToRadians;
    point *= transform.LocalScale();
    if (angles.z != 0.0f) {
        point = engine::Vec3(engine::Rotated(engine::Vec2(point), transform.LocalAngle()), point.z);
    }
    if (angles.x != 0.0f || angles.y != 0.0f) {
        // Depth comes first because it needs x and y before they are foreshortened: turned 30
        // degrees about y, a point at x = 10, z = 0 goes to z = -5 and then to x = 8.66.
        point.z -= point.x * std::sin(angles.y) + point.y * std::sin(angles.x);
        point.x *= std::cos(angles.y);
        point.y *= std::cos(angles.x);
    }
    point += transform.LocalPosition();
    const engine::Ref<engine::SceneObject> parent = object.Parent();
    return parent ? WorldPoint(*parent, point) : point;
}

}  // namespace

void UiPerspectiveFx::Describe(engine::Type<UiPerspectiveFx>& type) {
    type.Field("subdivision", &UiPerspectiveFx::subdivision, &UiPerspectiveFx::Refresh)
        .Field("perspectiveScale", &UiPerspectiveFx::perspectiveScale, &UiPerspectiveFx::Refresh)
        .Field("alwaysRefresh", &UiPerspectiveFx::alwaysRefresh);
}

void UiPerspectiveFx::CalcPerspectiveScale(engine::Vec3& point) const {
    const engine::Vec3 world = WorldPoint(Owner(), point);
    // Depth 0 changes nothing. At z = -200 with a perspectiveScale of 0.001 the factor is 0.8, so
    // x = 50 becomes 40.
    point *= world.z * perspectiveScale + 1.0f;
}

engine::Vec2 UiPerspectiveFx::Scaled(engine::Vec2 point) const {
    engine::Vec3 scaled(point, 0.0f);
    CalcPerspectiveScale(scaled);
    return engine::Vec2(scaled);
}

void UiPerspectiveFx::ModifyVertices(const engine::Graphic& graphic,
                                     std::vector<engine::Vertex>& quads) {
    if (dynamic_cast<const engine::UiImage*>(&graphic)) {
        ModifyImage(graphic, quads);
    } else if (dynamic_cast<const engine::Text*>(&graphic)) {
        for (engine::Vertex& vertex : quads) {
            vertex.position = Scaled(vertex.position);
        }
    }
}

void UiPerspectiveFx::ModifyImage(const engine::Graphic& graphic,
                                  std::vector<engine::Vertex>& quads) const {
    // The grid spans what the image showed, which is a part of its atlas.
    engine::Rect shown = engine::kWholeTexture;
    if (!quads.empty()) {
        // Starts from the first corner, since a union with the whole texture would stay whole. An
        // image that came without vertices keeps the whole texture.
        shown = {quads.front().uv, quads.front().uv};
        for (const engine::Vertex& vertex : quads) {
            shown = shown.Union({vertex.uv, vertex.uv});
        }
    }
    quads.clear();
    const int n = subdivision;
    // The quads are already cleared, so a subdivision of 0 or less leaves the image without a
    // mesh.
    if (n <= 0) {
        return;
    }
    const engine::Vec2 size = engine::RectTransform::Of(graphic.Owner()).Size();
    const engine::Color color = graphic.GetColor();
    const engine::Vec2 cell = size / static_cast<float>(n);
    quads.reserve(static_cast<std::size_t>(n * n) * 4);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            // With a width of 100 and n = 2, column 1 runs from x = 0 to 50. If the image showed u
            // from 0.2 to 0.6, that column gets 0.4 to 0.6.
            const engine::Vec2 from = -size * 0.5f + cell * engine::Vec2(c, r);
            const engine::Vec2 uvFrom = engine::Vec2(c, r) / static_cast<float>(n);
            const engine::Vec2 uvTo = engine::Vec2(c + 1, r + 1) / static_cast<float>(n);
            const engine::Quad quad = engine::MakeQuad(
                {from, from + cell},
                {glm::mix(shown.min, shown.max, uvFrom), glm::mix(shown.min, shown.max, uvTo)},
                color);
            for (engine::Vertex vertex : quad) {
                vertex.position = Scaled(vertex.position);
                quads.push_back(vertex);
            }
        }
    }
}

void UiPerspectiveFx::OnEnable() {
    Refresh();
}

void UiPerspectiveFx::OnDisable() {
    Refresh();
}

void UiPerspectiveFx::LateUpdate() {
    // Depth also depends on the parents' transforms, and nothing here is told when those change.
    if (alwaysRefresh) {
        Refresh();
    }
}

void UiPerspectiveFx::Refresh() {
    if (const engine::Ref<engine::Graphic> graphic = Owner().GetComponent<engine::Graphic>()) {
        graphic->InvalidateMesh();
    }
}

}  // namespace game::Pame
