/*
 * Turns a finished layout into textured quads. The builder takes the layout's glyphs, decorations
 * and sprites in turn, works out each piece in whole or quarter pixels, and divides by the scale
 * again so that the quads stay in the layout's units. Glyphs and decorations draw on the atlas's
 * page, sprites on their own textures. Each texture is noted once with its loss count at that
 * time, which `IsLost` later compares with the current one.
 */
#include "engine/text/text_geometry.h"

#include "engine/render/sprite.h"
#include "engine/text/faces/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {

/// Larger glyphs are put on whole pixels: nobody sees the difference, and they take less room.
constexpr float kLargestShiftedSize = 40.0f;

// Serves one build: `AddAll` for each kind of piece, then `Finish`, which moves the geometry out.
// It keeps a reference to the layout, which must outlive it.
class GeometryBuilder {
public:
    GeometryBuilder(const TextLayout& layout, float pixelsPerUnit)
        : _layout(layout), _pixelsPerUnit(pixelsPerUnit) {
        _geometry.quads.reserve(layout.Glyphs().size());
    }

    void Add(const TextGlyph& glyph) {
        constexpr int kSteps = GlyphAtlas::kStepsPerPixel;
        const float wantedSize = glyph.size * _pixelsPerUnit;
        const float size = std::min<float>(wantedSize, GlyphAtlas::kLargestPixelSize);
        // Written as a negation so that a size that is not a number is dropped too, along with
        // glyphs under one pixel.
        if (!(size >= 1.0f)) {
            return;
        }
        const Vec2 origin = glyph.origin * _pixelsPerUnit;
        const bool isShifted = size <= kLargestShiftedSize;
        // Small glyphs snap to quarters of a pixel. At x = 10.3, 41.2 rounds to 41, which gives x
        // = 10.25, so the pixel is 10 and the shift is 1.
        const float x = isShifted ? std::round(origin.x * kSteps) / kSteps : std::round(origin.x);
        const Vec2 pixel(std::floor(x), std::round(origin.y));
        const GlyphAtlas::Picture picture =
            _atlas.Find({.face = glyph.face,
                         .id = glyph.id,
                         .size = static_cast<std::uint16_t>(RoundToInt(size * kSteps)),
                         .shift = static_cast<std::uint8_t>(RoundToInt((x - pixel.x) * kSteps)),
                         .italic = glyph.italic});
        if (!picture.pixels.IsEmpty()) {
            // Is 1 up to the atlas's largest size. A glyph wanted at 768 pixels is rendered at 384
            // and its picture is drawn twice as large.
            const float enlargement = wantedSize / size;
            const Rect area{(pixel + picture.pixels.min * enlargement) / _pixelsPerUnit,
                            (pixel + picture.pixels.max * enlargement) / _pixelsPerUnit};
            // The page is asked for after `Find`, which may have started a new one.
            Add(MakeQuad(area, picture.uv), glyph.character, _atlas.Page());
        }
    }

    /// It covers whole rows of pixels, at least one.
    void Add(const TextDecoration& decoration) {
        Rect area = decoration.rect;
        const float rows = std::max(1.0f, std::round(area.Height() * _pixelsPerUnit));
        area.min.y = std::round(area.min.y * _pixelsPerUnit) / _pixelsPerUnit;
        area.max.y = area.min.y + rows / _pixelsPerUnit;
        // Must come before `Page()`, because `SolidUv` also starts a new page if the device lost
        // the old one.
        const Vec2 solid = _atlas.SolidUv();
        Add(MakeQuad(area, {solid, solid}), decoration.character, _atlas.Page());
    }

    void Add(const TextSprite& sprite) {
        Add(sprite.sprite->Stretched(sprite.rect, kWhite), sprite.character,
            sprite.sprite->GetTexture());
    }

    template <class Piece>
    void AddAll(const std::vector<Piece>& pieces, int visibleCharacters) {
        for (const Piece& piece : pieces) {
            if (piece.character < visibleCharacters) {
                Add(piece);
            }
        }
    }

    TextGeometry Finish() { return std::move(_geometry); }

private:
    template <class T>
    void Add(const Quad& vertices, int character, const std::shared_ptr<T>& texture) {
        // A build can meet several atlas pages, if one fills up midway. Earlier quads keep their
        // index to the old page, which the list keeps alive.
        auto& textures = _geometry.textures;
        auto known = std::find(textures.begin(), textures.end(), texture);
        if (known == textures.end()) {
            known = textures.insert(known, texture);
            // Keeps `losses` parallel to `textures`; a null texture counts as 0.
            _geometry.losses.push_back(texture ? texture->Losses() : 0);
        }
        TextQuad& quad = _geometry.quads.emplace_back();
        std::ranges::transform(vertices, quad.corners.begin(), &Vertex::position);
        std::ranges::transform(vertices, quad.uvs.begin(), &Vertex::uv);
        // The colour comes from the character and not from the vertices, so a sprite too takes the
        // one that the layout gave its character.
        quad.color = _layout.Characters()[character].color;
        quad.character = character;
        quad.texture = static_cast<int>(known - textures.begin());
    }

    const TextLayout& _layout;
    float _pixelsPerUnit;
    GlyphAtlas& _atlas = Service<GlyphAtlas>();
    TextGeometry _geometry;
};

}  // namespace

Quad TextQuad::Vertices() const {
    Quad vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {corners[i], uvs[i], color};
    }
    return vertices;
}

bool TextGeometry::IsLost() const {
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (textures[i] && textures[i]->Losses() != losses[i]) {
            return true;
        }
    }
    return false;
}

TextGeometry BuildTextGeometry(const TextLayout& layout, float pixelsPerUnit,
                               int visibleCharacters) {
    // Refuses zero, infinity, a value that is not a number and anything negative, since the
    // builder multiplies and divides by the scale.
    if (!std::isnormal(pixelsPerUnit) || pixelsPerUnit < 0.0f) {
        return {};
    }
    GeometryBuilder builder(layout, pixelsPerUnit);
    builder.AddAll(layout.Glyphs(), visibleCharacters);
    builder.AddAll(layout.Decorations(), visibleCharacters);
    builder.AddAll(layout.Sprites(), visibleCharacters);
    return builder.Finish();
}

}  // namespace engine
