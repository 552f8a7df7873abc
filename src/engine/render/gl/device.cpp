/*
 * Turns draw lists into OpenGL ES calls and keeps what the device holds for textures, render
 * targets, shaders and compute buffers. A `Slot` points weakly at its `Resident`, which the device
 * owns; it is made on first use by `Admit` and filled by `Upload`, `ProgramFor` or `BufferOf`.
 * `Draw` first sends corners, colours and indices, then `DrawRuns` selects the surface and, for a
 * run that shows, confines, applies and draws it. Colours are premultiplied by alpha throughout,
 * which the blend modes rely on. Much here leaves GL state bound for its caller, so the order of
 * calls matters.
 */
#include "engine/render/gl/device.h"

#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/object/log.h"
#include "engine/render/material.h"

namespace engine::gl {

namespace {

constexpr const char* kPlainSource = "void main() { result = texture(mainTexture, uv) * tint; }";
// For runs that are not tinted: it spares each pixel the multiplication by a tint that would
// change nothing.
constexpr const char* kUntintedSource = "void main() { result = texture(mainTexture, uv); }";

constexpr GLuint kCornerAttribute = 0;
constexpr GLuint kColorAttribute = 1;

void ExpectGoodContext() {
    constexpr int kLeastVersion = 31;
    // Epoxy gives the version as ten times the major number plus the minor, so 3.0 comes as 30 and
    // is refused, and 3.2 as 32 and passes. A desktop context is refused whatever its version,
    // since the compute shaders are compiled as `#version 310 es`.
    if (epoxy_gl_version() < kLeastVersion || epoxy_is_desktop_gl()) {
        throw std::runtime_error("the graphics driver does not offer OpenGL ES 3.1");
    }
}

/// Whether the triangle from that index on shows its texture at less than about half its size.
bool IsShrunk(const DrawList& list, const Texture& texture, std::size_t firstIndex) {
    constexpr float kMostTexelsInPixel = 4.2f;  // Clear of exactly half, which filters perfectly.
    const Vec2 size = texture.Size();
    // Compares areas, in texels per pixel: half size means two texels along each axis, so four in
    // a pixel. The texture's size and the pixels per unit are moved to one side, so that the loop
    // compares plain cross products. For a 100 by 100 texture at 50 pixels per unit the limit is
    // 4.2 * 2500 / 10000 = 1.05: the whole texture on a quad of one unit squared gives 1 and is
    // not shrunk, on a smaller one of 0.9 units squared it gives 1 > 0.85 and is.
    const float limit =
        kMostTexelsInPixel * list.PixelsPerUnit() * list.PixelsPerUnit() / (size.x * size.y);
    const std::span indices = list.Indices().subspan(firstIndex, 3);
    const DrawList::Corner& a = list.Corners()[indices[0]];
    const DrawList::Corner& b = list.Corners()[indices[1]];
    const DrawList::Corner& c = list.Corners()[indices[2]];
    // Both cross products are twice a triangle's area, so the factor cancels out, and the absolute
    // values make mirrored triangles count alike. A triangle of no area on screen that still spans
    // some of the texture counts as shrunk.
    return std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) >
           limit * std::abs(Cross(b.position - a.position, c.position - a.position));
}

/// Calls `draw` for each stretch of the run whose triangles are all shrunk or all not, so that
/// how a piece is filtered never depends on what shares its run.
template <class Draw>
void InStretchesOfShrinking(const DrawList& list, const DrawList::Run& run, bool mayShrink,
                            Draw draw) {
    const Texture* texture = run.paint.texture;
    // Without a texture or a half-size copy to read, the answer could change nothing, so the run
    // goes out whole and no triangle is measured.
    if (!texture || !mayShrink) {
        draw(run, false);
        return;
    }
    DrawList::Run stretch = run;
    stretch.indexCount = 0;
    bool shrinks = false;
    for (std::size_t index = run.firstIndex; index + 3 <= run.firstIndex + run.indexCount;
         index += 3) {
        const bool shrunk = IsShrunk(list, *texture, index);
        // A change of kind ends the stretch before this triangle. With triangles that are plain,
        // plain, shrunk, the first call gets six indices from the run's start and the last gets
        // three from six further on. The count is zero only at the first triangle, which sets the
        // kind without drawing anything.
        if (stretch.indexCount > 0 && shrunk != shrinks) {
            draw(stretch, shrinks);
            stretch.firstIndex = index;
            stretch.indexCount = 0;
        }
        shrinks = shrunk;
        stretch.indexCount += 3;
    }
    // The loop draws a stretch only when the next one begins, so the last is still to be drawn
    // here.
    if (stretch.indexCount > 0) {
        draw(stretch, shrinks);
    }
}

Vec2i HalfSize(Vec2i size) {
    // Rounds down, but never to nothing: 7 by 1 becomes 3 by 1. `Halving`, `Allocate` and `Blank`
    // must agree on this size, or rows would be sent outside the picture.
    return glm::max(size / 2, 1);
}

/// Takes the rows of a premultiplied picture, in strips in any order, and gives those of the
/// picture at half its size: each pixel the mean of a square of four, as in a half-size copy.
class Halving {
public:
    /// `send` takes the first row and the bytes of whole rows of the half-size picture.
    using Send = std::function<void(int first, std::span<const std::uint8_t> rows)>;

    Halving(Vec2i size, Send send) : _size(size), _half(HalfSize(size)), _send(std::move(send)) {}

