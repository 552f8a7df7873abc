/*
 * Splits a text with tags into plain characters, spans of equal format, and links. `Parse` walks
 * the text once: at each place it either applies a whole tag or adds one character, and a tag that
 * is unknown or malformed is added as ordinary characters. Open tags live in stacks for colours
 * and sizes and in counters for the simple styles, from which `CurrentFormat` works out the format
 * when a new span begins. Each character also records its position in the text with its tags.
 */
#include "engine/text/typesetting/markup.h"

#include <charconv>

#include "engine/render/sprite.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Bounds only the sizes that tags ask for; the style's own size does not pass through here.
constexpr float kLargestSize = 10'000.0f;

// Packed as red, green, blue and alpha, from the highest byte down. Names match only in lower
// case.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000FF}, {"blue", 0x0000FFFF},    {"cyan", 0x00FFFFFF},   {"gray", 0x808080FF},
    {"green", 0x00FF00FF}, {"grey", 0x808080FF},    {"orange", 0xFF8000FF}, {"purple", 0xA020F0FF},
    {"red", 0xFF0000FF},   {"magenta", 0xFF00FFFF}, {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgba] : kNamedColors) {
        if (name == text) {
            return Color::FromRgba(rgba);
        }
    }
    return Color::Parse(text);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number, so "12px" gives none.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// Reads "40", or "+4", "-4" or "150%" of the base size.
std::optional<float> ParseSize(std::string_view text, float base) {
    const bool isPercentage = text.ends_with('%');
    const bool isDifference = text.starts_with('+') || text.starts_with('-');
    text.remove_suffix(isPercentage);
    // `from_chars` accepts a minus but no plus, so only the plus is cut off.
    text.remove_prefix(text.starts_with('+'));
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number) {
        return std::nullopt;
    }
    // With a base of 32, "+4" gives 36, "-4" gives 28, "150%" gives 48, and "+50%" gives 16 + 32 =
    // 48.
    const float size = (isPercentage ? base * *number / 100.0f : *number) + isDifference * base;
    return size > 0.0f && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// The values of the open tags of one kind.
template <class T>
class TagStack {
public:
    /// Returns whether there was a value.
    bool Open(const std::optional<T>& value) {
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }
    // Takes off one value, or none if the stack is empty, so a closing tag too many does no harm.
    void Close() { _values.resize(_values.size() - !_values.empty()); }
    T InnermostOr(const T& outside) const { return _values.empty() ? outside : _values.back(); }

private:
    std::vector<T> _values;
};

class MarkupParser {
public:
    MarkupParser(const TextStyle& style, const SpriteSheet* sheet) : _style(style), _sheet(sheet) {}

    // Can be called only on a temporary, as it moves the result out.
    MarkedText Parse(std::string_view text) && {
        _result.characters.reserve(text.size());
        _result.sourcePositions.reserve(text.size());
        for (std::size_t offset = 0; offset < text.size();) {
            if (const std::string_view tag = TagAt(text, offset); !tag.empty() && Apply(tag)) {
                offset += tag.size();
                // Tags count in source positions though they add no characters: in "<b>A</b>B", A
                // stands at 3 and B at 8.
                _sourcePosition += utf8::Length(tag);
                // Only marks the change. `Add` opens the span, so several tags in a row make one
                // span and tags at the end make none.
                _spanIsOver = true;
            } else {
                Add(utf8::Next(text, offset));
                ++_sourcePosition;
            }
        }
        // A link that was never closed runs to the end of the text.
        CloseLink();
        return std::move(_result);
    }

private:
    /// With its brackets; empty if no tag starts there.
    std::string_view TagAt(std::string_view text, std::size_t offset) const {
        if (!_style.richText || text[offset] != '<') {
            return {};
        }
        // Another "<" or a line feed before the ">" means that this is no tag, so in "1 < 2 <b>"
        // only the second bracket starts one.
        const std::size_t last = text.find_first_of("<>\n", offset + 1);
        const bool isClosed = last != std::string_view::npos && text[last] == '>';
        return isClosed ? text.substr(offset, last + 1 - offset) : "";
    }

