#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/stage.h"

namespace engine::gl {

/// What a camera shows of the renderers that stand still, drawn once into a picture of the
/// surface's size and copied onto it on the frames after, in place of its clear: on a software
/// rasteriser a level's sky, hills and houses cost several screens of pixels a frame, and the copy
/// one. It holds the renderers that may be cached (`Renderer::MayBeCached`), that have added the
/// same to the list for a while, and that overlap nothing drawn before them that is not in it, so
/// drawing them first changes no pixel. It is drawn afresh when what it holds changes, and only
/// once that has settled; a camera that moves, turns or zooms, or a surface of another size, does
/// the same.
class Backdrop {
public:
    /// How many frames a renderer, and then what the backdrop holds, must stay the same.
    static constexpr int kSettlingFrames = Graphics::kSettlingFrames;

    /// Fills `all` with everything that the camera sees, in drawing order, as `Stage::DrawSeenBy`
    /// does, and judges what may come from the backdrop. `clear` is the colour that the surface
    /// of that size is cleared to.
    void List(const Camera& camera, DrawList& all, Color clear, const Affine& viewToWorld,
              Vec2i size);

    /// Whether the last listing found a settled backdrop: then `DrawInto` replaces the clear and
    /// `ListRest` what else there is to draw.
    bool IsReady() const { return _ready; }
    /// Copies the backdrop onto the surface, drawing it first if it is new. Gives how many
    /// renderers it showed.
    int DrawInto(Device& device, const Surface& surface, const Pass& pass,
                 const std::function<void(const Texture&, const Surface&)>& copy);
    /// Fills `rest` with what the backdrop does not hold, as `all` was filled.
    void ListRest(DrawList& rest, const DrawList& all) const;

    /// Lets go of the picture, for a time when memory counts.
    void Free();

private:
    /// What is known of one renderer: what it added on the frames before.
    struct Mark {
        std::uint64_t drawn = 0;
        int sameFrames = 0;
        std::uint64_t lastSeen = 0;  ///< By the listing's count.
    };

    /// Notes what the renderer just added, from `corner` and `run` on, and gives the bounds of
    /// it, or none if it added nothing.
    std::optional<Rect> Note(const DrawList& list, const Renderer& renderer, std::size_t corner,
                             std::size_t run, std::size_t runIndices, Mark& mark) const;

    std::vector<Stage::Seen> _seen;
    std::vector<char> _held;         ///< For each of `_seen`, whether the backdrop holds it.
    std::vector<Rect> _drawnAround;  ///< What is drawn in full so far; kept for its memory.
    std::unordered_map<InstanceId, Mark> _marks;
    std::uint64_t _listings = 0;
    std::uint64_t _wanted = 0;  ///< What the backdrop should show, this listing.
    int _wantedFrames = 0;      ///< How many listings in a row wanted that.
    std::uint64_t _shown = 0;   ///< What the picture shows.
    bool _ready = false;
    Color _clear;
    Rect _visible;
    float _pixelsPerUnit = 1.0f;
    int _heldCount = 0;
    std::shared_ptr<RenderTarget> _picture;
    DrawList _own;  ///< For drawing the picture.
};

}  // namespace engine::gl