    void Take(int first, std::span<const std::uint8_t> rows) {
        const std::size_t rowBytes = std::size_t{Image::kChannels} * _size.x;
        // Rows go through one at a time. A row whose partner has come is averaged with it at once;
        // otherwise it waits, so only unpaired rows are held rather than the whole picture.
        for (std::size_t i = 0; i < rows.size() / rowBytes; ++i) {
            const int y = first + static_cast<int>(i);
            const std::span row = rows.subspan(i * rowBytes, rowBytes);
            const int pair = y / 2;
            // With a height of 5 the half has 2 rows: rows 0 to 3 make pairs 0 and 1, and row 4
            // would make pair 2, which has no place.
            if (pair >= _half.y) {
                continue;  // The last row of an odd height.
            }
            // A picture one row high pairs its row with itself.
            const int partner = std::min(y ^ 1, _size.y - 1);
            if (partner == y) {
                Add(pair, row, row);
                continue;
            }
            const auto waiting = std::ranges::find(_waiting, partner, &Waiting::y);
            if (waiting == _waiting.end()) {
                // The bytes are copied, as the span belongs to the caller and is not kept beyond
                // this call. Either row of a pair may come first, since the mean does not depend
                // on their order.
                _waiting.push_back({y, {row.begin(), row.end()}});
                continue;
            }
            Add(pair, waiting->bytes, row);
            _waiting.erase(waiting);
        }
        // Sends what this strip completed, so nothing finished is left over when the last strip
        // has been taken and no closing call is needed.
        Flush();
    }

private:
    /// A row whose partner is in a strip still to come.
    struct Waiting {
        int y;
        std::vector<std::uint8_t> bytes;
    };

