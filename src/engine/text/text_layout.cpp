/*
 * Starts the typesetter that fills a layout, and answers questions about the result: its bounds,
 * the link under a point, and where carets go. The queries only read the lines, characters and
 * links, and those on carets first deal with a layout that has no lines.
 */
#include "engine/text/text_layout.h"

#include "engine/text/typesetting/typesetter.h"

namespace engine {

namespace {

Rect CaretAt(float x, const Rect& line) {
    return {{x, line.min.y}, {x, line.max.y}};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    Typesetter(text, style).Set(box, *this);
}

Rect TextLayout::Bounds() const {
    Rect bounds = _lines.empty() ? Rect() : _lines.front().bounds;
    for (const TextLine& line : _lines) {
        bounds = bounds.Union(line.bounds);
    }
    return bounds;
}

const TextLink* TextLayout::LinkAt(Vec2 point) const {
    const auto isHit = [&](const TextCharacter& it) { return it.cell.Contains(point); };
    for (const TextLink& link : _links) {
        // Tests the cells of the link's characters one by one, so a link that wraps is hit on each
        // of its lines but not between them.
        if (std::ranges::any_of(std::span(_characters).subspan(link.first, link.count), isHit)) {
            return &link;
        }
    }
    return nullptr;
}

Rect TextLayout::Caret(int position) const {
    if (_lines.empty()) {
        return {};
    }
    if (position = std::max(position, 0); position < CharacterCount()) {
        const Rect& cell = _characters[position].cell;
        return CaretAt(cell.min.x, cell);
    }
    const TextLine& last = _lines.back();
    // The last line has no characters after a final line feed or in an empty text; the caret then
    // stands at the line's left edge.
    return CaretAt(last.count > 0 ? _characters.back().cell.max.x : last.bounds.min.x, last.bounds);
}

int TextLayout::CaretPositionAt(Vec2 point) const {
    if (_lines.empty()) {
        return 0;
    }
    const auto lastLine = _lines.end() - 1;
    // Lines run downwards while y points up, so the first whose bottom is not above the point is
    // taken. The search leaves out the last line, which thus also catches points below the text.
    const auto line = std::find_if(_lines.begin(), lastLine,
                                   [&](const TextLine& it) { return point.y >= it.bounds.min.y; });
    // The position after a line's last character is shown at the start of the next line.
    const int lastPosition = line->first + line->count - (line != lastLine);
    int position = line->first;
    // Steps past each character whose middle lies left of the point, so a point on the right half
    // of a cell gives the caret after it.
    while (position < lastPosition && point.x > _characters[position].cell.Center().x) {
        ++position;
    }
    return position;
}

}  // namespace engine
