/*
 * Paints renderers that have stopped changing into a picture, so that later frames can copy it
 * instead of drawing them again. `List` has to run first on a frame: it lists everything, compares
 * what each renderer added with the frame before, and decides which ones are held. `DrawInto` then
 * renews the picture if it is out of date and copies it to the surface, and `ListRest` lists the
 * others to go on top. Both rely on the seen and held lists that the last `List` left.
 */
#include "engine/render/gl/backdrop.h"

#include <string_view>

#include "engine/render/camera.h"

namespace engine::gl {

namespace {

// Hashes the bytes as they lie in memory: a pointer counts by its address, not by what it points
// to. Types with padding do not belong here, which is why `Paint` is hashed field by field.
template <class T>
std::uint64_t HashOf(std::span<const T> items) {
    const std::string_view bytes(reinterpret_cast<const char*>(items.data()), items.size_bytes());
    return std::hash<std::string_view>{}(bytes);
}

// The order matters, so the same pieces drawn in another order give another hash.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
    return seed ^ (value + kGolden + (seed << 6) + (seed >> 2));
}

template <class... T>
std::uint64_t MixOf(std::uint64_t seed, const T&... values) {
    ((seed = Mix(seed, HashOf(std::span(&values, 1)))), ...);
    return seed;
}

std::uint64_t HashOf(const Paint& paint) {
    // An inside-out rectangle fills in for a missing clip; mixing in `has_value` below still tells
    // it from a real clip with those corners.
    const Rect clip = paint.clip.value_or(Rect{Vec2(1.0f), Vec2(-1.0f)});
    return MixOf(0, paint.texture, paint.material, clip, paint.region, paint.opaque,
                 paint.clip.has_value());
}

std::optional<Rect> BoundsOf(std::span<const DrawList::Corner> corners) {
    if (corners.empty()) {
        return std::nullopt;
    }
    Rect bounds{corners.front().position, corners.front().position};
    for (const DrawList::Corner& corner : corners) {
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    return bounds;
}

}  // namespace

void Backdrop::List(const Camera& camera, DrawList& all, Color clear, const Affine& viewToWorld,
                    Vec2i size) {
    // Beyond that many pieces drawn in full, what follows is a crowd, not worth the tests.
    constexpr std::size_t kMostDrawnAround = 64;
    constexpr std::uint64_t kForgetAfter = 256;
    ++_listings;
    // At listing 512, a mark last seen at 255 goes and one last seen at 256 stays. Without this,
    // marks of renderers that are gone would pile up.
    if (_listings % kForgetAfter == 0) {
        std::erase_if(
            _marks, [&](const auto& it) { return it.second.lastSeen + kForgetAfter < _listings; });
    }
    Service<Stage>().ListSeenBy(camera, all, _seen);
    _held.assign(_seen.size(), 0);
    _drawnAround.clear();
    _heldCount = 0;
    _clear = clear;
    _visible = all.Visible();
    _pixelsPerUnit = all.PixelsPerUnit();
    // A change of clear colour, view or size alters everything in the picture, so they go into the
    // hash first.
    std::uint64_t wanted = MixOf(0, clear, viewToWorld, size);
    // A piece closer than a pixel to another might share one of its pixels.
    const float pixel = 1.0f / all.PixelsPerUnit();
    bool judging = all.SparesHiddenWork();
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        const std::size_t corner = all.Corners().size();
        const std::size_t run = all.Runs().size();
        // A renderer may extend the last run instead of adding one; only that run's earlier length
        // shows it.
        const std::size_t runIndices = run > 0 ? all.Runs().back().indexCount : 0;
        Stage::Draw(_seen[i], all);
        // The rest is still listed, but stays unheld, and its marks do not advance.
        if (!judging) {
            continue;
        }
        const Renderer& renderer = *_seen[i].renderer;
        std::optional<Rect> bounds;
        bool still = false;
        std::uint64_t drawn = 0;
        if (renderer.MayBeCached()) {
            Mark& mark = _marks[renderer.GetInstanceId()];
            bounds = Note(all, renderer, corner, run, runIndices, mark);
            still = mark.sameFrames >= kSettlingFrames;
            drawn = mark.drawn;
        } else {
            // It cannot be held, but its bounds still matter to the pieces that come after it.
            bounds = BoundsOf(all.Corners().subspan(corner));
        }
        if (!bounds) {
            continue;  // It shows nothing, so it is in nobody's way.
        }
        const Rect reach{bounds->min - pixel, bounds->max + pixel};
        // The picture lies beneath everything drawn live, so a piece that overlaps an earlier live
        // one cannot be held without changing their order.
        if (still && std::ranges::none_of(_drawnAround,
                                          [&](const Rect& it) { return it.Overlaps(reach); })) {
            // Only what it holds says what it shows: a still piece that is drawn live for a while
            // must change what is wanted, both when it leaves and when it comes back.
            wanted = Mix(wanted, MixOf(drawn, renderer.GetInstanceId()));
            _held[i] = 1;
            ++_heldCount;
            continue;
        }
        _drawnAround.push_back(reach);
        judging = _drawnAround.size() < kMostDrawnAround;
    }
    _wantedFrames = wanted == _wanted ? _wantedFrames + 1 : 1;
    _wanted = wanted;
    // A picture that already shows what is wanted can be used at once; a new one is worth painting
    // only after the same wish has lasted `kSettlingFrames` frames.
    _ready = _heldCount > 0 && ((_picture && _shown == wanted) || _wantedFrames >= kSettlingFrames);
}

