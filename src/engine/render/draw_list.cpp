#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace engine {

namespace {

constexpr std::size_t kQuadCorners = std::tuple_size_v<Quad>;

void AppendQuadIndices(std::vector<VertexIndex>& indices, std::size_t firstVertex,
                       std::size_t vertexCount) {
    for (std::size_t done = 0; done + kQuadCorners <= vertexCount; done += kQuadCorners) {
        const auto first = static_cast<VertexIndex>(firstVertex + done);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

void AppendIndices(std::vector<VertexIndex>& indices, std::size_t firstVertex,
                   std::span<const VertexIndex> added) {
    for (const VertexIndex index : added) {
        indices.push_back(static_cast<VertexIndex>(firstVertex + index));
    }
}

void ExpectTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices) {
    if (indices.size() % 3 != 0 ||
        std::ranges::any_of(indices, [&](VertexIndex it) { return it >= vertices.size(); })) {
        throw std::invalid_argument("the indices are not triangles of those vertices");
    }
}

Rect BoundsOf(std::span<const Vertex> vertices) {
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Union({vertex.position, vertex.position});
    }
    return bounds;
}

}  // namespace

void Batches::AddQuads(const Paint& paint, std::span<const Vertex> quads) {
    if (Batch* batch = Place(paint, quads)) {
        AppendQuadIndices(batch->indices, batch->vertices.size(), quads.size());
        batch->vertices.insert(batch->vertices.end(), quads.begin(), quads.end());
    }
}

void Batches::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                           std::span<const VertexIndex> indices) {
    ExpectTriangles(vertices, indices);
    if (Batch* batch = Place(paint, vertices)) {
        AppendIndices(batch->indices, batch->vertices.size(), indices);
        batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    }
}

bool Batches::Batch::Overlaps(const Rect& area) const {
    return bounds.Overlaps(area) &&
           std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

Batches::Batch* Batches::Place(const Paint& paint, std::span<const Vertex> piece) {
    if (piece.empty()) {
        return nullptr;
    }
    const Rect area = paint.clip ? BoundsOf(piece).Intersection(*paint.clip) : BoundsOf(piece);
    if (area.IsEmpty()) {
        return nullptr;
    }
    // The earliest batch that will do leaves the most choice to what comes on top of the piece.
    Batch* chosen = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->paint == paint) {
            chosen = &*batch;
        }
        if (batch->Overlaps(area)) {
            break;
        }
    }
    if (!chosen) {
        chosen = &_batches.emplace_back(Batch{
            .paint = paint,
            .texture = paint.texture ? paint.texture->weak_from_this().lock() : nullptr,
            .material = paint.material ? paint.material->weak_from_this().lock() : nullptr,
            .bounds = area,
        });
    }
    chosen->pieces.push_back(area);
    chosen->bounds = chosen->bounds.Union(area);
    return chosen;
}

void DrawList::Begin(const Rect& visible, float pixelsPerUnit) {
    _visible = visible;
    _pixelsPerUnit = pixelsPerUnit;
    _masking = Masking::None;
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> quads, const Affine& toWorld) {
    const std::size_t firstIndex = _indices.size();
    AppendQuadIndices(_indices, _vertices.size(), quads.size());
    AddVertices(quads, toWorld);
    ExtendRun(paint, toWorld, firstIndex);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const VertexIndex> indices, const Affine& toWorld) {
    ExpectTriangles(vertices, indices);
    const std::size_t firstIndex = _indices.size();
    AppendIndices(_indices, _vertices.size(), indices);
    AddVertices(vertices, toWorld);
    ExtendRun(paint, toWorld, firstIndex);
}

void DrawList::Add(const Batches& batches, const Affine& toWorld) {
    for (const Batches::Batch& batch : batches._batches) {
        if (toWorld.TransformBounds(batch.bounds).Overlaps(_visible)) {
            AddTriangles(batch.paint, batch.vertices, batch.indices, toWorld);
        }
    }
}

void DrawList::AddVertices(std::span<const Vertex> vertices, const Affine& toWorld) {
    for (const Vertex& vertex : vertices) {
        _vertices.push_back({toWorld.TransformPoint(vertex.position), vertex.uv, vertex.color});
    }
}

void DrawList::ExtendRun(const Paint& paint, const Affine& toWorld, std::size_t firstIndex) {
    if (firstIndex == _indices.size()) {
        return;
    }
    Paint inWorld = paint;
    if (paint.clip) {
        inWorld.clip = paint.clip->IsEmpty() ? Rect() : toWorld.TransformBounds(*paint.clip);
    }
    if (_runs.empty() || _runs.back().paint != inWorld || _runs.back().masking != _masking) {
        _runs.push_back({inWorld, _masking, firstIndex});
    }
    _runs.back().indexCount += _indices.size() - firstIndex;
}

}  // namespace engine
