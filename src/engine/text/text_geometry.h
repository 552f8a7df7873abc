#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

class TextLayout;
class Texture;

constexpr int kAllCharacters = std::numeric_limits<int>::max();

/// A glyph, an inline sprite or a piece of a decoration, ready to draw.
struct TextQuad {
    /// Bottom left, top left, top right, bottom right, in the layout's coordinates.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    Color color;
    int character = 0;  ///< The layout's character that it belongs to.
    int texture = 0;    ///< One of the geometry's textures.

    Quad Vertices() const;
};

/// What to draw for a text. It keeps its textures, so it stays good for as long as it is held.
/// As a rule all texts share one texture, and sprites come last, so that texts batch.
struct TextGeometry {
    /// Whether the device lost glyphs of it since it was built, so that it must be built again.
    bool IsLost() const;

    std::vector<TextQuad> quads;
    std::vector<std::shared_ptr<const Texture>> textures;
    std::vector<int> losses;  ///< Of each texture, when it was built.
};

/// Makes the quads of a layout's first `visibleCharacters`, with glyphs rendered for a screen that
/// shows one unit of the layout as `pixelsPerUnit` pixels. They are sharpest when the layout's
/// point (0, 0) is drawn on a corner of a pixel.
///
/// Each new scale renders the glyphs anew, so leave an animated scale out of it.
TextGeometry BuildTextGeometry(const TextLayout& layout, float pixelsPerUnit,
                               int visibleCharacters = kAllCharacters);

}  // namespace engine
