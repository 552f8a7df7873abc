/*
 * Turns quads and triangles into flat vertex and index lists with few draw calls. `Batches` sorts
 * pieces by paint in their own space, as far as their overlaps allow; `DrawList` moves geometry
 * into the world and appends it, starting a new run whenever paint or masking changes. `Begin` has
 * to come first on each frame, and masking, alpha and rank apply to what is added after them. Two
 * buffers are filled late: colours once a vertex is tinted, and indices once something other than
 * quads arrives.
 */
#include "engine/render/draw_list.h"

#include <cstring>

#include "engine/render/material.h"

namespace engine {

namespace {

constexpr std::size_t kQuadCorners = std::tuple_size_v<Quad>;
// The corners go round the quad, so the two triangles share the diagonal from corner 0 to corner
// 2.
constexpr std::array<VertexIndex, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

// Expects whole quads: 8 vertices are 8 / 4 * 6 = 12 indices.
std::size_t IndexCountOf(std::span<const Vertex> quads) {
    return quads.size() / kQuadCorners * kQuadIndices.size();
}

// Turns indices that count from the piece's own first vertex into ones that count from the start
// of the list: with `firstVertex` 4, a quad's 0, 1, 2, 2, 3, 0 become 4, 5, 6, 6, 7, 4. The room
// must be at least as long as the indices.
void WriteIndices(std::span<VertexIndex> room, std::size_t firstVertex,
                  std::span<const VertexIndex> indices) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        room[i] = static_cast<VertexIndex>(firstVertex + indices[i]);
    }
}

// The length of the room decides how many quads are written, so it must be a multiple of six. An
// empty room writes nothing, which `DrawList::AddQuads` relies on while the pattern stands for its
// indices.
void WriteQuadIndices(std::span<VertexIndex> room, std::size_t firstVertex) {
    for (; !room.empty(); room = room.subspan(kQuadIndices.size()), firstVertex += kQuadCorners) {
        WriteIndices(room, firstVertex, kQuadIndices);
    }
}

// The span points into the vector and is good only until that grows again.
std::span<VertexIndex> MakeRoom(std::vector<VertexIndex>& indices, std::size_t count) {
    indices.resize(indices.size() + count);
    return std::span(indices).last(count);
}

// Both callers check before they add anything, so a throw leaves their lists as they were.
void ExpectTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices) {
    if (indices.size() % 3 != 0 ||
        std::ranges::any_of(indices, [&](VertexIndex it) { return it >= vertices.size(); })) {
        throw std::invalid_argument("the indices are not triangles of those vertices");
    }
}

// Needs a paint that has a clip. The result is upright again, so under a rotation it is larger
// than the turned clip itself.
Paint WithClipInWorld(Paint paint, const Affine& toWorld) {
    paint.clip = paint.clip->IsEmpty() ? Rect() : toWorld.TransformBounds(*paint.clip);
    return paint;
}

bool IsWhite(const Vertex& vertex) {
    return vertex.color == kWhite;
}

// Needs at least one vertex; `Place` turns empty pieces away first.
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
        // The indices go first, since the count of vertices before the insertion is the index of
        // the piece's first one.
        WriteQuadIndices(MakeRoom(batch->indices, IndexCountOf(quads)), batch->vertices.size());
        batch->vertices.insert(batch->vertices.end(), quads.begin(), quads.end());
    }
}

void Batches::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                           std::span<const VertexIndex> indices) {
    ExpectTriangles(vertices, indices);
    if (Batch* batch = Place(paint, vertices)) {
        WriteIndices(MakeRoom(batch->indices, indices.size()), batch->vertices.size(), indices);
        batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    }
}

