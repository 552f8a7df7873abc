/*
 * Checks a mesh and draws it as one batch of triangles. `Fault` gives the first broken rule as
 * text, both to the check in the type's description and to `Draw`, which repeats the test each
 * time because `GetMesh` lets callers edit the mesh in place.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/object/describe.h"

namespace engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("points", &Mesh::points)
        .Field("uvs", &Mesh::uvs)
        .Field("colors", &Mesh::colors)
        .Field("triangles", &Mesh::triangles)
        .Check(&Mesh::Fault);
}

std::string Mesh::Fault() const {
    if ((!uvs.empty() && uvs.size() != points.size()) ||
        (!colors.empty() && colors.size() != points.size())) {
        return "a mesh has as many uvs and colors as points, or none";
    }
    if (triangles.size() % 3 != 0) {
        return "each triangle takes three indices";
    }
    // The largest index settles it for all: four points allow 0 to 3. The test for an empty list
    // comes first, as the maximum needs an element.
    if (!triangles.empty() && std::ranges::max(triangles) >= points.size()) {
        return fmt::format("the mesh has no point {}", std::ranges::max(triangles));
    }
    return "";
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("color", &MeshRenderer::_color)
        .Field("texture", &MeshRenderer::_texture);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!_mesh.Fault().empty() || _mesh.points.empty()) {
        return;
    }
    // Out of sight, or behind something opaque, it costs the device nothing.
    const Affine& toWorld = GetTransform().LocalToWorld();
    // Starts from a point of the mesh, as a rectangle at the origin would stretch the bounds to
    // there.
    Rect bounds{toWorld.TransformPoint(_mesh.points.front()),
                toWorld.TransformPoint(_mesh.points.front())};
    for (const Vec2& point : _mesh.points) {
        const Vec2 at = toWorld.TransformPoint(point);
        bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
    }
    if (!list.Visible().Overlaps(bounds) || list.IsHidden(bounds)) {
        return;
    }
    _vertices.clear();
    for (std::size_t i = 0; i < _mesh.points.size(); ++i) {
        // A mesh without colors takes the renderer's colour alone; otherwise the two are
        // multiplied.
        _vertices.push_back({_mesh.points[i], _mesh.uvs.empty() ? Vec2() : _mesh.uvs[i],
                             _mesh.colors.empty() ? _color : _mesh.colors[i] * _color});
    }
    list.AddTriangles({_texture.Get().get(), GetMaterial()}, _vertices, _mesh.triangles, toWorld);
}

}  // namespace engine