    void Add(int pair, std::span<const std::uint8_t> one, std::span<const std::uint8_t> other) {
        // `_halved` may only hold rows that follow one another, because they are sent as one block
        // from `_firstHalved`. A pair that is not the next one sends the block and starts another:
        // with pairs 4 and 5 held, pair 6 joins them and pair 0 does not.
        if (pair != _firstHalved + static_cast<int>(_halved.size() / HalvedRowBytes())) {
            Flush();
            _firstHalved = pair;
        }
        for (int x = 0; x < _half.x; ++x) {
            const std::size_t left = std::size_t{Image::kChannels} * 2 * x;
            const std::size_t right =
                std::size_t{Image::kChannels} * std::min(2 * x + 1, _size.x - 1);
            for (std::size_t channel = 0; channel < Image::kChannels; ++channel) {
                const int sum = one[left + channel] + one[right + channel] + other[left + channel] +
                                other[right + channel];
                // Adding 2 rounds to the nearest, with halves going up: a sum of 45 gives 11 and
                // 46 gives 12. Four full values give 1022 / 4 = 255, so the result always fits a
                // byte. As the colours are premultiplied, transparent pixels do not tint the mean.
                _halved.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }

    void Flush() {
        if (!_halved.empty()) {
            _send(_firstHalved, _halved);
            _halved.clear();
        }
    }

    std::size_t HalvedRowBytes() const { return std::size_t{Image::kChannels} * _half.x; }

    Vec2i _size;
    Vec2i _half;
    Send _send;
    std::vector<Waiting> _waiting;
    std::vector<std::uint8_t> _halved;  ///< Rows from `_firstHalved` on, not yet sent.
    int _firstHalved = 0;
};

/// Each attribute has a buffer of its own.
void DescribeAttribute(GLuint index, int floats, GLuint binding) {
    // This becomes part of the bound vertex array, so that must be bound first. The format names
    // only a binding point; which buffer is read there, and with what stride, is set by
    // `glBindVertexBuffer`.
    glEnableVertexAttribArray(index);
    glVertexAttribFormat(index, floats, GL_FLOAT, GL_FALSE, 0);
    glVertexAttribBinding(index, binding);
}

// All modes take a source premultiplied by its alpha. Additive and Multiply leave the surface's
// own alpha as it was, so light or shade drawn into a render target does not change how opaque it
// is.
void SetBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else if (blend == Blend::Multiply) {
        // Gives surface * (source + 1 - alpha). A premultiplied source of 0.25 with an alpha of
        // 0.5 over 0.8 gives 0.8 * 0.75 = 0.6, and a source of no alpha and no colour leaves the
        // surface unchanged.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

PixelRect PixelsOf(const Rect& clip, const Affine& worldToView, const PixelRect& viewport) {
    const Rect view = worldToView.TransformBounds(clip);
    const auto toPixel = [&](Vec2 corner) {
        // View coordinates run from -1 to 1 across the viewport. In one 200 pixels wide from 10
        // on, a clip from -0.5 to 0.5 gives pixels 50 and 150, so an origin of 60 and a size of
        // 100. Clamping keeps the area inside the viewport, and a clip wholly to one side of it
        // comes out empty, which `DrawRuns` skips. Each edge is rounded by itself, so clips that
        // share an edge neither overlap nor leave a gap.
        const Vec2 pixel = glm::clamp(corner * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2(viewport.size);
        return Vec2i(RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    return {viewport.origin + toPixel(view.min), toPixel(view.max) - toPixel(view.min)};
}

/// The area of the part of a triangle, in pixels, that lies inside a rectangle.
double ClippedArea(std::array<Vec2, 3> triangle, const Rect& area) {
    // Sutherland and Hodgman's clipping, against one edge at a time.
    constexpr std::size_t kMostCorners = 3 + 4;
    std::array<Vec2, kMostCorners> polygon{triangle[0], triangle[1], triangle[2]};
    std::size_t corners = 3;
    const auto clip = [&](int axis, float bound, bool keepsBelow) {
        std::array<Vec2, kMostCorners> kept{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < corners; ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % corners];
            const bool fromIn = keepsBelow ? from[axis] <= bound : from[axis] >= bound;
            const bool toIn = keepsBelow ? to[axis] <= bound : to[axis] >= bound;
            if (fromIn) {
                kept[count++] = from;
            }
            // The edge crosses the bound when its ends lie on different sides, which also means
            // that their coordinates differ and the division below is never by zero. The count is
            // checked in case rounding should make more crossings than a convex shape can have.
            if (fromIn != toIn && count < kMostCorners) {
                const float share = (bound - from[axis]) / (to[axis] - from[axis]);
                kept[count++] = from + (to - from) * share;
            }
        }
        polygon = kept;
        corners = count;
    };
    // For the triangle (0, 0), (4, 0), (0, 4) and a rectangle from 0 to 2 both ways, the cut at x
    // = 2 leaves (0, 0), (2, 0), (2, 2), (0, 4), and the one at y = 2 brings the last corner down
    // to (0, 2): an area of 4. If nothing is left, the later cuts and the sum loop over no corners
    // and give 0.
    clip(0, area.min.x, false);
    clip(0, area.max.x, true);
    clip(1, area.min.y, false);
    clip(1, area.max.y, true);
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < corners; ++i) {
        twiceArea += Cross(polygon[i], polygon[(i + 1) % corners]);
    }
    // The sign of the sum tells only which way round the corners go, so it is dropped: mirrored
    // pieces cover as much as others.
    return std::abs(twiceArea) * 0.5;
}

/// How many pixels a run's triangles cover inside `area`, the pixels it may write.
double CoveredPixels(const DrawList& list, const DrawList::Run& run, const Affine& worldToView,
                     const PixelRect& viewport, const PixelRect& area) {
    const Rect bounds{Vec2(area.origin), Vec2(area.origin + area.size)};
    const std::span corners = list.Corners();
    const auto toPixel = [&](std::size_t index) {
        const Vec2 view = worldToView.TransformPoint(corners[index].position);
        return Vec2(viewport.origin) + (view * 0.5f + 0.5f) * Vec2(viewport.size);
    };
    const std::span indices = list.Indices().subspan(run.firstIndex, run.indexCount);
    // Triangles that overlap count once each, so the sum measures work done and may exceed the
    // number of pixels in `area`. Corners are not rounded to pixels, which makes it an estimate of
    // what the rasteriser fills.
    double pixels = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        pixels += ClippedArea(
            {toPixel(indices[i]), toPixel(indices[i + 1]), toPixel(indices[i + 2])}, bounds);
    }
    return pixels;
}

}  // namespace

// Only marks the resident and makes no GL call; the device deletes it in its next `FreeAbandoned`.
// If the device has let go of it before, the weak pointer is empty and there is nothing to do.
Slot::~Slot() {
    if (const std::shared_ptr<Resident> resident = _resident.lock()) {
        resident->abandoned = true;
    }
}

// Runs when the device drops the resident, and needs the GL context to be current. A resident has
// only some of these names, and GL ignores the deletion of name 0.
Resident::~Resident() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(computeProgram);
}

Device::Device()
    : _plainShader("the plain shader", kPlainSource),
      _untintedShader("the untinted shader", kUntintedSource),
      _white(Image({1, 1}, kWhite)) {
    ExpectGoodContext();
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_colorBuffer);
    glGenBuffers(1, &_indexBuffer);
    glGenVertexArrays(1, &_vertexArray);
    // Bound before what follows, since the attributes, their buffers and the index buffer are all
    // recorded in it. `Send` then needs to bind only this to have them back.
    glBindVertexArray(_vertexArray);
    // The corners are copied as they lie in memory and read as one attribute of four floats, so
    // the struct must have no padding or further fields.
    static_assert(sizeof(DrawList::Corner) == 4 * sizeof(float));
    DescribeAttribute(kCornerAttribute, 4, 0);
    DescribeAttribute(kColorAttribute, 4, 1);
    glBindVertexBuffer(0, _vertexBuffer, 0, sizeof(DrawList::Corner));
    glBindVertexBuffer(1, _colorBuffer, 0, sizeof(Color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    glGenSamplers(1, &_repeatingSampler);
    // A new sampler repeats in both directions already, but its minifying filter would choose
    // among mipmap levels, so that alone is changed.
    glSamplerParameteri(_repeatingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenSamplers(1, &_shrinkingSampler);
    // Picks the nearest level and filters linearly within it, so a texture with a half-size level
    // reads from one level for each pixel rather than mixing two. Wrapping has to be set here too,
    // because a bound sampler overrides all of the texture's own settings.
    glSamplerParameteri(_shrinkingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(_shrinkingSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_shrinkingSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are sent without padding. With GL's usual alignment of four, an alpha texture 5 pixels
    // wide would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);

    // Every context of the version has them, but a driver may offer too few hands to be of use.
    constexpr GLint kLeastInvocations = 64;
    GLint invocations = 0;
    glGetIntegerv(GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS, &invocations);
    // When this is false, `Dispatch` does nothing and returns false, so callers can find another
    // way.
    _supportsCompute = invocations >= kLeastInvocations;
}

Device::~Device() {
    // GL keeps a deleted program alive while it is in use, so none may be current when the
    // residents go.
    glUseProgram(0);
    glDeleteSamplers(1, &_shrinkingSampler);
    glDeleteSamplers(1, &_repeatingSampler);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_colorBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
}

void Device::Clear(const Surface& surface, Color color) {
    Select(surface);
    // `glClear` ignores the viewport but obeys the scissor, so this is what keeps the clear inside
    // the viewport, and what drops a narrower scissor left by an earlier run.
    Confine(surface, surface.viewport);
    // Premultiplied like all that is drawn: red 1 at an alpha of 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const Surface& surface, const DrawList& list, const Pass& pass) {
    if (list.Runs().empty()) {
        return;
    }
    Send(list);
    DrawRuns(surface, list, pass, 0, list.Runs().size());
}

// Replaces what the device's shared buffers hold. `DrawRuns` reads those buffers and
// `_sentShortIndices`, so the list given to it must be the one sent last.
void Device::Send(const DrawList& list) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, list.Corners().size_bytes(), list.Corners().data(),
                 GL_STREAM_DRAW);
    // Changing what is read makes the driver look at the vertex layout again.
    if (_sendsColors != !list.Colors().empty()) {
        _sendsColors = !_sendsColors;
        if (_sendsColors) {
            glEnableVertexAttribArray(kColorAttribute);
        } else {
            glDisableVertexAttribArray(kColorAttribute);
            // With its array off, the attribute takes this constant for every corner, and white
            // leaves a multiplied colour as it is.
            glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    if (_sendsColors) {
        glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
        glBufferData(GL_ARRAY_BUFFER, list.Colors().size_bytes(), list.Colors().data(),
                     GL_STREAM_DRAW);
    }
    // Short indices halve what is copied and read, which a software rasteriser feels.
    const bool shortIndices =
        list.Corners().size() <= std::numeric_limits<std::uint16_t>::max() + 1;
    if (shortIndices && list.IndicesFollowQuads()) {
        // Quads alone use the start of one pattern, which the device keeps as long as it is long
        // enough.
        if (!_holdsQuadPattern || _shortIndices.size() < list.Indices().size()) {
            _shortIndices.assign(list.Indices().begin(), list.Indices().end());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_shortIndices).size_bytes(),
                         _shortIndices.data(), GL_STREAM_DRAW);
            _holdsQuadPattern = true;
        }
    } else if (shortIndices) {
        // A steady scene has the same indices on every frame, and the device keeps them.
        _holdsQuadPattern = false;
        // `_shortIndices` mirrors what the index buffer holds, so comparing with it tells whether
        // a copy is needed. Anything else that writes to that buffer must change the mirror too,
        // or a stale buffer would pass for a current one. This also works after a quad pattern, as
        // the mirror then holds the pattern.
        bool changed = _shortIndices.size() != list.Indices().size();
        _shortIndices.resize(list.Indices().size());
        for (std::size_t i = 0; i < _shortIndices.size(); ++i) {
            const auto index = static_cast<std::uint16_t>(list.Indices()[i]);
            changed = changed || _shortIndices[i] != index;
            _shortIndices[i] = index;
        }
        if (changed) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_shortIndices).size_bytes(),
                         _shortIndices.data(), GL_STREAM_DRAW);
        }
    } else {
        // The buffer now holds wide indices, so the mirror is emptied: the next short list differs
        // from it in size and is sent.
        _shortIndices.clear();
        _holdsQuadPattern = false;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(),
                     GL_STREAM_DRAW);
    }
    _sentShortIndices = shortIndices;
}

