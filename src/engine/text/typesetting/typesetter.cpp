/*
 * Turns marked-up text into positioned characters, glyphs, sprites and decorations inside a box.
 * The constructor parses, classifies and measures; `Set` then breaks lines, perhaps searches for a
 * smaller scale, and places everything. Characters, writings, breaks and measures share one index,
 * which glyphs and spans also use. Measures stay at full size throughout, so `_scale` is applied
 * only when sizes are compared with the box or positions are written. `Set` moves the glyphs and
 * links out and appends to the layout, so it needs an empty layout and works once per typesetter.
 */
#include "engine/text/typesetting/typesetter.h"

#include "engine/render/sprite.h"
#include "engine/text/faces/font_library.h"

namespace engine {

namespace {

// No sum exceeds infinity, so with this width lines end only at required breaks.
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// A box made as wide as the preferred width must hold the text, however its corners were rounded.
constexpr float kTolerance = 1.0001f;

/// How much of the width a line must keep when it gives a character to the last line of its
/// paragraph.
constexpr float kWellFilled = 0.8f;

// In ems; heights are above the baseline.
constexpr float kTabWidth = 1.0f;
constexpr float kSpriteMargin = 0.08f;
// Sprites are centred on this height.
constexpr float kMiddleHeight = 0.38f;
constexpr float kStrikeHeight = 0.32f;
constexpr float kUnderlineHeight = -0.16f;
constexpr float kDecorationThickness = 0.055f;

template <class T>
std::shared_ptr<const T> OrDefault(const Asset<T>& asset) {
    // `T` must name a `kDefaultPath`, which is loaded only when the style sets no asset.
    return asset ? asset.Get() : Resources().Load<T>(T::kDefaultPath);
}

/// The share of the spare width that goes to the left of a line.
float LeftShare(TextAlignment alignment) {
    // The comparison converts to 1 for Right and 0 for the rest, so a justified line starts at the
    // left edge.
    return alignment == TextAlignment::Center ? 0.5f : alignment == TextAlignment::Right;
}

float TopShare(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Middle ? 0.5f : alignment == VerticalAlignment::Bottom;
}

}  // namespace

// The style is kept by reference and read again in `Set`, so it must outlive the typesetter.
Typesetter::Typesetter(std::string_view text, const TextStyle& style)
    : _style(style), _font(OrDefault(style.font)) {
    // An empty font stands in when even the default is null, because `_font` is dereferenced from
    // here on without a check.
    if (!_font) {
        _font = std::make_shared<Font>();
    }
    // Without a sprite tag the sheet stays null. `SpriteSize` dereferences it, but runs only for
    // spans that carry a sprite.
    if (text.find("<sprite") != std::string_view::npos) {
        _sheet = OrDefault(style.sprites);
    }
    _regularFace = Service<FontLibrary>().Face(_font->family, false);
    _text = ParseMarkup(text, style, _sheet.get());
    _writings = FindWritings(_text.characters);
    _breaks = FindLineBreaks(_text.characters, _writings);

    _measures.reserve(Count());
    _glyphs.reserve(Count());
    for (const TextSpan& span : _text.spans) {
        MeasureSpan(span);
    }
}

void Typesetter::Set(const Rect& box, TextLayout& layout) {
    Lines lines = BreakIntoLines(box.Width());
    if (Count() > 0) {
        // The preferred width is that of the text with no wrapping, while the preferred height is
        // that of the text wrapped in this box. If nothing wrapped, the same lines serve for both.
        const bool wraps = std::ranges::any_of(lines, &Line::wrapped);
        layout._preferredSize = {SizeOf(wraps ? BreakIntoLines(kEndless) : lines).x,
                                 SizeOf(lines).y};
    }
    if (_style.shrinkToFit) {
        _scale = FindScaleThatFits(box.Size());
        // Measures are at full size, so the box is enlarged instead: at scale 0.5 a box 100 wide
        // breaks lines as if it were 200 wide.
        lines = BreakIntoLines(box.Width() / _scale);
    }
    layout._fittedSize = _style.size * _scale;

    // The order matters: glyphs, sprites and decorations take their positions from the cells and
    // baselines that `PlaceLines` writes.
    PlaceLines(lines, box, layout);
    PlaceGlyphs(layout);
    for (const TextSpan& span : _text.spans) {
        Dress(span, layout);
    }
    layout._links = std::move(_text.links);
}

// Measuring

void Typesetter::MeasureSpan(const TextSpan& span) {
    const float size = span.format.size;
    // Grows the list to this span's end, so spans must come in text order. Characters that get no
    // glyph keep this measure: no advance, but a full line height.
    _measures.resize(span.end, EmptyMeasure(size));
    if (span.sprite) {
        const Vec2 spriteSize = SpriteSize(span);
        Measure& measure = _measures.back();
        measure.advance = spriteSize.x + 2.0f * kSpriteMargin * size;
        // The sprite's middle sits 0.38 em above the baseline. At size 20 a sprite 20 high reaches
        // 10 + 7.6 = 17.6 above it and 10 - 7.6 = 2.4 below, and the line grows if that exceeds
        // the font's own heights.
        measure.ascent = std::max(measure.ascent, spriteSize.y / 2.0f + kMiddleHeight * size);
        measure.descent = std::max(measure.descent, spriteSize.y / 2.0f - kMiddleHeight * size);
        return;
    }

    const FontFace* face =
        span.format.bold ? Service<FontLibrary>().Face(_font->family, true) : _regularFace;
    // Each run holds a single writing, as `Shape` takes one writing per call. With no face the
    // loop is skipped and the characters take no width.
    for (int first = span.first, end = first; face && first < span.end; first = end) {
        while (end < span.end && _writings[end] == _writings[first]) {
            ++end;
        }
        MeasureRun(span, *face, first, end);
    }
}

void Typesetter::MeasureRun(const TextSpan& span, const FontFace& face, int first, int end) {
    const float size = span.format.size;
    _shaped.clear();
    face.Shape(std::u32string_view(_text.characters).substr(first, end - first), _writings[first],
               _shaped);

    for (const ShapedGlyph& glyph : _shaped) {
        // The shaper counts characters from the start of the run. Several glyphs may name the same
        // character, and a character that no glyph names keeps zero advance.
        const int character = first + glyph.character;
        const char32_t code = _text.characters[character];
        Measure& measure = _measures[character];
        if (IsControl(code)) {
            continue;
        }
        if (!IsBlank(code)) {
            // The advance so far is added to the origin, so a character's second glyph starts
            // where its first one ended.
            _glyphs.push_back({.character = character,
                               .face = &face,
                               .id = glyph.id,
                               .italic = span.format.italic,
                               .size = size,
                               .origin = glyph.offset * size + Vec2(measure.advance, 0.0f)});
        }
        measure.advance += (code == '\t' ? kTabWidth : glyph.advance) * size;
        // Assigned rather than added, so a character made of several glyphs is still spaced once.
        measure.spacing = _style.characterSpacing * size;
    }
}

Typesetter::Measure Typesetter::EmptyMeasure(float size) const {
    const float ascent = _regularFace ? _regularFace->Ascent() : 1.0f;
    const float descent = _regularFace ? _regularFace->Descent() : 0.0f;
    // The leading is split evenly above and below. With ascent 0.9, descent 0.3 and a line height
    // of 1.5, the leading is 0.3, giving 1.05 and 0.45. A line height below the natural one makes
    // it negative and draws lines together.
    const float leading = _font->lineHeight.value_or(ascent + descent) - (ascent + descent);
    return {.ascent = (ascent + leading / 2.0f) * size,
            .descent = (descent + leading / 2.0f) * size};
}

Vec2 Typesetter::SpriteSize(const TextSpan& span) const {
    const Vec2 shape = span.sprite->Bounds().Size();
    // The sheet's height is in ems and the width follows the sprite's proportions: bounds of 64 by
    // 32 give twice the height. Bounds without height count as square, which avoids a division by
    // zero.
    return Vec2(shape.y > 0.0f ? shape.x / shape.y : 1.0f, 1.0f) * _sheet->height *
           span.format.size;
}

// Breaking

Typesetter::Lines Typesetter::BreakIntoLines(float width) const {
    Lines lines;
    // `FindLineEnd` returns more than `first` whenever characters remain, so the loop advances.
    for (int first = 0; first < Count(); first = lines.back().end) {
        lines.push_back(
            MakeLine(first, FindLineEnd(first, _style.wrap ? width * kTolerance : kEndless)));
        // True only for the last line of a paragraph that has a wrapped line above it, so
        // characters are not moved between paragraphs.
        if (_style.avoidLoneCharacter && !lines.back().wrapped && lines.size() > 1 &&
            lines.end()[-2].wrapped) {
            KeepCompanyOnLastLine(lines, width);
        }
    }
    // Empty text, or text that ends in a line feed, gets one more line without characters: "a\n"
    // makes two lines.
    if (lines.empty() || IsLineFeed(_text.characters.back())) {
        const Measure empty = EmptyMeasure(std::max(0.0f, _style.size));
        lines.push_back({.first = Count(),
                         .inkEnd = Count(),
                         .end = Count(),
                         .ascent = empty.ascent,
                         .descent = empty.descent});
    }
    return lines;
}

int Typesetter::FindLineEnd(int first, float width) const {
    int lastChance = first;
    float x = 0.0f;
    for (int i = first; i < Count(); ++i) {
        const Measure& measure = _measures[i];
        const bool takesRoom = measure.advance > 0.0f && !IsBlank(_text.characters[i]);
        // Blanks never overflow. With letters 10 wide, a blank of 5 and a width of 20, "ab cd"
        // reaches 25 after the blank, then `c` overflows and the line ends at 3, the last allowed
        // break. The first character is accepted at any width, otherwise a narrow box would yield
        // empty lines forever.
        if (takesRoom && i > first && x + measure.advance > width) {
            return lastChance > first ? lastChance : i;  // A word too long for a line is cut.
        }
        x += measure.advance + measure.spacing;
        if (_breaks[i] == LineBreak::Required) {
            return i + 1;
        }
        if (_breaks[i] == LineBreak::Allowed) {
            lastChance = i + 1;
        }
    }
    return Count();
}

/// A paragraph's last line should not hold a single character: the line above gives it its own
/// last one, with the marks that cling to it, if it stays well filled and the last line still fits.
void Typesetter::KeepCompanyOnLastLine(Lines& lines, float width) const {
    Line& above = lines.end()[-2];
    Line& last = lines.back();
    if (!HoldsLoneCharacter(last)) {
        return;
    }
    int end = above.end - 1;
    // Steps back to a place where the line above may be broken. If it ends in a character and a
    // full stop that may not be parted, both move down.
    while (end > above.first && _breaks[end - 1] != LineBreak::Allowed) {
        --end;
    }
    // There is no allowed break inside the line above, so giving anything away would cut a word or
    // empty the line.
    if (end == above.first) {
        return;
    }
    Line shorter = MakeLine(above.first, end);
    // Breaking again from the new start must reach the same end, or the longer last line would
    // itself wrap. For a width of 100 the line above must keep at least 80.
    if (shorter.width >= width * kWellFilled && FindLineEnd(end, width * kTolerance) == last.end) {
        above = shorter;
        last = MakeLine(end, last.end);
    }
}

bool Typesetter::HoldsLoneCharacter(const Line& line) const {
    const auto count = static_cast<std::size_t>(line.inkEnd - line.first);
    return IsLoneCharacter(std::u32string_view(_text.characters).substr(line.first, count),
                           std::span(_writings).subspan(line.first, count),
                           std::span(_breaks).subspan(line.first, count));
}

Typesetter::Line Typesetter::MakeLine(int first, int end) const {
    Line line{.first = first,
              .inkEnd = first,
              .end = end,
              .wrapped = end < Count() && _breaks[end - 1] != LineBreak::Required};
    float x = 0.0f;
    for (int i = first; i < end; ++i) {
        const Measure& measure = _measures[i];
        if (!IsBlank(_text.characters[i])) {
            line.inkEnd = i + 1;
            // Updated only at ink, so trailing blanks and the spacing after the last character are
            // left out. Two letters 10 wide with spacing 2 and then a blank give 12 + 10 = 22.
            line.width = x + measure.advance;
        }
        x += measure.advance + measure.spacing;
        // A line feed has a say only in an empty line: it often stands outside a line's size tag.
        if (i == first || !IsControl(_text.characters[i])) {
            line.ascent = std::max(line.ascent, measure.ascent);
            line.descent = std::max(line.descent, measure.descent);
        }
    }
    return line;
}

Vec2 Typesetter::SizeOf(const Lines& lines) const {
    Vec2 size;
    for (const Line& line : lines) {
        const float spacing = &line == &lines.back() ? 1.0f : _style.lineSpacing;
        size = {std::max(size.x, line.width), size.y + (line.ascent + line.descent) * spacing};
    }
    return size;
}

float Typesetter::FindScaleThatFits(Vec2 room) const {
    constexpr int kHalvings = 8;
    constexpr float kSmallestScale = 0.01f;
    const auto fits = [&](float scale) {
        // Each trial breaks the lines anew, as a smaller scale leaves room for more characters in
        // a line.
        const Vec2 size = SizeOf(BreakIntoLines(room.x / scale)) * scale;
        return size.x <= room.x * kTolerance && size.y <= room.y * kTolerance;
    };
    if (_style.size <= _style.minSize || fits(1.0f)) {
        return 1.0f;
    }
    // The lower bound is never tried: if nothing larger fits, it is returned and the text may
    // overflow.
    float fitting = std::max(kSmallestScale, _style.minSize / _style.size);
    float tooLarge = 1.0f;
    for (int i = 0; i < kHalvings; ++i) {
        // Keeps `tooLarge` at a scale that failed. From 0.5 and 1 the first trial is 0.75, and
        // eight halvings leave a gap of about 0.002.
        const float scale = (fitting + tooLarge) / 2.0f;
        (fits(scale) ? fitting : tooLarge) = scale;
    }
    return fitting;
}

// Placing

void Typesetter::PlaceLines(const Lines& lines, const Rect& box, TextLayout& layout) const {
    // Y grows upwards. The spare height is negative when the text overflows, so centred text then
    // sticks out equally at both ends.
    const float spareHeight = box.Height() - SizeOf(lines).y * _scale;
    float top = box.max.y - spareHeight * TopShare(_style.verticalAlignment);
    layout._characters.reserve(Count());
    for (const Line& line : lines) {
        PlaceLine(line, box, top, layout);
        top -= (line.ascent + line.descent) * _style.lineSpacing * _scale;
    }
}

void Typesetter::PlaceLine(const Line& line, const Rect& box, float top, TextLayout& layout) const {
    const float spareWidth = box.Width() - line.width * _scale;
    int gaps = 0;
    for (int i = line.first; i < line.end; ++i) {
        gaps += StretchesAfter(line, i);
    }
    const float left = box.min.x + spareWidth * LeftShare(_style.alignment);
    const float right = gaps > 0 ? box.max.x : left + line.width * _scale;
    const float baseline = top - line.ascent * _scale;
    const float bottom = baseline - line.descent * _scale;

    float x = left;
    for (int i = line.first; i < line.end; ++i) {
        const Measure& measure = _measures[i];
        const float spacing = i + 1 < line.end ? measure.spacing : 0.0f;
        // With 20 to spare and 4 gaps, each gap grows by 5. No division by zero can occur, since a
        // character that stretches was counted above.
        const float stretch = StretchesAfter(line, i) ? spareWidth / gaps : 0.0f;
        const float next = x + (measure.advance + spacing) * _scale + stretch;
        layout._characters.push_back({.code = _text.characters[i],
                                      .sourcePosition = _text.sourcePositions[i],
                                      .line = layout.LineCount(),
                                      .cell = {{x, bottom}, {next, top}}});
        x = next;
    }
    layout._lines.push_back({.first = line.first,
                             .count = line.end - line.first,
                             .baseline = baseline,
                             .bounds = {{left, bottom}, {right, top}}});
}

/// A justified line grows between words and around Chinese characters.
bool Typesetter::StretchesAfter(const Line& line, int character) const {
    // The ink end test also keeps the next index in range. A character without advance, such as a
    // mark shaped onto the one before, gets no gap in front of it.
    if (_style.alignment != TextAlignment::Justified || !line.wrapped ||
        character + 1 >= line.inkEnd || _measures[character + 1].advance == 0.0f) {
        return false;
    }
    return _text.characters[character] == ' ' || _writings[character] == Writing::Chinese ||
           _writings[character + 1] == Writing::Chinese;
}

void Typesetter::PlaceGlyphs(TextLayout& layout) {
    for (TextGlyph& glyph : _glyphs) {
        TextCharacter& character = layout._characters[glyph.character];
        character.visible = true;
        glyph.size *= _scale;
        // Turns an offset within the character at full size into a position in the box. It
        // overwrites the glyph, so it may run only once.
        glyph.origin = Vec2(character.cell.min.x, layout._lines[character.line].baseline) +
                       glyph.origin * _scale;
    }
    layout._glyphs = std::move(_glyphs);
}

/// Gives the span's characters their colour, and what they have besides glyphs.
void Typesetter::Dress(const TextSpan& span, TextLayout& layout) const {
    for (int i = span.first; i < span.end; ++i) {
        layout._characters[i].color = span.format.color;
    }
    if (span.sprite) {
        TextCharacter& character = layout._characters[span.first];
        character.visible = true;
        // Half the advance includes one margin, which centres the sprite in its cell.
        const Vec2 middle(_measures[span.first].advance / 2.0f, kMiddleHeight * span.format.size);
        const Vec2 origin(character.cell.min.x, layout._lines[character.line].baseline);
        layout._sprites.push_back(
            {.character = span.first,
             .sprite = span.sprite,
             .rect = Rect::FromCenter(origin + middle * _scale, SpriteSize(span) * _scale)});
        return;
    }
    for (int i = span.first; i < span.end; ++i) {
        if (span.format.underlined) {
            Decorate(i, span.format.size * _scale, kUnderlineHeight, layout);
        }
        if (span.format.struck) {
            Decorate(i, span.format.size * _scale, kStrikeHeight, layout);
        }
    }
}

void Typesetter::Decorate(int index, float size, float height, TextLayout& layout) {
    const TextCharacter& character = layout._characters[index];
    const TextLine& line = layout._lines[character.line];
    const float bottom = line.baseline + (height - kDecorationThickness / 2.0f) * size;
    const Rect rect{
        {character.cell.min.x, bottom},
        {std::min(character.cell.max.x, line.bounds.max.x), bottom + kDecorationThickness * size}};
    if (!rect.IsEmpty()) {
        layout._decorations.push_back({index, rect});
    }
}

}  // namespace engine
