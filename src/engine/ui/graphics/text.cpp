/*
 * Builds a text in stages, each kept until something it rests on changes: the layout, then the
 * glyph quads, then the graphic's mesh. `InvalidateGlyphs` drops the layout and the quads,
 * `InvalidateQuads` the quads alone, and `InvalidateContent` also has the automatic layout done
 * again. `PrepareMesh` catches up during the refresh, while `Layout` and `EditQuads` build what
 * they need at once.
 */
#include "engine/ui/graphics/text.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

namespace {

bool IsSameScale(float a, float b) {
    constexpr float kTolerance = 1e-3f;
    // The tolerance is relative to `b`: around 2, a difference of 0.002 still passes.
    return std::abs(a - b) <= kTolerance * b;
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("visibleCharacters", &Text::VisibleCharacters, &Text::SetVisibleCharacters)
        .Property("padding", &Text::Padding, &Text::SetPadding)
        .Method("SetText", &Text::SetText);
    DescribeTextStyle(type, &Text::_style, &Text::InvalidateContent);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        InvalidateContent();
    }
}

void Text::SetStyle(TextStyle style) {
    if (style != _style) {
        _style = std::move(style);
        InvalidateContent();
    }
}

void Text::SetPadding(const Insets& padding) {
    if (padding != _padding) {
        _padding = padding;
        InvalidateContent();
    }
}

void Text::SetVisibleCharacters(int count) {
    if (std::exchange(_visibleCharacters, count) != count) {
        InvalidateQuads();
    }
}

const TextLayout& Text::Layout() const {
    const Rect box = _padding.Shrink(GetRectTransform().LocalRect());
    if (!_layout) {
        TextStyle style = _style;
        // Alpha is applied in drawing, so that a fade does not set the text again.
        style.color = GetColor().WithAlpha(1.0f);
        _layout.emplace(_text, style, box);
    }
    return *_layout;
}

std::optional<TextLink> Text::LinkAt(Vec2 screen) const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    // Without a canvas the point is taken to be in the world already.
    const Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    const TextLink* link = Layout().LinkAt(GetTransform().InverseTransformPoint(world));
    return link ? std::optional(*link) : std::nullopt;
}

std::span<TextQuad> Text::EditQuads() {
    if (_quadsStale) {
        // Stale quads are made first, or the next refresh would replace them and lose the caller's
        // changes.
        ForceRebuild();
    }
    // The caller writes after this returns, and the next refresh copies the changed quads into the
    // mesh.
    InvalidateMesh();
    return _geometry.quads;
}

void Text::ForceRebuild() {
    _builtPixelsPerUnit = PixelsPerUnit();
    _geometry = BuildTextGeometry(Layout(), _builtPixelsPerUnit, _visibleCharacters);
    _quadsStale = false;
    InvalidateMesh();
    // Comes last, so that a listener can call `EditQuads` without setting off another rebuild.
    rebuilt.Emit();
}

void Text::PrepareMesh() {
    // Must come first, as it may change the resting scale that `PixelsPerUnit` reads below.
    FollowScale();
    if (_quadsStale || !IsSameScale(PixelsPerUnit(), _builtPixelsPerUnit) || _geometry.IsLost()) {
        ForceRebuild();
    }
}

void Text::BuildMesh(Mesh& mesh) {
    for (const TextQuad& quad : _geometry.quads) {
        const auto& texture = _geometry.textures.at(quad.texture);
        // Compares with the last part only, which keeps the quads in their order: textures A, B, A
        // make three parts.
        if (mesh.empty() || mesh.back().texture != texture) {
            mesh.push_back({texture});
        }
        std::ranges::copy(quad.Vertices(), std::back_inserter(mesh.back().quads));
    }
}

void Text::OnColorChanged(Color previous) {
    // The old colour is given the new alpha first, so a pure fade compares equal and keeps the
    // layout and the quads.
    if (previous.WithAlpha(Alpha()) != GetColor()) {
        InvalidateGlyphs();
    }
    InvalidateCanvas();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    InvalidateLayout(Owner());
}

void Text::OnDisable() {
    Graphic::OnDisable();
    InvalidateLayout(Owner());
}

void Text::OnTransformChanged() {
    Graphic::OnTransformChanged();
    // A move may have changed the scale, which is measured in `PrepareMesh`. If it has not, the
    // mesh is kept.
    QueueRefresh();
}

void Text::InvalidateContent() {
    InvalidateGlyphs();
    InvalidateLayout(Owner());
}

void Text::InvalidateGlyphs() {
    _layout.reset();
    InvalidateQuads();
}

void Text::InvalidateQuads() {
    _quadsStale = true;
    QueueRefresh();
}

/// Glyphs are rendered for one scale. While the scale is animated they are stretched instead.
void Text::FollowScale() {
    const Canvas* canvas = Canvas::RootOf(Owner());
    const float unit = canvas ? Length(canvas->GetTransform().LocalToWorld().yAxis) : 1.0f;
    const float own = Length(GetTransform().LocalToWorld().yAxis);
    // Avoids dividing by zero, and a text shrunk to nothing keeps its last scales.
    if (unit == 0.0f || own == 0.0f) {
        return;
    }
    const float scale = own / unit;
    // A scale has to be seen in two refreshes running. Going from 1 to 2, the first stores 2 and
    // queues another; the second finds it unchanged and makes 2 the resting scale, for which
    // `PrepareMesh` then renders the glyphs.
    if (!IsSameScale(scale, std::exchange(_lastScale, scale))) {
        QueueRefresh();
    } else if (!IsSameScale(scale, _restingScale)) {
        _restingScale = scale;
    }
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    return _restingScale * (canvas ? canvas->PixelsPerUnit() : 1.0f);
}

}  // namespace engine