    /// Returns whether it is a tag that we know, and well formed.
    bool Apply(std::string_view tag) {
        const std::string_view inside = tag.substr(1, tag.size() - 2);
        if (inside.starts_with('/')) {
            return Close(inside.substr(1));
        }
        if (const std::size_t equals = inside.find('='); equals != std::string_view::npos) {
            // Splits at the first equals sign, so a link's id may contain more of them.
            return Open(inside.substr(0, equals), Unquoted(inside.substr(equals + 1)));
        }
        int* depth = DepthOf(inside);
        if (depth) {
            ++*depth;
        }
        return depth != nullptr;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            return _colors.Open(ParseColor(value));
        }
        if (name == "size") {
            return _sizes.Open(ParseSize(value, _style.size));
        }
        if (name == "link") {
            // Links do not nest: a new one ends the one before it.
            CloseLink();
            _link = TextLink{.id = std::string(value), .first = Count()};
            return true;
        }
        return name == "sprite" && AddSprite(value);
    }

    bool Close(std::string_view name) {
        if (name == "color") {
            _colors.Close();
        } else if (name == "size") {
            _sizes.Close();
        } else if (name == "link") {
            // Counts as a known tag even when no link is open, and so is not shown.
            CloseLink();
        } else if (int* depth = DepthOf(name)) {
            *depth = std::max(*depth - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    // Counters rather than flags, so that after "<b><b></b>" the text is still bold. Null for a
    // name that is not one of these four.
    int* DepthOf(std::string_view name) {
        const std::pair<std::string_view, int*> depths[] = {
            {"b", &_bold}, {"i", &_italic}, {"u", &_underlined}, {"s", &_struck}};
        const auto found = std::ranges::find(depths, name, [](auto& it) { return it.first; });
        return found == std::end(depths) ? nullptr : found->second;
    }

    void CloseLink() {
        if (_link) {
            _link->count = Count() - _link->first;
            _link->text = utf8::Encode(_result.characters.substr(_link->first));
            // Clears the open link as it stores it, so a further call does nothing.
            _result.links.push_back(*std::exchange(_link, std::nullopt));
        }
    }

    bool AddSprite(std::string_view value) {
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(value);
        // Without a sheet, or for an index that is malformed, out of range or without a sprite,
        // the tag is shown as written.
        if (!_sheet || !index || *index >= _sheet->sprites.size() || !_sheet->sprites[*index]) {
            return false;
        }
        // Gives the sprite a span of its own, even right after plain text. `Parse` ends that span
        // again after the tag, so the text that follows does not join it.
        _spanIsOver = true;
        Add(kSpriteCharacter);
        TextSpan& span = _result.spans.back();
        span.sprite = _sheet->sprites[*index].Get();
        // The sprite keeps its own colours and takes over only the alpha, which already includes
        // the style's.
        span.format.color = kWhite.WithAlpha(span.format.color.a);
        return true;
    }

    void Add(char32_t character) {
        if (std::exchange(_spanIsOver, false)) {
            _result.spans.push_back({.first = Count(), .format = CurrentFormat()});
        }
        _result.characters += character;
        _result.sourcePositions.push_back(_sourcePosition);
        _result.spans.back().end = Count();
    }

    TextFormat CurrentFormat() const {
        // The style's alpha is set to 1 here because the next line multiplies by it. With a style
        // alpha of 0.5, untagged text gets 0.5, and a tag's colour with alpha 0.5 gets 0.25.
        const Color color = _colors.InnermostOr(_style.color.WithAlpha(1.0f));
        return {.color = color.WithAlpha(color.a * _style.color.a),
                .size = _sizes.InnermostOr(std::max(0.0f, _style.size)),
                .bold = _style.bold || _bold > 0,
                .italic = _style.italic || _italic > 0,
                .underlined = _underlined > 0,
                .struck = _struck > 0};
    }

    int Count() const { return static_cast<int>(_result.characters.size()); }

    const TextStyle& _style;
    // May be null.
    const SpriteSheet* _sheet;
    MarkedText _result;
    int _sourcePosition = 0;
    // Starts true so that the first character opens a span; `Add` relies on there being one.
    bool _spanIsOver = true;
    TagStack<Color> _colors;
    TagStack<float> _sizes;
    std::optional<TextLink> _link;
    int _bold = 0;
    int _italic = 0;
    int _underlined = 0;
    int _struck = 0;
};

}  // namespace

// The parser holds references to the style and the sheet, which are needed only during this call.
MarkedText ParseMarkup(std::string_view text, const TextStyle& style, const SpriteSheet* sheet) {
    return MarkupParser(style, sheet).Parse(text);
}

}  // namespace engine
