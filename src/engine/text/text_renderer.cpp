/*
 * Draws a text component in the world from two cached stages. The layout depends on text, style
 * and box, and is made when first asked for; the geometry also depends on the scale on screen, and
 * `Draw` makes it. Setters and edited fields go through `Invalidate`, which makes both stale.
 */
#include "engine/text/text_renderer.h"

#include "engine/object/describe.h"
#include "engine/render/sprite.h"
#include "engine/text/text_geometry.h"

namespace engine {

namespace {

/// Rounds a scale up to the next of a few steps, so that a zoom seldom renders glyphs anew.
float StepAbove(float pixelsPerUnit) {
    // Steps lie about 19% apart. A scale of 100 has a logarithm of 6.64, which goes up to 6.75 and
    // gives about 107.6.
    constexpr float kStepsPerDoubling = 4.0f;
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Base<Renderer>()
        .Field("text", &TextRenderer::_text, &TextRenderer::Invalidate)
        .Field("boxSize", &TextRenderer::_boxSize, &TextRenderer::Invalidate)
        .Property("color", &TextRenderer::GetColor, &TextRenderer::SetColor)
        .Method("SetText", &TextRenderer::SetText);
    DescribeTextStyle(type, &TextRenderer::_style, &TextRenderer::Invalidate);
}

void TextRenderer::SetText(std::string text) {
    _text = std::move(text);
    Invalidate();
}

void TextRenderer::SetStyle(TextStyle style) {
    _style = std::move(style);
    Invalidate();
}

void TextRenderer::SetColor(Color color) {
    _style.color = color;
    Invalidate();
}

void TextRenderer::SetBoxSize(Vec2 size) {
    _boxSize = size;
    Invalidate();
}

const TextLayout& TextRenderer::Layout() const {
    if (!_layout) {
        _layout.emplace(_text, _style, Rect::FromCenter(Vec2(), _boxSize));
    }
    return *_layout;
}

void TextRenderer::Draw(DrawList& list) {
    const Affine& toWorld = GetTransform().LocalToWorld();
    const Rect lines = Layout().Bounds();
    // Widened by one text size on each side, as glyphs can reach beyond the bounds of their lines.
    const Rect ink{lines.min - _style.size, lines.max + _style.size};
    if (!toWorld.TransformBounds(ink).Overlaps(list.Visible())) {
        return;
    }
    // The longer axis decides, so that an unevenly stretched text has enough pixels in both
    // directions.
    const float scale = std::max(Length(toWorld.xAxis), Length(toWorld.yAxis));
    if (const float step = StepAbove(list.PixelsPerUnit() * scale);
        step != _pixelsPerUnit || _geometry.IsLost()) {
        // The layout is reused here, since a new scale or a lost page changes only the glyph
        // pictures.
        _geometry = BuildTextGeometry(Layout(), step);
        _pixelsPerUnit = step;
    }
    for (const TextQuad& quad : _geometry.quads) {
        list.AddQuads({_geometry.textures[quad.texture].get(), GetMaterial()}, quad.Vertices(),
                      toWorld);
    }
}

void TextRenderer::Invalidate() {
    _layout.reset();
    // Zero differs from the step of any positive scale, so the next visible draw builds the
    // geometry again.
    _pixelsPerUnit = 0.0f;
}

}  // namespace engine
