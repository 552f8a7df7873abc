#pragma once

#include <string_view>
#include <vector>

#include "engine/text/typesetting/markup.h"
#include "engine/text/typesetting/writing_rules.h"

namespace engine {

/// Makes a `TextLayout`. It measures the characters once, at their full size; shrinking to fit
/// only tries other line breaks.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style);

    void Set(const Rect& box, TextLayout& layout);

private:
    /// The room that a character takes.
    struct Measure {
        float advance = 0.0f;
        float spacing = 0.0f;  ///< Before the next character of the line.
        float ascent = 0.0f;
        float descent = 0.0f;
    };

    struct Line {
        int first = 0;
        int inkEnd = 0;  ///< Only blanks follow.
        int end = 0;
        bool wrapped = false;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
    };
    using Lines = std::vector<Line>;

    int Count() const { return static_cast<int>(_text.characters.size()); }

    void MeasureSpan(const TextSpan& span);
    void MeasureRun(const TextSpan& span, const FontFace& face, int first, int end);
    Measure EmptyMeasure(float size) const;
    Vec2 SpriteSize(const TextSpan& span) const;

    Lines BreakIntoLines(float width) const;
    int FindLineEnd(int first, float width) const;
    void KeepCompanyOnLastLine(Lines& lines, float width) const;
    bool HoldsLoneCharacter(const Line& line) const;
    Line MakeLine(int first, int end) const;
    Vec2 SizeOf(const Lines& lines) const;
    float FindScaleThatFits(Vec2 room) const;

    void PlaceLines(const Lines& lines, const Rect& box, TextLayout& layout) const;
    void PlaceLine(const Line& line, const Rect& box, float top, TextLayout& layout) const;
    bool StretchesAfter(const Line& line, int character) const;
    void PlaceGlyphs(TextLayout& layout);
    void Dress(const TextSpan& span, TextLayout& layout) const;
    static void Decorate(int index, float size, float height, TextLayout& layout);

    const TextStyle& _style;
    std::shared_ptr<const Font> _font;
    std::shared_ptr<const SpriteSheet> _sheet;
    const FontFace* _regularFace = nullptr;
    MarkedText _text;
    std::vector<Writing> _writings;
    std::vector<LineBreak> _breaks;
    std::vector<Measure> _measures;
    std::vector<ShapedGlyph> _shaped;  ///< Of the run being measured.
    std::vector<TextGlyph> _glyphs;    ///< Until placed, each origin is from its character's own.
    float _scale = 1.0f;
};

}  // namespace engine
