#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/text_style.h"

namespace engine {

class FontFace;

/// One character of a text without its tags. Spaces, line feeds and inline sprites count.
struct TextCharacter {
    char32_t code = 0;
    int sourcePosition = 0;  ///< Where it stands in the text with its tags, in characters.
    int line = 0;
    bool visible = false;  ///< Whether it draws anything; a space does not.
    Color color;
    Rect cell;  ///< From the caret before it to the caret after it, as tall as its line.
};

struct TextLine {
    int first = 0;  ///< Its characters, with the spaces and the line feed at its end.
    int count = 0;
    float baseline = 0.0f;
    Rect bounds;  ///< Without the spaces at its end.
};

/// What `<link=id>text</link>` marks.
struct TextLink {
    std::string id;
    std::string text;
    int first = 0;
    int count = 0;
};

/// A shape of a font, placed for a character.
struct TextGlyph {
    int character = 0;
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    bool italic = false;
    float size = 0.0f;
    Vec2 origin;  ///< On the baseline.
};

struct TextSprite {
    int character = 0;
    std::shared_ptr<const Sprite> sprite;
    Rect rect;
};

/// The piece of an underline or a strike-through that belongs to one character.
struct TextDecoration {
    int character = 0;
    Rect rect;
};

/// Where everything of a text goes in a box, in the box's coordinates (y up). It depends on no
/// resolution and needs no graphics; `BuildTextGeometry` makes it drawable. What does not fit
/// overflows the box. docs/content.md lists the tags.
class TextLayout {
public:
    /// Holds nothing, not even a line.
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    const std::vector<TextCharacter>& Characters() const { return _characters; }
    int CharacterCount() const { return static_cast<int>(_characters.size()); }

    /// An empty text has one line, and a line feed at the end starts another.
    const std::vector<TextLine>& Lines() const { return _lines; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

    /// Each in the order of the characters.
    const std::vector<TextGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextSprite>& Sprites() const { return _sprites; }
    const std::vector<TextDecoration>& Decorations() const { return _decorations; }
    const std::vector<TextLink>& Links() const { return _links; }

    /// The width that it needs not to wrap, and the height that it needs at the box's width, both
    /// before any shrinking. Zero for an empty text.
    Vec2 PreferredSize() const { return _preferredSize; }

    /// Around all the lines.
    Rect Bounds() const;

    /// The style's size, or less if the text was shrunk to fit.
    float FittedSize() const { return _fittedSize; }

    /// The link at a point, or null.
    const TextLink* LinkAt(Vec2 point) const;

    /// The caret before a character, or after the last for `CharacterCount()`: a rectangle
    /// without width, as tall as the line. The position is clamped.
    Rect Caret(int position) const;

    /// The caret position nearest to a point.
    int CaretPositionAt(Vec2 point) const;

private:
    friend class Typesetter;

    std::vector<TextCharacter> _characters;
    std::vector<TextLine> _lines;
    std::vector<TextGlyph> _glyphs;
    std::vector<TextSprite> _sprites;
    std::vector<TextDecoration> _decorations;
    std::vector<TextLink> _links;
    Vec2 _preferredSize;
    float _fittedSize = 0.0f;
};

}  // namespace engine
