#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/vertex.h"

namespace engine {

class Material;
class Texture;

/// What geometry is drawn with. Neighbours with equal paints share a draw call.
struct Paint {
    const Texture* texture = nullptr;    ///< Null is plain white.
    const Material* material = nullptr;  ///< Null is the plain, unlit one.
    /// Nothing shows outside it. It is in the same space as the vertices, and stays upright.
    std::optional<Rect> clip;
    /// The part of the texture outside which a shader's `Sample` finds nothing.
    Rect region = kWholeTexture;
    /// Drawn without blending, since everything it shows is opaque: on a software rasteriser a
    /// pixel that is replaced costs much less than one that is blended.
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

/// Geometry that is put together once and drawn on many frames, such as a panel's. A piece joins an
/// earlier batch of its paint whenever it overlaps nothing added in between, so alternating
/// pictures and texts take few draw calls and still look as if drawn in order.
///
/// It keeps its paints' textures and materials alive, if they are held by `shared_ptr`.
class Batches {
public:
    void Clear() { _batches.clear(); }
    void AddQuads(const Paint& paint, std::span<const Vertex> quads);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                      std::span<const VertexIndex> indices);

    int Count() const { return static_cast<int>(_batches.size()); }

private:
    friend class DrawList;

    struct Batch {
        Paint paint;
        std::shared_ptr<const Texture> texture;
        std::shared_ptr<const Material> material;
        std::vector<Vertex> vertices;
        std::vector<VertexIndex> indices;
        std::vector<Rect> pieces;
        Rect bounds;

        bool Overlaps(const Rect& area) const;
    };

    /// Null when the clip leaves nothing of the piece.
    Batch* Place(const Paint& paint, std::span<const Vertex> piece);

    std::vector<Batch> _batches;
};

/// Where a renderer shows, as to the camera's sprite masks.
enum class Masking { None, Inside, Outside };

/// What one camera draws on one frame, back to front. Renderers add to it in `Draw`; their paints'
/// textures and materials must last until the camera has finished.
class DrawList {
public:
    /// Indices from `firstIndex` on that are drawn in one call. Its clip is in the world.
    struct Run {
        Paint paint;
        Masking masking = Masking::None;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool tinted = false;  ///< Some vertex is not white.
    };

    /// Empties the list, which keeps its memory.
    void Begin(const Rect& visible, float pixelsPerUnit);

    /// The part of the world that can be seen. A renderer outside it should add nothing.
    const Rect& Visible() const { return _visible; }

    /// How many of the target's pixels one world unit covers.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// For all that is added from now on.
    void SetMasking(Masking masking) { _masking = masking; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void AddQuads(const Paint& paint, std::span<const Vertex> quads, const Affine& toWorld = {});
    /// The same for one, as a sprite adds: the loops are unrolled, since a crowd adds thousands.
    void AddQuad(const Paint& paint, const Quad& quad, const Affine& toWorld = {});
    /// The same as `MakeQuad` with `AddQuad`, without building the quad: the commonest sprite.
    void AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color,
                 const Affine& toWorld = {});
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                      std::span<const VertexIndex> indices, const Affine& toWorld = {});
    void Add(const Batches& batches, const Affine& toWorld = {});

    /// The same as `AddQuads` for upright quads such as `MakeQuad` makes, of a texture that is
    /// opaque within `opaque` (in uvs). Where a quad shows a large enough part of that, and
    /// nothing makes it translucent, the part is drawn opaque and the rest around it as usual. A
    /// quad that an occluder hides is left out.
    void AddQuadsOver(const Paint& paint, std::span<const Vertex> quads, const Rect& opaque,
                      const Affine& toWorld = {});

