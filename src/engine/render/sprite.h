#pragma once

#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

/// The widths of the edges that keep their size when a sprite is sliced.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture in a texture, with its size and pivot. Its pixels are those of the drawing that it was
/// made from: the texture may hold it finer, and without its transparent margins.
class Sprite {
public:
    static constexpr std::string_view kExtension = ".sprite";
    static constexpr float kDefaultPixelsPerUnit = 100.0f;
    static std::shared_ptr<Sprite> Load(ResourceFile& file);

    /// Shows the whole texture, or a region of it. Throws for a null texture.
    explicit Sprite(std::shared_ptr<const Texture> texture, std::optional<PixelRect> region = {},
                    Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = kDefaultPixelsPerUnit,
                    SpriteBorder border = {});

    /// The file's name without folder and extension; empty for one made at run time.
    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

    /// In pixels.
    Vec2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }

    /// In fractions of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// In units, around the pivot.
    Rect Bounds() const;

    /// The part that the texture holds, in fractions of the size, and where it holds it.
    const Rect& Content() const { return _content; }
    const Rect& Uv() const { return _uv; }
    /// A part of `Uv` where the texture is opaque however it is filtered, found when the store
    /// packed the sprite; empty if it has none worth drawing apart.
    const Rect& Opaque() const { return _opaque; }

    /// The opacity at a point given in fractions of the size; 0 outside.
    float AlphaAt(Vec2 fractions) const;

    // These lay the sprite over an area. `pixelSize` is the length of one of its pixels there.

    Quad Stretched(const Rect& area, Color color) const;
    /// Where `Stretched` puts the texture's part.
    Rect StretchedArea(const Rect& area) const {
        return {area.PointAt(_content.min), area.PointAt(_content.max)};
    }

    /// The corners keep their size, unless the area is too small for them, and the rest stretches.
    void AppendSliced(std::vector<Vertex>& quads, const Rect& area, float pixelSize,
                      Color color) const;

    /// The same, but what lies between the borders repeats from the bottom left.
    void AppendTiled(std::vector<Vertex>& quads, const Rect& area, float pixelSize,
                     Color color) const;

private:
    std::string _name;
    std::shared_ptr<const Texture> _texture;
    Vec2 _size;
    Vec2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
    Rect _content = kWholeTexture;
    Rect _uv;
    Rect _opaque;
};

}  // namespace engine