void Device::DrawRuns(const Surface& surface, const DrawList& list, const Pass& pass,
                      std::size_t firstRun, std::size_t endRun) {
    if (firstRun >= endRun) {
        return;
    }
    // Has to come before the textures are bound: making or refreshing the target leaves its
    // texture on the active unit, and actions that wait for the window may bind others.
    Select(surface);
    const bool shortIndices = _sentShortIndices;
    const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(VertexIndex);
    Bind(kLightUnit, pass.lightMap);
    Bind(kMaskUnit, pass.maskMap);

    for (const DrawList::Run& run : list.Runs().subspan(firstRun, endRun - firstRun)) {
        const std::optional<Rect>& clip = run.paint.clip;
        const PixelRect area =
            clip ? PixelsOf(*clip, pass.worldToView, surface.viewport) : surface.viewport;
        // Reading a texture while drawing into it is undefined in GL, so a run that shows the
        // surface's own target is left out.
        const bool showsItself = surface.target && run.paint.texture == surface.target;
        if (area.IsEmpty() || showsItself) {
            continue;
        }
        Confine(surface, area);
        const Texture* texture = run.paint.texture;
        // The half-size copy may be used if the device may make one now or already holds one.
        // Otherwise `Upload` would give the full picture, and splitting the run would cost draw
        // calls for nothing.
        const bool mayShrink =
            texture && texture->HasHalfSizeCopy() && (_makesHalfSizeCopies || HasCopy(*texture));
        InStretchesOfShrinking(
            list, run, mayShrink, [&](const DrawList::Run& stretch, bool shrinks) {
                // Comes first, as it sets the program, the textures and the blending for this
                // stretch; the pixel count below reads back whether blending is on.
                Apply(list, stretch, pass, shrinks);
                glDrawElements(GL_TRIANGLES, stretch.indexCount,
                               shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               // An offset into the bound index buffer, passed as a pointer.
                               reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
                                   stretch.firstIndex * indexSize));
                ++_frame.drawCalls;
                _frame.triangles += static_cast<int>(stretch.indexCount / 3);
                // Measuring clips every triangle on the processor, so it is done only when asked
                // for.
                if (_countsPixels) {
                    const double pixels =
                        CoveredPixels(list, stretch, pass.worldToView, surface.viewport, area);
                    _frame.pixelsDrawn += pixels;
                    _frame.pixelsBlended += glIsEnabled(GL_BLEND) ? pixels : 0.0;
                }
            });
    }
}

Image Device::Read(const RenderTarget& target) {
    Image image(target.Size());
    // Binds the target's framebuffer, from which `glReadPixels` then reads. Pixels of four bytes
    // fill whole rows under GL's usual alignment for reading, so the image's bytes need no
    // padding.
    Select(target);
    glReadPixels(0, 0, target.Size().x, target.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes().data());
    return image;
}

