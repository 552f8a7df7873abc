#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Triangles in the object's space.
struct Mesh {
    static void Describe(Type<Mesh>& type);

    /// What is wrong with it, or "".
    std::string Fault() const;

    std::vector<Vec2> points;
    std::vector<Vec2> uvs;               ///< One for each point, or none.
    std::vector<Color> colors;           ///< Likewise.
    std::vector<VertexIndex> triangles;  ///< Three points each.
};

class MeshRenderer final : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// To edit in place. While it has a fault, nothing is drawn.
    Mesh& GetMesh() { return _mesh; }

    void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) override;

private:
    Mesh _mesh;
    Color _color;
    Asset<Texture> _texture;
    std::vector<Vertex> _vertices;  ///< Kept for its memory.
};

}  // namespace engine