// The bounds are a cheap first test; only the pieces tell whether the area falls into a gap
// between them.
bool Batches::Batch::Overlaps(const Rect& area) const {
    return bounds.Overlaps(area) &&
           std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

// Walks from the newest batch to the oldest and stops at the first that the piece overlaps, since
// the piece has to be drawn after that one. The paint is compared before the overlap, so the
// blocking batch itself can still be joined: within it the piece comes last anyway. With batches
// A, B and a new piece of A's paint, the piece joins A if it is clear of B, and otherwise starts a
// third batch. The pointer returned lasts until the next batch is added.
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
        // `weak_from_this().lock()` gives null for an object that no `shared_ptr` owns, where
        // `shared_from_this` would throw.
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
    _occluders.clear();
    _rank = 0;
    _visible = visible;
    _pixelsPerUnit = pixelsPerUnit;
    _masking = Masking::None;
    _alpha = 1.0f;
    // Only the counts are reset. The pattern's contents stay too, as they are the same on every
    // frame.
    _corners.used = 0;
    _colors.used = 0;
    _indices.used = 0;
    _patternIndices = 0;
    _runs.clear();
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> quads, const Affine& toWorld) {
    // Read before `Extend`, which moves the count past the new vertices.
    const std::size_t firstVertex = _corners.used;
    if (Extend(paint, quads, IndexCountOf(quads), toWorld)) {
        WriteQuadIndices(QuadIndicesFor(IndexCountOf(quads)), firstVertex);
    }
}

void DrawList::AddQuad(const Paint& paint, const Quad& quad, const Affine& toWorld) {
    // A clip has to be brought into the world first, which the general path does.
    if (paint.clip) {
        AddQuads(paint, quad, toWorld);
        return;
    }
    // The run comes before the indices, because a new run takes the current index count as its
    // start; the other way round it would begin six indices late.
    Run& run = RunFor(paint);
    run.indexCount += kQuadIndices.size();
    const bool tinted = _alpha < 1.0f || !std::ranges::all_of(quad, IsWhite);
    run.tinted = run.tinted || tinted;
    const auto firstVertex = static_cast<VertexIndex>(_corners.used);
    const std::span<Corner> corners = _corners.Extend(kQuadCorners);
    for (std::size_t i = 0; i < kQuadCorners; ++i) {
        corners[i] = {toWorld.TransformPoint(quad[i].position), quad[i].uv};
    }
    const std::span<Color> colors = ColorsFor(kQuadCorners, tinted);
    const Color fade{1.0f, 1.0f, 1.0f, _alpha};
    // There is room for either all four colours or none, so this loop and the one for the indices
    // may do nothing.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = quad[i].color * fade;
    }
    const std::span<VertexIndex> indices = QuadIndicesFor(kQuadIndices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = firstVertex + kQuadIndices[i];
    }
}

void DrawList::AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color,
                       const Affine& toWorld) {
    if (paint.clip) {
        AddQuads(paint, MakeQuad(area, uv, color), toWorld);
        return;
    }
    Run& run = RunFor(paint);
    run.indexCount += kQuadIndices.size();
    const bool tinted = _alpha < 1.0f || color != kWhite;
    run.tinted = run.tinted || tinted;
    const auto firstVertex = static_cast<VertexIndex>(_corners.used);
    const std::span<Corner> corners = _corners.Extend(kQuadCorners);
    // The same order round the rectangle as `kQuadIndices` expects: the minimum, up, the maximum,
    // then down.
    corners[0] = {toWorld.TransformPoint(area.min), uv.min};
    corners[1] = {toWorld.TransformPoint({area.min.x, area.max.y}), {uv.min.x, uv.max.y}};
    corners[2] = {toWorld.TransformPoint(area.max), uv.max};
    corners[3] = {toWorld.TransformPoint({area.max.x, area.min.y}), {uv.max.x, uv.min.y}};
    std::ranges::fill(ColorsFor(kQuadCorners, tinted), color * Color{1.0f, 1.0f, 1.0f, _alpha});
    const std::span<VertexIndex> indices = QuadIndicesFor(kQuadIndices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = firstVertex + kQuadIndices[i];
    }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const VertexIndex> indices, const Affine& toWorld) {
    ExpectTriangles(vertices, indices);
    const std::size_t firstVertex = _corners.used;
    if (Extend(paint, vertices, indices.size(), toWorld)) {
        WriteIndices(IndicesFor(indices.size()), firstVertex, indices);
    }
}