std::vector<std::byte> Device::Read(const ComputeBuffer& buffer) {
    std::vector<std::byte> bytes(buffer.Bytes());
    // Called for what it does rather than for the name it gives: it makes the buffer if need be,
    // sends bytes still pending and leaves it bound for the mapping below.
    BufferOf(buffer);
    // Makes what compute shaders wrote visible to the mapping. If the mapping fails, the bytes
    // stay the zeros they began as.
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    const auto size = static_cast<GLsizeiptr>(bytes.size());
    if (const void* mapped = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, size, GL_MAP_READ_BIT)) {
        std::memcpy(bytes.data(), mapped, bytes.size());
        glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    }
    return bytes;
}

bool Device::Dispatch(const ComputeKernel& kernel, Vec3i groups) {
    // False comes back for a kernel without a shader, for a shader that did not compile and for a
    // driver with too little support; nothing is dispatched then.
    const Resident* program = kernel._shader ? ProgramFor(*kernel._shader) : nullptr;
    if (!program || !_supportsCompute) {
        return false;
    }
    const GLuint name = program->computeProgram;
    glUseProgram(name);
    for (const auto& [uniform, target] : kernel._textures) {
        const auto found = program->uniforms.find(uniform);
        // A texture that the shader does not use, or that is not set, is passed over, as is a
        // buffer below. The compiler drops unused uniforms, so a missing name is no error.
        if (found == program->uniforms.end() || !target) {
            continue;
        }
        GLint unit = 0;
        // OpenGL ES does not let a program's image units be set from outside, so the unit that the
        // shader's layout names is asked for and the texture is bound there.
        glGetUniformiv(name, found->second.first, &unit);
        const Resident& resident = Upload(*target);
        glBindImageTexture(unit, resident.texture, 0, GL_FALSE, 0, GL_READ_WRITE, GL_RGBA8);
    }
    for (const auto& [block, buffer] : kernel._buffers) {
        const GLuint index =
            glGetProgramResourceIndex(name, GL_SHADER_STORAGE_BLOCK, block.c_str());
        if (index == GL_INVALID_INDEX || !buffer) {
            continue;
        }
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        // Likewise for storage blocks: the binding comes from the shader, and the buffer goes
        // where the shader looks for it.
        glGetProgramResourceiv(name, GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr,
                               &binding);
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, BufferOf(*buffer));
    }
    // Goes through the shader's uniforms rather than the kernel's values, so every one of a
    // handled type is set on each dispatch. Uniforms stay with the program, and one without a
    // value would otherwise keep what another kernel using the same shader had set. An integer
    // goes before a vector of the same name.
    for (const auto& [uniform, located] : program->uniforms) {
        const auto& [location, type] = located;
        if (const auto number = kernel._ints.find(uniform); number != kernel._ints.end()) {
            glUniform1i(location, number->second);
            continue;
        }
        const auto vector = kernel._vectors.find(uniform);
        const Vec4 value = vector == kernel._vectors.end() ? Vec4() : vector->second;
        switch (type) {
            case GL_FLOAT:
                glUniform1f(location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(location, 1, &value.x);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(location, 1, &value.x);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(location, 1, &value.x);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(location, RoundToInt(value.x));
                break;
            default:  // Images keep the units that the shader gives them.
                break;
        }
    }
    glDispatchCompute(groups.x, groups.y, groups.z);
    // Compute writes are not ordered with later reads by themselves. These bits cover later image
    // access, sampling, storage blocks, and copies or mappings of buffers.
    glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_TEXTURE_FETCH_BARRIER_BIT |
                    GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
    ++_frame.dispatches;
    return true;
}

const Resident* Device::ProgramFor(const ComputeShader& shader) {
    const std::shared_ptr<Resident> known = shader._slot._resident.lock();
    Resident& resident = known ? *known : Admit(shader._slot);
    // A failure is remembered as well, so a broken shader is compiled and logged once for its
    // resident, not on each dispatch.
    if (resident.computeProgram != 0 || resident.failed) {
        return resident.failed ? nullptr : &resident;
    }
    const GLuint stage = glCreateShader(GL_COMPUTE_SHADER);
    const std::string source =
        "#version 310 es\nprecision highp float;\nprecision highp int;\n"
        "precision highp image2D;\n#line 1\n" +
        shader.Source();
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    const GLuint program = glCreateProgram();
    glAttachShader(program, stage);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> complaints{};
        glGetShaderInfoLog(stage, complaints.size(), nullptr, complaints.data());
        // The compiler's log comes first; if it is empty, the fault lies in linking and the
        // program's log has it.
        if (complaints[0] == '\0') {
            glGetProgramInfoLog(program, complaints.size(), nullptr, complaints.data());
        }
        LogError("{}: the compute shader does not compile: {}", shader.Name(), complaints.data());
        glDeleteShader(stage);
        glDeleteProgram(program);
        resident.failed = true;
        return nullptr;
    }
    // The program keeps an attached shader alive, so this only lets it go together with the
    // program.
    glDeleteShader(stage);
    resident.computeProgram = program;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, uniform.size(), nullptr, &elements, &type, uniform.data());
        // Kept by name, with location and type, so that `Dispatch` need not ask the driver again.
        resident.uniforms.emplace(uniform.data(),
                                  std::pair(glGetUniformLocation(program, uniform.data()), type));
    }
    return &resident;
}

