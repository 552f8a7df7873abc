#pragma once

#include "engine/object/signal.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/auto_layout.h"

namespace engine {

/// A rich text set in its object's rectangle. Whatever is asked of it is up to date at once, on
/// an inactive object too.
class Text : public Graphic, public Measurable {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// Its colour is not used: a text has the graphic's.
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);

    void SetFont(Asset<Font> font) { Restyle(&TextStyle::font, std::move(font)); }
    void SetFontSize(float size) { Restyle(&TextStyle::size, size); }
    void SetWrap(bool wrap) { Restyle(&TextStyle::wrap, wrap); }
    void SetAlignment(TextAlignment value) { Restyle(&TextStyle::alignment, value); }
    void SetVerticalAlignment(VerticalAlignment value) {
        Restyle(&TextStyle::verticalAlignment, value);
    }

    /// Only so many characters are drawn. The layout is that of the whole text.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count);

    /// In the object's space.
    const TextLayout& Layout() const;
    int CharacterCount() const { return Layout().CharacterCount(); }
    int LineCount() const { return Layout().LineCount(); }

    /// Room kept clear inside its rectangle, which the lines are set within. What it wants, the
    /// padding included, is what it takes.
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    /// The width that it needs not to wrap, and the height that it needs at its present width,
    /// each with its padding.
    float PreferredWidth() const { return PreferredLength(kHorizontal); }
    float PreferredHeight() const { return PreferredLength(kVertical); }
    float PreferredLength(Axis axis) const override {
        return Layout().PreferredSize()[axis] + _padding.Total()[axis];
    }

    /// The link at a point of the screen, if any.
    std::optional<TextLink> LinkAt(Vec2 screen) const;

    /// The quads of the visible characters. What is written to them is drawn until they are next
    /// made, which `rebuilt` tells of. Ask anew for each round of changes.
    std::span<TextQuad> EditQuads();

    /// Makes the quads now, whether or not anything has changed.
    void ForceRebuild();

    Signal<> rebuilt;

private:
    template <class V>
    void Restyle(V TextStyle::* member, V value) {
        TextStyle style = _style;
        style.*member = std::move(value);
        SetStyle(std::move(style));
    }

    void PrepareMesh() override;
    void BuildMesh(Mesh& mesh) override;
    void OnColorChanged(Color previous) override;
    Color DrawTint() const override { return Tint() * kWhite.WithAlpha(Alpha()); }
    bool SnapsToPixels() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { InvalidateGlyphs(); }
    void OnTransformChanged() override;

    /// The text or its style has changed, and with them perhaps the room that it wants.
    void InvalidateContent();
    void InvalidateGlyphs();
    void InvalidateQuads();
    void FollowScale();
    float PixelsPerUnit() const;

    std::string _text;
    TextStyle _style;
    Insets _padding;
    int _visibleCharacters = kAllCharacters;

    mutable std::optional<TextLayout> _layout;
    TextGeometry _geometry;
    bool _quadsStale = true;
    float _builtPixelsPerUnit = 0.0f;
    float _restingScale = 1.0f;  ///< Against its canvas, when that last stood still.
    float _lastScale = 1.0f;
};

}  // namespace engine