    /// An opaque part of the world that the renderer of that rank draws: what a renderer of a lower
    /// rank (drawn earlier) shows wholly inside it cannot be seen.
    struct Occluder {
        Rect area;
        std::size_t rank = 0;
    };
    /// For this list, after `Begin`; ranks count in drawing order.
    void SetOccluders(std::span<const Occluder> occluders) {
        _occluders.assign(occluders.begin(), occluders.end());
    }
    std::span<const Occluder> Occluders() const { return _occluders; }
    /// The rank of the renderer that adds from now on.
    void SetRank(std::size_t rank) { _rank = rank; }
    /// Whether something drawn after what adds now will cover all of that part of the world.
    bool IsHidden(const Rect& area) const { return !_occluders.empty() && IsCovered(area); }
    /// Whether what adds now could be drawn opaque: it is neither faded nor masked.
    bool AllowsOpaque() const { return _spares && _alpha >= 1.0f && _masking == Masking::None; }
    /// Off, nothing is drawn opaque and nothing is hidden, whatever the renderers say. It lasts
    /// past `Begin`.
    void SpareHiddenWork(bool on) { _spares = on; }
    bool SparesHiddenWork() const { return _spares; }

    /// Where each vertex is and what it shows, in the order they were added.
    struct alignas(16) Corner {
        Vec2 position;
        Vec2 uv;
    };

    std::span<const Corner> Corners() const { return _corners.Used(); }
    /// The colours of the corners, or none when every one is white: a crowd of plain sprites then
    /// sends half the bytes to the device, and writes no colours at all.
    std::span<const Color> Colors() const { return _colors.Used(); }
    /// While only quads have been added, their indices are never written: they are the first of
    /// a pattern that lasts from frame to frame.
    std::span<const VertexIndex> Indices() const {
        return _patternIndices > 0 ? std::span(_pattern).first(_patternIndices) : _indices.Used();
    }
    /// Whether every index so far is that of the quads in the order they were added, so that a
    /// device can keep one such list and send none.
    bool IndicesFollowQuads() const { return _indices.used == 0; }
    std::span<const Run> Runs() const { return _runs; }

private:
    /// Unlike a vector, it grows into last frame's items without initialising them again.
    template <class T>
    struct Buffer {
        std::span<const T> Used() const { return {items.data(), used}; }
        std::span<T> Extend(std::size_t count) {
            used += count;
            if (used > items.size()) {
                items.resize(2 * used);
            }
            return {items.data() + used - count, count};
        }

        std::vector<T> items;
        std::size_t used = 0;
    };

    /// Adds the vertices, unless there are no indices; the caller then adds the indices.
    bool Extend(const Paint& paint, std::span<const Vertex> vertices, std::size_t indexCount,
                const Affine& toWorld);
    /// Inline, since nearly every sprite of a crowd continues the last run.
    Run& RunFor(const Paint& paint) {
        const bool continues =
            !_runs.empty() && _runs.back().paint == paint && _runs.back().masking == _masking;
        return continues ? _runs.back()
                         : _runs.emplace_back(paint, _masking, _indices.used + _patternIndices);
    }
    /// Room for the indices of quads just added, or none while the pattern holds them.
    std::span<VertexIndex> QuadIndicesFor(std::size_t count);
    /// Room for the indices of other triangles; the pattern's are written out first.
    std::span<VertexIndex> IndicesFor(std::size_t count);
    /// Room for the colours of the last `count` corners. Gives none while they and all before
    /// them are white.
    std::span<Color> ColorsFor(std::size_t count, bool tinted);

    bool IsCovered(const Rect& area) const;

    Rect _visible;
    float _pixelsPerUnit = 1.0f;
    std::vector<Occluder> _occluders;
    bool _spares = true;
    std::size_t _rank = 0;
    Masking _masking = Masking::None;
    float _alpha = 1.0f;
    Buffer<Corner> _corners;
    Buffer<Color> _colors;
    Buffer<VertexIndex> _indices;
    std::size_t _patternIndices = 0;  ///< How many of the pattern's stand for written ones.
    std::vector<VertexIndex> _pattern;
    std::vector<Run> _runs;
};

}  // namespace engine