// Leaves the buffer bound as the shader storage buffer, which `Read` relies on. Pending bytes must
// cover the whole buffer, since `Bytes()` of them are sent.
GLuint Device::BufferOf(const ComputeBuffer& buffer) {
    const std::shared_ptr<Resident> known = buffer._slot._resident.lock();
    Resident& resident = known ? *known : Admit(buffer._slot);
    const auto size = static_cast<GLsizeiptr>(buffer.Bytes());
    if (resident.buffer == 0) {
        glGenBuffers(1, &resident.buffer);
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, resident.buffer);
        // It starts as zeros, as the memory of a new one does not.
        const std::vector<std::byte> zeros(buffer._pending.empty() ? buffer.Bytes() : 0);
        glBufferData(GL_SHADER_STORAGE_BUFFER, size,
                     buffer._pending.empty() ? zeros.data() : buffer._pending.data(),
                     GL_DYNAMIC_COPY);
        resident.bytes = buffer.Bytes();
    } else {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, resident.buffer);
        if (!buffer._pending.empty()) {
            glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, size, buffer._pending.data());
        }
    }
    // Sent once and then dropped, so that the next call does not overwrite what a shader has
    // written. Swapping with an empty vector gives the memory back, where `clear` would keep it.
    std::vector<std::byte>().swap(buffer._pending);
    return resident.buffer;
}

void Device::BeginFrame() {
    // Comes before the counts are reset and the frame number rises, so everything dropped since
    // the last frame is gone when the new one starts.
    FreeAbandoned();
#ifdef __GLIBC__
    // Zero means that no trim is due. Reaching the frame set by `FreeIdle` trims once and clears
    // it.
    if (_trimAt != 0 && _frameNumber >= _trimAt) {
        _trimAt = 0;
        malloc_trim(0);
    }
#endif
    _frame = {};
    ++_frameNumber;
}

GraphicsStats Device::Stats() const {
    GraphicsStats stats = _frame;
    for (const auto& resident : _residents) {
        // Adds one for a resident that has a texture. Programs and buffers have none and so do not
        // count.
        stats.textures += resident->texture != 0;
        (resident->buffer != 0 ? stats.bufferBytes : stats.textureBytes) += resident->bytes;
    }
    return stats;
}

/// Much goes with a level's pictures in small blocks (the level itself, what the driver kept for
/// them), and the C library keeps the pages of those resident until it is told to give them back.
template <class Gone>
void Device::Free(Gone gone) {
    // One mebibyte. Trimming walks the heap, so it is not worth it for the few small residents
    // that go on an ordinary frame.
    constexpr std::size_t kLeastFreedToTrim = 1 << 20;
    std::size_t freed = 0;
    std::erase_if(_residents, [&](const auto& resident) {
        const bool isGone = gone(*resident);
        // Counted before the resident is erased, which drops the device's hold on it and has its
        // destructor delete the GL objects.
        freed += isGone ? resident->bytes : 0;
        return isGone;
    });
#ifdef __GLIBC__
    if (freed >= kLeastFreedToTrim) {
        malloc_trim(0);
    }
#endif
}

void Device::FreeAbandoned() {
    Free([](const Resident& resident) { return resident.abandoned; });
}

void Device::FreeIdle(int frames) {
    // The next level's loading and first frames leave much freed in small blocks too.
    constexpr int kFramesToSettle = 60;
    // Called on frame 1000, this trims at the start of a frame once the count has reached 1060.
    // Another call before then puts it off further.
    _trimAt = _frameNumber + kFramesToSettle;
    Free([&](const Resident& resident) {
        // Only what can be had again may go for being idle: pictures that can be decoded anew, and
        // render targets, whose loss `Upload` counts in `_losses`. Textures with neither, programs
        // and buffers stay until they are abandoned.
        const bool comesBack = resident.reloadable || resident.framebuffer != 0;
        // With `frames` at 100, a resident last drawn on frame 50 stays through frame 150 and goes
        // on frame 151.
        return resident.abandoned || (comesBack && resident.lastDrawn + frames < _frameNumber);
    });
}

Resident& Device::Admit(Slot& slot) {
    FreeAbandoned();  // Without a window there may be no frame to do it.
    // The device's list is the lasting owner, and the slot only watches. The reference given out
    // is to the resident itself, so it stays good when the list grows.
    slot._resident = _residents.emplace_back(std::make_shared<Resident>());
    return *_residents.back();
}

bool Device::HasCopy(const Texture& texture) {
    const std::shared_ptr<Resident> known = texture._slot._resident.lock();
    // True for the half-size picture alone as well as for both sizes.
    return known && known->held != Held::Full;
}