void DrawList::Add(const Batches& batches, const Affine& toWorld) {
    for (const Batches::Batch& batch : batches._batches) {
        // Whole batches are skipped by their bounds, which `Place` has already cut to the clips.
        if (toWorld.TransformBounds(batch.bounds).Overlaps(_visible)) {
            AddTriangles(batch.paint, batch.vertices, batch.indices, toWorld);
        }
    }
}

void DrawList::AddQuadsOver(const Paint& paint, std::span<const Vertex> quads, const Rect& opaque,
                            const Affine& toWorld) {
    // Smaller parts are not worth the draw calls that they add.
    constexpr float kLeastOpaquePixels = 48.0f * 48.0f;
    // Even when nothing can be drawn opaque, the loop below is still needed if there are
    // occluders, to leave out hidden quads.
    const bool mayBeOpaque = !opaque.IsEmpty() && !paint.clip && !paint.material && AllowsOpaque();
    if (!mayBeOpaque && _occluders.empty()) {
        AddQuads(paint, quads, toWorld);
        return;
    }
    // The factor by which the transform scales areas; its sign is dropped because a mirroring
    // transform makes it negative.
    const float worldArea = std::abs(Cross(toWorld.xAxis, toWorld.yAxis));
    // The quads of one renderer do not overlap, so all of their blended parts can go in one run
    // and all of their opaque parts in another. Kept for their memory.
    thread_local std::vector<Vertex> blended;
    thread_local std::vector<Vertex> opaqueParts;
    blended.clear();
    opaqueParts.clear();
    const auto append = [](std::vector<Vertex>& to, const Quad& quad) {
        to.insert(to.end(), quad.begin(), quad.end());
    };
    for (std::size_t first = 0; first + kQuadCorners <= quads.size(); first += kQuadCorners) {
        const std::span<const Vertex> quad = quads.subspan(first, kQuadCorners);
        const Rect area{quad[0].position, quad[2].position};
        if (IsHidden(toWorld.TransformBounds(area))) {
            continue;
        }
        const Rect uv{quad[0].uv, quad[2].uv};
        // A flipped picture has uvs that run backwards, so they are sorted before the
        // intersection.
        const Rect shared =
            opaque.Intersection(Rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)});
        const Color color = quad[0].color;
        const bool upright = quad[1].position.x == area.min.x && quad[3].position.y == area.min.y &&
                             quad[1].uv.x == uv.min.x && quad[3].uv.y == uv.min.y;
        // The pieces are rebuilt from a single colour, so a quad with a gradient has to stay
        // whole.
        const bool plain = std::ranges::all_of(
            quad, [&](const Vertex& it) { return it.color == color && it.color.a >= 1.0f; });
        if (!mayBeOpaque || !upright || !plain || shared.IsEmpty()) {
            blended.insert(blended.end(), quad.begin(), quad.end());
            continue;
        }
        // Where the shared part lies in the quad, in fractions of it along each axis.
        const Rect inner{(shared.min - uv.min) / uv.Size(), (shared.max - uv.min) / uv.Size()};
        // Sorted again for flipped uvs: with u from 1 to 0 and a shared part from 0.2 to 0.6,
        // `inner` runs from 0.8 to 0.4, and the fractions from 0.4 to 0.8.
        const Rect fractions{glm::min(inner.min, inner.max), glm::max(inner.min, inner.max)};
        const Vec2 innerSize = area.Size() * fractions.Size();
        // For a quad of one world unit whose middle half is opaque along each axis, the part is
        // 0.25 units: at 100 pixels per unit that is 2500 pixels, enough against 2304, but at 90
        // it is 2025 and the quad stays whole.
        if (std::abs(innerSize.x * innerSize.y) * worldArea * _pixelsPerUnit * _pixelsPerUnit <
            kLeastOpaquePixels) {
            blended.insert(blended.end(), quad.begin(), quad.end());
            continue;
        }
        const auto piece = [&](Vec2 from, Vec2 to) {
            return MakeQuad({area.PointAt(from), area.PointAt(to)},
                            {uv.PointAt(from), uv.PointAt(to)}, color);
        };
        // The frame around it: a band below and one above, the whole width, then the two sides.
        const auto frame = [&](Vec2 from, Vec2 to) {
            // Drops bands without width or height, where the opaque part reaches the quad's edge.
            if (from.x < to.x && from.y < to.y) {
                append(blended, piece(from, to));
            }
        };
        frame({0.0f, 0.0f}, {1.0f, fractions.min.y});
        frame({0.0f, fractions.max.y}, {1.0f, 1.0f});
        frame({0.0f, fractions.min.y}, {fractions.min.x, fractions.max.y});
        frame({fractions.max.x, fractions.min.y}, {1.0f, fractions.max.y});
        append(opaqueParts, piece(fractions.min, fractions.max));
    }
    if (!blended.empty()) {
        AddQuads(paint, blended, toWorld);
    }
    if (!opaqueParts.empty()) {
        Paint opaquePaint = paint;
        opaquePaint.opaque = true;
        AddQuads(opaquePaint, opaqueParts, toWorld);
    }
}

