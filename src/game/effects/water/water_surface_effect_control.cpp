/*
 * Draws and shapes a strip of waving water from one list of heights, toppos. OnEnable sizes that
 * list, sets up the line and builds the quads and boxes as separate objects. From then on
 * FixedUpdate recomputes the heights and has drawline, Meshrefresh and collidersfresh move
 * everything to match. All three get their places from SurfacePoint, so the line, quads and boxes
 * agree on where the surface is.
 */
#include "game/effects/water/water_surface_effect_control.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {

constexpr float kBoxHeight = 0.5f;

}  // namespace

void WaterSurfaceEffectControl::Describe(engine::Type<WaterSurfaceEffectControl>& type) {
    using T = WaterSurfaceEffectControl;
    type.Field("waterlevel", &T::waterlevel)
        .Field("watertransform", &T::watertransform)
        .Field("A", &T::A)
        .Field("f", &T::f)
        .Field("linewidth", &T::linewidth)
        .Field("linenumber", &T::linenumber)
        .Field("eachlinelength", &T::eachlinelength)
        .Field("speed", &T::speed)
        .Field("bottom", &T::bottom)
        .Field("color", &T::color)
        .Field("_sortingLayer", &T::_sortingLayer)
        .Field("_sortingOrder", &T::_sortingOrder)
        .Method("drawline", &T::drawline)
        .Method("Meshlnitialization", &T::Meshlnitialization)
        .Method("createcolliders", &T::createcolliders)
        .Method("collidersfresh", &T::collidersfresh)
        .Method("Meshrefresh", &T::Meshrefresh);
}

engine::Vec3 WaterSurfaceEffectControl::Origin() const {
    return GetTransform().Position();
}

// In world space. The index must be below the size of toppos; nothing here checks it.
engine::Vec2 WaterSurfaceEffectControl::SurfacePoint(int i) const {
    const engine::Vec3 origin = Origin();
    return {origin.x + eachlinelength * static_cast<float>(i), origin.y + toppos[i]};
}

void WaterSurfaceEffectControl::OnEnable() {
    ClearMade();
    const int points = std::max(linenumber, 0);
    // Five points make four segments. A negative linenumber counts as zero, and one point alone
    // makes no segment.
    const int segments = std::max(points - 1, 0);
    // The surface lies flat until the first FixedUpdate.
    toppos.assign(points, 0.0f);
    velocitydown.assign(points, 0.0f);
    waterlinerenderer = Owner().GetComponent<engine::LineRenderer>();
    if (waterlinerenderer) {
        // SurfacePoint gives world positions, so the line must not add its object's transform to
        // them.
        waterlinerenderer->SetWorldSpace(true);
        waterlinerenderer->SetPointCount(points);
        waterlinerenderer->SetWidths(linewidth, linewidth);
    }
    meshobjects.reserve(segments);
    colliderob.reserve(segments);
    drawline();
    Meshlnitialization();
    createcolliders();
}

/// What it made last time goes, so that activating it again makes no second set.
void WaterSurfaceEffectControl::ClearMade() {
    for (const auto& made : meshobjects) {
        engine::Destroy(made);
    }
    for (const auto& made : colliderob) {
        engine::Destroy(made);
    }
    meshobjects.clear();
    // These renderers sit on the objects just destroyed, so dropping the references is enough.
    meshes.clear();
    colliderob.clear();
}

void WaterSurfaceEffectControl::drawline() {
    if (!waterlinerenderer) {
        return;
    }
    for (int i = 0; i < std::ssize(toppos); ++i) {
        waterlinerenderer->SetPoint(i, SurfacePoint(i));
    }
}

void WaterSurfaceEffectControl::Meshlnitialization() {
    for (int i = 0; i + 1 < std::ssize(toppos); ++i) {
        engine::SceneObject& object = engine::CreateObject(fmt::format("Mesh{}", i), Owner());
        engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetColor(color);
        renderer.SetSortingLayer(_sortingLayer);
        renderer.SetSortingOrder(_sortingOrder);
        engine::Mesh& mesh = renderer.GetMesh();
        // Meshrefresh writes the corners by index, so the four places must exist before it runs.
        mesh.points.resize(4);
        mesh.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        // The corners go upper left, upper right, lower left, lower right. The two triangles share
        // the diagonal from corner 0 to corner 3.
        mesh.triangles = {0, 1, 3, 3, 2, 0};
        meshobjects.push_back(object);
        meshes.push_back(renderer);
    }
    Meshrefresh();
}

void WaterSurfaceEffectControl::Meshrefresh() {
    // The lower edge stays put while the upper one waves: an origin at height 2 with bottom 0.5
    // puts it at 1.5.
    const float deep = Origin().y - bottom;
    for (int i = 0; i < std::ssize(meshes); ++i) {
        if (!meshes[i]) {
            continue;
        }
        const engine::Transform& space = meshes[i]->GetTransform();
        const engine::Vec2 left = SurfacePoint(i);
        // There is one quad fewer than there are points, so i + 1 stays within toppos.
        const engine::Vec2 right = SurfacePoint(i + 1);
        engine::Mesh& mesh = meshes[i]->GetMesh();
        // Mesh points are local to the quad's object, so the world positions are converted back
        // through its transform.
        mesh.points[0] = space.InverseTransformPoint(left);
        mesh.points[1] = space.InverseTransformPoint(right);
        mesh.points[2] = space.InverseTransformPoint({left.x, deep});
        mesh.points[3] = space.InverseTransformPoint({right.x, deep});
    }
}

void WaterSurfaceEffectControl::createcolliders() {
    for (int i = 0; i + 1 < std::ssize(toppos); ++i) {
        engine::SceneObject& object = engine::CreateObject(fmt::format("Collider{}", i), Owner());
        // The boxes take the water's own layer, so they collide by the same layer rules as it
        // does.
        object.SetLayer(Owner().Layer());
        engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({eachlinelength, kBoxHeight});
        // A box is placed by its centre. This offset puts its upper left corner at the object's
        // position, so the object can be set by the segment's left end.
        box.SetOffset({eachlinelength * 0.5f, -kBoxHeight * 0.5f});
        colliderob.push_back(object);
    }
    collidersfresh();
}

void WaterSurfaceEffectControl::collidersfresh() {
    const float z = Origin().z;
    for (int i = 0; i < std::ssize(colliderob); ++i) {
        if (colliderob[i]) {
            const engine::Vec2 top = SurfacePoint(i);
            // The box follows the segment's left point only and stays level, so a slope becomes a
            // row of steps. For a surface at 2 the object goes to 1.5 and the box fills 1 to 1.5.
            colliderob[i]->GetTransform().SetPosition(engine::Vec3(top.x, top.y - kBoxHeight, z));
        }
    }
}

void WaterSurfaceEffectControl::FixedUpdate() {
    const auto t = static_cast<float>(engine::Time::Now());
    for (int i = 0; i < std::ssize(toppos); ++i) {
        // Heights stay between -A and A. With A 0.2, f 0.5 and t 0, point 1 is at 0.2 * sin(0.5),
        // about 0.096. A positive speed, with f positive, carries the crests towards higher
        // indices.
        toppos[i] = A * std::sin(f * static_cast<float>(i) - t * speed);
    }
    // The heights must all be new before these run, or the line, quads and boxes would show the
    // previous step.
    drawline();
    Meshrefresh();
    collidersfresh();
}

}  // namespace game