/// Leaves the texture bound to the active unit.
Resident& Device::Upload(const Texture& texture, bool shrinks) {
    const std::shared_ptr<Resident> known = texture._slot._resident.lock();
    // Much art is never shown at less than half its size, so its half-size copy waits until then;
    // and art that is only ever shown small, such as UI drawn for large screens on a small one,
    // needs nothing else. A picture taken once shows what the device holds.
    const Held wanted = shrinks ? Held::Half : Held::Full;
    // Sizes add up: a texture held in full that is now shown shrunk becomes `Both`, and so does
    // one held at half that is now wanted in full. With copies turned off, what is already held
    // stays as it is.
    const Held held = !known ? wanted : _makesHalfSizeCopies ? known->held | wanted : known->held;
    const bool isNew = !known || known->held != held;
    Resident& resident = known ? *known : Admit(texture._slot);
    // A change of size needs new storage, which starts undefined, so everything below is sent
    // again as for a new texture.
    if (isNew) {
        Allocate(texture, resident, held);
    }
    resident.reloadable = !texture._png.empty();
    // Every use passes through here, so this is what keeps a texture from being freed by
    // `FreeIdle`.
    resident.lastDrawn = _frameNumber;
    glBindTexture(GL_TEXTURE_2D, resident.texture);
    const GLenum format = texture._format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
    if (texture._writeOnly) {
        if (isNew) {
            // The device's copy is the only one, so making it a second time means that its
            // contents were lost. The count lets the owner notice and fill it again; until then it
            // shows as transparent.
            texture._losses += texture._wasUploaded ? 1 : 0;
            texture._wasUploaded = true;
            Blank(texture, texture._size);
        }
        for (const auto& [rect, bytes] : texture._regions) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, rect.origin.x, rect.origin.y, rect.size.x,
                            rect.size.y, format, GL_UNSIGNED_BYTE, bytes.data());
        }
        // The regions are in the device's copy now, and their memory is given back rather than
        // kept for reuse.
        std::vector<Texture::Region>().swap(texture._regions);
        return resident;
    }

    // The stale rows run from `first` up to but not including `end`. A new picture needs all of
    // them, whatever was marked. The marks are cleared together, and equal ones mean that nothing
    // has changed.
    const int first = isNew ? 0 : texture._firstStaleRow;
    const int end = isNew ? texture._size.y : texture._endStaleRow;
    texture._firstStaleRow = texture._endStaleRow = 0;
    if (first == end) {
        return resident;
    }
    const auto send = [&](int from, int rows, const std::uint8_t* bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture._size.x, rows, format, GL_UNSIGNED_BYTE,
                        bytes);
    };
    if (!texture._pixels.empty()) {
        send(first, end - first,
             &texture._pixels[first * texture._size.x * texture.BytesPerPixel()]);
        return resident;
    }
    // A picture from the store goes up a strip at a time, so that it is never whole in memory
    // beside the device's copy.
    const std::size_t rowBytes = std::size_t{Image::kChannels} * texture._size.x;
    const auto sendRows = [&](int from, std::span<std::uint8_t> rows) {
        // Done in place on the strip, before it is sent, since filtering and blending both expect
        // premultiplied colours.
        Premultiply(rows);
        send(from, static_cast<int>(rows.size() / rowBytes), rows.data());
    };
    if (held == Held::Half) {
        // The storage has only the half size here, so the full rows cannot go up and are averaged
        // on the way. The half-size strips may come in another order than the decoded ones, which
        // is why each carries its first row.
        Halving halving(texture._size, [&](int from, std::span<const std::uint8_t> rows) {
            const Vec2i half = HalfSize(texture._size);
            glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, from, half.x,
                static_cast<int>(rows.size() / (std::size_t{Image::kChannels} * half.x)), format,
                GL_UNSIGNED_BYTE, rows.data());
        });
        const auto halveRows = [&](int from, std::span<std::uint8_t> rows) {
            Premultiply(rows);
            halving.Take(from, rows);
        };
        // If decoding fails part way, the blank covers the rows already sent too, so neither
        // undefined nor half a picture is shown.
        if (texture._png.empty() || !texture.Decode(halveRows)) {
            Blank(texture, HalfSize(texture._size));
        }
        return resident;
    }
    if (texture._png.empty() || !texture.Decode(sendRows)) {
        Blank(texture, texture._size);
    }
    // Only once the full picture is complete, as the half-size level is computed from it. It works
    // on the texture bound above.
    if (held == Held::Both) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return resident;
}

/// In strips, so that no transparent copy of a whole large texture is made.
void Device::Blank(const Texture& texture, Vec2i size) {
    const std::size_t rowBytes = static_cast<std::size_t>(texture.BytesPerPixel()) * size.x;
    // This must be at least one, or the loop would not advance. With 64 rows to a strip and a
    // height of 100, the strips have 64 and 36 rows, both taken from one buffer of zeros.
    const int rows = texture.StripRows(texture.BytesPerPixel());
    const std::vector<std::uint8_t> blank(rowBytes * std::min(rows, size.y));
    for (int from = 0; from < size.y; from += rows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, size.x, std::min(rows, size.y - from),
                        texture._format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        blank.data());
    }
}