std::optional<Rect> Backdrop::Note(const DrawList& list, const Renderer& renderer,
                                   std::size_t corner, std::size_t run, std::size_t runIndices,
                                   Mark& mark) const {
    mark.lastSeen = _listings;
    const std::span<const DrawList::Corner> corners = list.Corners().subspan(corner);
    std::uint64_t drawn = MixOf(HashOf(corners), renderer.GetInstanceId());
    const std::span<const Color> colors = list.Colors();
    // There may be no colours at all, which means that every corner is white.
    if (colors.size() > corner) {
        drawn = Mix(drawn, HashOf(colors.subspan(corner)));
    }
    const std::span<const DrawList::Run> runs = list.Runs();
    if (run > 0 && runs[run - 1].indexCount > runIndices) {
        drawn = Mix(drawn, HashOf(runs[run - 1].paint));  // It went on with the last run.
    }
    for (const DrawList::Run& added : runs.subspan(run)) {
        drawn = Mix(drawn, HashOf(added.paint));
    }
    constexpr int kLongEnough = 1 << 20;
    // A change sets the count to 0, so it tells how many frames in a row repeated the one before.
    // The cap keeps it from overflowing.
    mark.sameFrames = drawn == mark.drawn ? std::min(mark.sameFrames + 1, kLongEnough) : 0;
    mark.drawn = drawn;
    return BoundsOf(corners);
}

int Backdrop::DrawInto(Device& device, const Surface& surface, const Pass& pass,
                       const std::function<void(const Texture&, const Surface&)>& copy) {
    const Vec2i size = surface.viewport.size;
    if (!_picture || _picture->Size() != size) {
        _picture = std::make_shared<RenderTarget>(size);
        // Makes the new, still unpainted picture count as out of date.
        _shown = 0;
    }
    if (_shown != _wanted) {
        // No occluders are set on this list, so held pieces are painted in full even where
        // something live covers them now and may move away later.
        _own.Begin(_visible, _pixelsPerUnit);
        for (std::size_t i = 0; i < _seen.size(); ++i) {
            if (_held[i]) {
                Stage::Draw(_seen[i], _own);
            }
        }
        device.Clear(*_picture, _clear);
        device.Draw(*_picture, _own, {.worldToView = pass.worldToView});
        _shown = _wanted;
    }
    copy(*_picture, surface);
    return _heldCount;
}

void Backdrop::ListRest(DrawList& rest, const DrawList& all) const {
    rest.Begin(all.Visible(), all.PixelsPerUnit());
    // Has to follow `Begin`, which clears the occluders.
    rest.SetOccluders(all.Occluders());
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        if (!_held[i]) {
            Stage::Draw(_seen[i], rest);
        }
    }
}

// `_wantedFrames` is left alone, so a view that has settled is ready again at the next `List`, and
// `DrawInto` makes a new picture.
void Backdrop::Free() {
    _picture.reset();
    _shown = 0;
}

}  // namespace engine::gl
