#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/mesh_renderer.h"

namespace game {

/// Moves the four corners of a quad mesh by offsets that designers or animations set, to skew or
/// stretch a picture. The offsets are in hundredths of the mesh's units.
class UIMesh final : public engine::Component {
public:
    static void Describe(engine::Type<UIMesh>& type);

    /// The renderer beside it, taken on first use; the mesh that it has then is kept as the one
    /// that the offsets start from.
    engine::MeshRenderer& MeshFilter();
    /// The mesh that is drawn.
    engine::Mesh& Mesh() { return MeshFilter().GetMesh(); }

    void SetPosition(int index, engine::Vec3 position);
    void AddPosition(int index, engine::Vec3 offset);
    /// The corner's offset; zero for an index that is no corner.
    engine::Vec3 GetPositionOrigin(int index) const;
    /// The corner as it is drawn now, in the parent's space, with its offset added on top.
    engine::Vec3 GetPosition(int index);

private:
    static constexpr int kCorners = 4;

    void Update() override;
    engine::Vec3* Corner(int index);

    engine::Ref<engine::MeshRenderer> _meshFilter;
    engine::Vec3 _p1, _p2, _p3, _p4;
    std::vector<engine::Vec3> _originVertices;
    std::vector<engine::Vec2> _originUvs;
    std::vector<int> _originTriangles;
    bool _warned = false;
};

}  // namespace game
