#include "engine/text/text_renderer.h"

#include "engine/object/describe.h"
#include "engine/render/sprite.h"
#include "engine/text/text_geometry.h"

namespace engine {

namespace {

/// Rounds a scale up to the next of a few steps, so that a zoom seldom renders glyphs anew.
float StepAbove(float pixelsPerUnit) {
    constexpr float kStepsPerDoubling = 4.0f;
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

template <auto Member>
void TextRenderer::DescribeStyle(Type<TextRenderer>& type, std::string name) {
    type.Property(
        std::move(name), [](const TextRenderer& self) { return self._style.*Member; },
        [](TextRenderer& self, const auto& value) {
            self._style.*Member = value;
            self.Invalidate();
        });
}

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Base<Renderer>()
        .Field("text", &TextRenderer::_text, &TextRenderer::Invalidate)
        .Field("boxSize", &TextRenderer::_boxSize, &TextRenderer::Invalidate)
        .Method("SetText", &TextRenderer::SetText);
    DescribeStyle<&TextStyle::font>(type, "font");
    DescribeStyle<&TextStyle::sprites>(type, "sprites");
    DescribeStyle<&TextStyle::size>(type, "size");
    DescribeStyle<&TextStyle::color>(type, "color");
    DescribeStyle<&TextStyle::bold>(type, "bold");
    DescribeStyle<&TextStyle::italic>(type, "italic");
    DescribeStyle<&TextStyle::alignment>(type, "alignment");
    DescribeStyle<&TextStyle::verticalAlignment>(type, "verticalAlignment");
    DescribeStyle<&TextStyle::wrap>(type, "wrap");
    DescribeStyle<&TextStyle::richText>(type, "richText");
    DescribeStyle<&TextStyle::lineSpacing>(type, "lineSpacing");
    DescribeStyle<&TextStyle::characterSpacing>(type, "characterSpacing");
    DescribeStyle<&TextStyle::shrinkToFit>(type, "shrinkToFit");
    DescribeStyle<&TextStyle::minSize>(type, "minSize");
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
    const Rect ink{lines.min - _style.size, lines.max + _style.size};
    if (!toWorld.TransformBounds(ink).Overlaps(list.Visible())) {
        return;
    }
    const float scale = std::max(Length(toWorld.xAxis), Length(toWorld.yAxis));
    if (const float step = StepAbove(list.PixelsPerUnit() * scale); step != _pixelsPerUnit) {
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
    _pixelsPerUnit = 0.0f;
}

}  // namespace engine
