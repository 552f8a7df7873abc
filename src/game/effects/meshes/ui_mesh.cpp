/*
 * Rebuilds a four-point mesh each frame from a stored rest shape plus one offset per corner.
 * MeshFilter finds the renderer and stores the shape, and the other methods reach the mesh through
 * it. SetPosition and AddPosition change only the offsets, which show in the mesh after the next
 * Update.
 */
#include "game/effects/meshes/ui_mesh.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace game {

void UIMesh::Describe(engine::Type<UIMesh>& type) {
    type.Field("_meshFilter", &UIMesh::_meshFilter)
        .Field("_p1", &UIMesh::_p1)
        .Field("_p2", &UIMesh::_p2)
        .Field("_p3", &UIMesh::_p3)
        .Field("_p4", &UIMesh::_p4)
        .Field("_originVertices", &UIMesh::_originVertices)
        .Field("_originUvs", &UIMesh::_originUvs)
        .Field("_originTriangles", &UIMesh::_originTriangles);
}

engine::MeshRenderer& UIMesh::MeshFilter() {
    if (!_meshFilter) {
        // Runs only while no renderer is set. When the level supplies _meshFilter, this capture is
        // skipped and the _origin fields keep the values they were given.
        _meshFilter = Owner().GetComponent<engine::MeshRenderer>();
        if (!_meshFilter) {
            throw std::runtime_error("a UIMesh needs a MeshRenderer beside it");
        }
        const engine::Mesh& mesh = _meshFilter->GetMesh();
        _originVertices.clear();
        for (const engine::Vec2& point : mesh.points) {
            _originVertices.emplace_back(point, 0.0f);
        }
        _originUvs = mesh.uvs;
        _originTriangles.assign(mesh.triangles.begin(), mesh.triangles.end());
    }
    return *_meshFilter;
}

// Null for an index outside 0..3, which makes SetPosition and AddPosition ignore it.
engine::Vec3* UIMesh::Corner(int index) {
    static constexpr std::array kCornerFields{&UIMesh::_p1, &UIMesh::_p2, &UIMesh::_p3,
                                              &UIMesh::_p4};
    return index >= 0 && index < kCorners ? &(this->*kCornerFields[index]) : nullptr;
}

void UIMesh::SetPosition(int index, engine::Vec3 position) {
    if (engine::Vec3* corner = Corner(index)) {
        *corner = position;
    }
}

void UIMesh::AddPosition(int index, engine::Vec3 offset) {
    if (engine::Vec3* corner = Corner(index)) {
        *corner += offset;
    }
}

engine::Vec3 UIMesh::GetPositionOrigin(int index) const {
    static constexpr std::array kCornerFields{&UIMesh::_p1, &UIMesh::_p2, &UIMesh::_p3,
                                              &UIMesh::_p4};
    return index >= 0 && index < kCorners ? this->*kCornerFields[index] : engine::Vec3();
}

engine::Vec3 UIMesh::GetPosition(int index) {
    const engine::Vec3 offset = GetPositionOrigin(index);
    const std::vector<engine::Vec2>& points = Mesh().points;
    // This vertex already contains a hundredth of the offset once Update has run. With a rest x of
    // 1, offset 50, scale 2 and position 10, the vertex is 1.5 and the result 1.5 * 2 + 10 + 50 =
    // 63.
    const engine::Vec2 vertex =
        index >= 0 && index < static_cast<int>(points.size()) ? points[index] : engine::Vec2();
    const engine::Transform& transform = GetTransform();
    const engine::Vec3 scale = transform.LocalScale();
    const engine::Vec3 position = transform.LocalPosition();
    return {vertex.x * scale.x + position.x + offset.x, vertex.y * scale.y + position.y + offset.y,
            position.z + offset.z};
}

void UIMesh::Update() {
    // Called for its side effect: the rest shape has to be stored before its size is checked.
    MeshFilter();
    if (_originVertices.size() != kCorners) {
        // The flag is set by the same test that reads it, so the warning appears once and not
        // every frame.
        if (!std::exchange(_warned, true)) {
            engine::LogWarning(
                "{}: a UIMesh moves the corners of a quad, and its mesh has {} points",
                Owner().Path(), _originVertices.size());
        }
        return;
    }
    engine::Mesh& mesh = Mesh();
    constexpr float kUnitsPerOffset = 0.01f;
    mesh.points.resize(kCorners);
    for (int k = 0; k < kCorners; ++k) {
        // Starts from the rest shape and not from the current points, so offsets do not pile up: a
        // rest x of 1 with offset 50 gives 1.5 on every frame. Changes made to the points
        // elsewhere are overwritten here.
        mesh.points[k] = engine::Vec2(_originVertices[k] + *Corner(k) * kUnitsPerOffset);
    }
    mesh.uvs = _originUvs;
    mesh.triangles.assign(_originTriangles.begin(), _originTriangles.end());
}

}  // namespace game
