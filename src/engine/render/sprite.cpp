/*
 * Loads sprites from YAML and lays them over areas as textured quads. For slicing and tiling, an
 * Axis cuts its side of the area into bands, and AppendPatches crosses the bands of both axes into
 * at most one quad per crossing. Points pass through three spaces on the way: fractions of the
 * sprite, which Band turns into places in the area and UvAt into texture coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/assets/asset.h"
#include "engine/object/types/codecs.h"

namespace engine {

namespace {

/// More tiles than this along one axis are stretched instead.
constexpr int kMostTiles = 512;

/// Along one axis, a stretch of an area and the fractions of the sprite that it shows.
struct Band {
    float start, end;
    float from, to;

    // A band that shows 0.25 to 0.75 over the stretch 10 to 20 puts the fraction 0.5 at 15. It
    // divides by the band's share of the sprite, so AppendPatches calls it only after it has
    // skipped bands that show nothing.
    float PlaceOf(float fraction) const {
        return LerpUnclamped(start, end, (fraction - from) / (to - from));
    }
};

/// One axis of a sprite with borders, laid over an area.
struct Axis {
    float start, end;
    float pixels;
    float lowBorder, highBorder;
    float pixelSize;
    bool tiled;

    template <class Visit>
    void ForEachBand(Visit visit) const {
        const float borders = (lowBorder + highBorder) * pixelSize;
        // Shrinks both borders alike when they do not fit. Borders of 10 and 30 pixels at a pixel
        // size of 0.01 need 0.4; an area 0.2 long halves them to 0.05 and 0.15 and leaves the
        // middle no length.
        const float squeeze = borders > end - start ? (end - start) / borders : 1.0f;
        const Band middle{start + lowBorder * pixelSize * squeeze,
                          end - highBorder * pixelSize * squeeze, lowBorder / pixels,
                          1.0f - highBorder / pixels};
        visit(Band{start, middle.start, 0.0f, middle.from});
        // The length of one repeat. 100 pixels with borders of 10 and 10 at a pixel size of 0.01
        // give 0.8, so a middle 2 long holds 2.5 tiles.
        const float tile = (middle.to - middle.from) * pixels * pixelSize;
        const float tiles = (middle.end - middle.start) / tile;
        // Borders that leave no pixels between them make the tile 0 and the division above
        // infinite or NaN; the middle is then visited once, as a stretch.
        if (tiled && tile > 0.0f && tiles <= kMostTiles) {
            for (int i = 0; i < tiles; ++i) {
                // The last tile is cut in the area and in the sprite alike: of 2.5 tiles, the one
                // at i = 2 stops at the middle's end and shows half of the fractions. Earlier
                // tiles pass a share above 1 and rely on Lerp to clamp it.
                visit(Band{middle.start + tile * i,
                           std::min(middle.start + tile * (i + 1), middle.end), middle.from,
                           Lerp(middle.from, middle.to, tiles - i)});
            }
        } else {
            visit(middle);
        }
        visit(Band{middle.end, end, middle.to, 1.0f});
    }
};

/// Where the texture holds a point of the sprite.
Vec2 UvAt(const Sprite& sprite, Vec2 fractions) {
    // Uv covers the content alone, so the fraction is first taken relative to that: with content
    // from 0.2 to 0.6, the fraction 0.4 lies halfway through Uv.
    return sprite.Uv().PointAt((fractions - sprite.Content().min) / sprite.Content().Size());
}

void AppendPatches(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area,
                   float pixelSize, Color color, bool tiled) {
    if (area.IsEmpty()) {
        return;
    }
    const SpriteBorder& border = sprite.Border();
    const Vec2 size = sprite.Size();
    const Axis across{area.min.x, area.max.x, size.x, border.left, border.right, pixelSize, tiled};
    const Axis up{area.min.y, area.max.y, size.y, border.bottom, border.top, pixelSize, tiled};
    up.ForEachBand([&](const Band& y) {
        across.ForEachBand([&](const Band& x) {
            // Trimmed margins have no texels, so a band is cut to the content. Its place still
            // comes from the whole band, which keeps the picture from shifting into the margin.
            const Rect shown = Rect{{x.from, y.from}, {x.to, y.to}}.Intersection(sprite.Content());
            if (shown.IsEmpty() || x.end <= x.start || y.end <= y.start) {
                return;
            }
            const Rect place{{x.PlaceOf(shown.min.x), y.PlaceOf(shown.min.y)},
                             {x.PlaceOf(shown.max.x), y.PlaceOf(shown.max.y)}};
            const Quad quad =
                MakeQuad(place, {UvAt(sprite, shown.min), UvAt(sprite, shown.max)}, color);
            quads.insert(quads.end(), quad.begin(), quad.end());
        });
    });
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(ResourceFile& file) {
    Reader& reader = file.reader;
    const Node root = file.ParseYaml();
    if (!reader.ExpectMap(root, {"texture", "region", "size", "content", "pivot", "pixelsPerUnit",
                                 "border", "opaque"})) {
        return nullptr;
    }
    Asset<Texture> texture;
    if (!reader.ReadRequired(root, "texture", texture) || !texture) {
        reader.Error(root, "the sprite has no texture");
        return nullptr;
    }
    // Read before the sprite is filled in, because the size and Uv follow from it. A "size" in the
    // file then replaces the region's, for a texture that holds the drawing at another scale.
    Rect region{{}, texture->Size()};
    reader.ReadOptional(root, "region", region);

    auto sprite = std::make_shared<Sprite>(texture.Get());
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    sprite->_name = file.path.substr(file.path.rfind('/') + 1);
    sprite->_size = region.Size();
    sprite->_uv = {region.min / Vec2(texture->Size()), region.max / Vec2(texture->Size())};
    reader.ReadOptional(root, "size", sprite->_size);
    reader.ReadOptional(root, "content", sprite->_content);
    reader.ReadOptional(root, "pivot", sprite->_pivot);
    reader.ReadOptional(root, "pixelsPerUnit", sprite->_pixelsPerUnit);
    if (Vec4 border; reader.ReadOptional(root, "border", border)) {
        // The file lists the borders as left, bottom, right, top.
        sprite->_border = {border.x, border.y, border.z, border.w};
    }
    if (Rect opaque; reader.ReadOptional(root, "opaque", opaque)) {
        // The file gives this in the texture's pixels, like the region. The cut keeps it inside
        // Uv, which SpriteRenderer::OpaqueArea counts on when it places it.
        sprite->_opaque =
            Rect{opaque.min / Vec2(texture->Size()), opaque.max / Vec2(texture->Size())}
                .Intersection(sprite->_uv);
    }
    // Later code divides by the pixels per unit and by the content's size.
    if (std::min({sprite->_size.x, sprite->_size.y, sprite->_pixelsPerUnit}) <= 0.0f ||
        sprite->_content.IsEmpty()) {
        reader.Error(root, "the sprite's size, content and pixels per unit must be positive");
    }
    return sprite;
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, std::optional<PixelRect> region, Vec2 pivot,
               float pixelsPerUnit, SpriteBorder border)
    : _texture(std::move(texture)), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    // Tests the member, since the parameter has been moved from by now.
    if (!_texture || (region && region->IsEmpty()) || pixelsPerUnit <= 0.0f) {
        throw std::invalid_argument("a sprite needs a texture and a size");
    }
    const PixelRect shown = region.value_or(PixelRect{{}, _texture->Size()});
    const Vec2 whole = _texture->Size();
    _size = shown.size;
    _uv = {Vec2(shown.origin) / whole, Vec2(shown.End()) / whole};
}

Rect Sprite::Bounds() const {
    const Vec2 size = _size / _pixelsPerUnit;
    // 200 by 100 pixels at 100 per unit, with the pivot in the middle, span (-1, -0.5) to (1,
    // 0.5).
    return Rect::FromSize(-_pivot * size, size);
}

float Sprite::AlphaAt(Vec2 fractions) const {
    // Outside the content UvAt would point beyond the sprite's own part of the texture.
    return _content.Contains(fractions) ? _texture->AlphaAt(UvAt(*this, fractions)) : 0.0f;
}

Quad Sprite::Stretched(const Rect& area, Color color) const {
    return MakeQuad(StretchedArea(area), _uv, color);
}

void Sprite::AppendSliced(std::vector<Vertex>& quads, const Rect& area, float pixelSize,
                          Color color) const {
    AppendPatches(quads, *this, area, pixelSize, color, /*tiled=*/false);
}

void Sprite::AppendTiled(std::vector<Vertex>& quads, const Rect& area, float pixelSize,
                         Color color) const {
    AppendPatches(quads, *this, area, pixelSize, color, /*tiled=*/true);
}

}  // namespace engine