// A single occluder must contain the whole area; two that cover it only together do not count. The
// rank must be strictly higher, so a renderer never hides itself.
bool DrawList::IsCovered(const Rect& area) const {
    return std::ranges::any_of(_occluders, [&](const Occluder& occluder) {
        return occluder.rank > _rank && occluder.area.min.x <= area.min.x &&
               occluder.area.min.y <= area.min.y && area.max.x <= occluder.area.max.x &&
               area.max.y <= occluder.area.max.y;
    });
}

bool DrawList::Extend(const Paint& paint, std::span<const Vertex> vertices, std::size_t indexCount,
                      const Affine& toWorld) {
    // Leaving before `RunFor` keeps runs without indices out of the list.
    if (indexCount == 0) {
        return false;
    }
    Run& run = paint.clip ? RunFor(WithClipInWorld(paint, toWorld)) : RunFor(paint);
    run.indexCount += indexCount;
    const bool tinted = _alpha < 1.0f || !std::ranges::all_of(vertices, IsWhite);
    run.tinted = run.tinted || tinted;
    std::ranges::transform(
        vertices, _corners.Extend(vertices.size()).begin(),
        [toWorld](const Vertex& it) { return Corner{toWorld.TransformPoint(it.position), it.uv}; });
    const std::span<Color> colors = ColorsFor(vertices.size(), tinted);
    std::ranges::transform(
        vertices.first(colors.size()), colors.begin(),
        [fade = Color{1.0f, 1.0f, 1.0f, _alpha}](const Vertex& it) { return it.color * fade; });
    return true;
}

// While only quads have been added, their indices equal the pattern's, so counting them is enough.
// The pattern grows to twice the need: from empty, one quad makes it 12 long, the second fits, and
// the third, needing 18, makes it 36. Once real indices exist, quads must be written out like the
// rest.
std::span<VertexIndex> DrawList::QuadIndicesFor(std::size_t count) {
    if (_indices.used > 0) {
        return _indices.Extend(count);
    }
    _patternIndices += count;
    if (_pattern.size() < _patternIndices) {
        _pattern.resize(2 * _patternIndices);
        WriteQuadIndices(_pattern, 0);
    }
    return {};
}

// The pattern is in use only while nothing has been written, so the copy lands at the front and
// the `firstIndex` of earlier runs stays right.
std::span<VertexIndex> DrawList::IndicesFor(std::size_t count) {
    if (_patternIndices > 0) {
        const std::span<const VertexIndex> written = std::span(_pattern).first(_patternIndices);
        std::ranges::copy(written, _indices.Extend(written.size()).begin());
        _patternIndices = 0;
    }
    return _indices.Extend(count);
}

// The corners must have been added already. If 8 white corners are followed by a tinted quad, 12
// are in use: the first 8 colours are filled with white and room for 4 is returned. From then on
// white vertices get colours too, to keep both lists in step.
std::span<Color> DrawList::ColorsFor(std::size_t count, bool tinted) {
    if (_colors.used == 0) {
        if (!tinted) {
            return {};
        }
        std::ranges::fill(_colors.Extend(_corners.used - count), kWhite);
    }
    return _colors.Extend(count);
}

}  // namespace engine
