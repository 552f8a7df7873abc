#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/text/faces/font_face.h"

namespace engine {

/// The service that keeps rendered glyphs, of all fonts and sizes, on one page. A full page is
/// never overwritten: the atlas starts a new one, and the old lasts while some text still shows it.
/// A page keeps no copy of its pixels (see `Texture::WriteOnly`); one that the device had to make
/// anew has lost its glyphs, so the atlas starts a new page then too, and a text shows again once
/// it is built again.
class GlyphAtlas {
public:
    /// Sizes and shifts count in fractions of a pixel, so that near ones share a picture.
    static constexpr int kStepsPerPixel = 4;
    static constexpr int kLargestPixelSize = 384;

    struct Key {
        const FontFace* face = nullptr;
        std::uint32_t id = 0;
        std::uint16_t size = 0;
        std::uint8_t shift = 0;
        bool italic = false;

        bool operator==(const Key&) const = default;
    };

    /// Both include a clear margin, in which the edge fades out under bilinear filtering.
    struct Picture {
        Rect pixels;  ///< From the glyph's origin. Empty for a glyph that shows nothing.
        Rect uv;
    };

    GlyphAtlas();

    /// The picture is on `Page()` as it is after this call.
    Picture Find(const Key& key);

    const std::shared_ptr<Texture>& Page() const { return _page; }

    /// A point of `Page()` that is opaque.
    Vec2 SolidUv();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of the page, filled from the left with pictures of about its height.
    struct Shelf {
        Vec2i next;
        int height = 0;
    };

    void StartPage(int side);
    /// Starts a new page of the same size if the device lost the glyphs of this one.
    void FollowLosses();
    std::optional<Vec2i> Reserve(Vec2i size);
    Picture Add(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Picture, KeyHash> _pictures;
};

}  // namespace engine