/// Gives the resident a new picture, whose pixels are undefined until they are sent.
void Device::Allocate(const Texture& texture, Resident& resident, Held held) {
    const Vec2i size = held == Held::Half ? HalfSize(texture._size) : texture._size;
    const bool alphaOnly = texture._format == PixelFormat::Alpha;
    const int levels = held == Held::Both ? 2 : 1;
    resident.held = held;
    resident.bytes = static_cast<std::size_t>(size.x) * size.y * texture.BytesPerPixel();
    // The second level has half the width and half the height, so a quarter of the bytes: 256 by
    // 256 in RGBA takes 262144 and, with its copy, 327680.
    resident.bytes += levels > 1 ? resident.bytes / 4 : 0;
    // Storage made by `glTexStorage2D` cannot change its size or levels, so another size needs
    // another texture. On the first call the name is 0 and this does nothing.
    glDeleteTextures(1, &resident.texture);
    glGenTextures(1, &resident.texture);
    glBindTexture(GL_TEXTURE_2D, resident.texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    // Neither filter looks at mipmap levels, so a half-size level is read only through
    // `_shrinkingSampler`.
    const GLint filter = texture._pointFiltered ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (alphaOnly) {
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            // The one stored channel is read as all four, so a value of 0.5 comes out as (0.5,
            // 0.5, 0.5, 0.5): white at half alpha, already premultiplied, which the ordinary
            // shaders and a tint can use as it is.
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

GLuint Device::FramebufferOf(const RenderTarget& target) {
    // Comes first because the framebuffer needs a texture to attach, and on later calls it marks
    // the target as used. The framebuffer is bound here only when it is made, so callers bind it
    // themselves.
    Resident& resident = Upload(target);
    if (resident.framebuffer == 0) {
        glGenFramebuffers(1, &resident.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               resident.texture, 0);
    }
    return resident.framebuffer;
}

const Program& Device::ProgramFor(const Shader* shader, int pass, bool masked) {
    const Shader& wanted = shader ? *shader : _plainShader;
    const std::shared_ptr<Resident> known = wanted._slot._resident.lock();
    Resident& resident = known ? *known : Admit(wanted._slot);
    const Program& program =
        resident.programs.try_emplace({pass, masked}, wanted, pass, masked).first->second;
    // A shader that does not link is drawn with the plain one, masked alike. The plain shader is
    // returned whether it links or not, which ends the recursion.
    return program.IsLinked() || !shader ? program : ProgramFor(nullptr, 0, masked);
}

bool Device::Compiles(const Shader& shader, int pass) {
    // Compares addresses: a shader that failed gives back the plain program itself. The program
    // built for this question is kept for drawing.
    return &ProgramFor(&shader, pass, /*masked=*/false) != &ProgramFor(nullptr, 0, false);
}

void Device::Select(const Surface& surface) {
    if (!surface.target) {
        // Must come before the window's framebuffer is bound, as the actions may select other
        // surfaces.
        RunBeforeWindow();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface.target ? FramebufferOf(*surface.target) : 0);
    const auto& [origin, size] = surface.viewport;
    glViewport(origin.x, origin.y, size.x, size.y);
}

void Device::RunBeforeWindow() {
    // An action may draw on the window itself.
    for (const std::function<void()>& action : std::exchange(_beforeWindow, {})) {
        action();
    }
}

void Device::Flush() {
    glFlush();
}

void Device::Confine(const Surface& surface, PixelRect area) {
    // Comparing sizes is enough: areas lie within the surface, so one as large as the surface is
    // all of it, and no scissor is needed.
    if (area.size == surface.wholeSize) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
    }
}

void Device::Bind(int unit, const Texture* texture, bool repeats, bool shrinks) {
    // Comes first because `Upload` binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    // White stands in for a missing texture, since multiplying by it changes nothing, so shaders
    // need no variant for that case.
    Upload(texture ? *texture : _white, shrinks);
    // Sampler 0 means none, which leaves the texture's own filter and clamping in force. It is set
    // each time, as a sampler stays with its unit when the texture changes.
    glBindSampler(unit, repeats ? _repeatingSampler : 0);
}

void Device::Apply(const DrawList& list, const DrawList::Run& run, const Pass& pass, bool shrinks) {
    const Material* material = run.paint.material;
    const Shader* shader = material ? material->GetShader().get() : nullptr;
    if (!shader && !run.tinted) {
        // Only for runs without a shader of their own. A tinted one leaves the pointer null, for
        // which `ProgramFor` takes the plain shader.
        shader = &_untintedShader;
    }
    const Program& program = ProgramFor(shader, pass.shaderPass, run.masking != Masking::None);
    glUseProgram(program.Name());
    // A pass that replaces or a paint that is opaque wins over the material's blend mode; without
    // a material, ordinary alpha blending is used.
    SetBlend(pass.replaces || run.paint.opaque ? Blend::Replace
             : material                        ? material->GetBlend()
                                               : Blend::Alpha);
    // Only where it is needed: choosing a level for each pixel slows a software renderer down.
    const Texture* texture = run.paint.texture;
    Bind(kMainUnit, texture, /*repeats=*/false, shrinks);
    if (shrinks) {
        // Must follow `Bind`, which has just taken the sampler off this unit.
        glBindSampler(kMainUnit, _shrinkingSampler);
    }

    const Program::Given& given = program.GivenUniforms();
    const auto& [x, y, origin] = pass.worldToView;
    // Six floats in GL's column order: the x axis, the y axis and then the origin, for a matrix of
    // three columns and two rows.
    const std::array toView{x.x, x.y, y.x, y.y, origin.x, origin.y};
    // The size of one texel in texture coordinates: 1/256 and 1/128 for a texture of 256 by 128. A
    // run without a texture takes that of the white pixel bound in its place, which is 1 both
    // ways.
    const Vec2 texelSize = 1.0f / Vec2((run.paint.texture ? *run.paint.texture : _white).Size());
    const Rect& region = run.paint.region;
    glUniformMatrix3x2fv(given.toView, 1, GL_FALSE, toView.data());
    glUniform1f(given.time, static_cast<float>(Time::SinceLevelLoad()));
    glUniform1f(given.pixelsPerUnit, list.PixelsPerUnit());
    glUniform2f(given.texelSize, texelSize.x, texelSize.y);
    glUniform4f(given.region, region.min.x, region.min.y, region.max.x, region.max.y);
    glUniform1f(given.maskOutside, run.masking == Masking::Outside ? 1.0f : 0.0f);
    if (material) {
        SetUniforms(program, *material);
    }
}

void Device::SetUniforms(const Program& program, const Material& material) {
    // Led by what the linked program declares, so values that the material has and the shader does
    // not use are passed over. If the plain program stands in for a broken one, its list is the
    // one that counts.
    for (const Program::Uniform& uniform : program.MaterialUniforms()) {
        const Vec4 value = material.GetVector(uniform.name);
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1f(uniform.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                // Reads as many floats as the uniform has from the front of the vector, whose
                // components lie next to each other.
                glUniform2fv(uniform.location, 1, &value.x);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.location, 1, &value.x);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, &value.x);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(uniform.location, RoundToInt(value.x));
                break;
            case GL_SAMPLER_2D:
                glUniform1i(uniform.location, uniform.unit);
                // Uses the unit kept for this uniform in the program, so the sampler and the
                // texture agree. A texture that the material lacks becomes white in `Bind`.
                Bind(uniform.unit, material.GetTexture(uniform.name).get(), uniform.repeats);
                break;
            default:  // The shaders declare no other kind of material uniform.
                break;
        }
    }
}

}  // namespace engine::gl
