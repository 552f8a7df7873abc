#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/object/types/enum.h"
#include "engine/text/font.h"
#include "engine/text/sprite_sheet.h"

namespace engine {

/// `Justified` stretches every line that was wrapped to the box's width.
enum class TextAlignment { Left, Center, Right, Justified };
void DescribeEnum(Enum<TextAlignment>& type);

enum class VerticalAlignment { Top, Middle, Bottom };
void DescribeEnum(Enum<VerticalAlignment>& type);

/// How a text looks where no tag says otherwise. Sizes are in the units of the text's box.
struct TextStyle {
    Asset<Font> font;            ///< None for the default.
    Asset<SpriteSheet> sprites;  ///< None for the default.
    float size = 32.0f;          ///< Of one em: the width of a Chinese character.
    Color color;                 ///< Its alpha also fades coloured stretches and sprites.
    bool bold = false;
    bool italic = false;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;
    bool richText = true;           ///< Off, tags show as they are written.
    float lineSpacing = 1.0f;       ///< Multiplies the distance between lines.
    float characterSpacing = 0.0f;  ///< Added between characters, in ems.

    /// A Chinese paragraph does not end on a line of one character while the line above can
    /// spare it one. A text that grows as it is typed turns this off, or its characters would go
    /// back and forth between its lines.
    bool avoidLoneCharacter = true;

    /// Makes a text that would overflow its box smaller, though not smaller than `minSize`.
    bool shrinkToFit = false;
    float minSize = 12.0f;

    bool operator==(const TextStyle&) const = default;
};

/// Describes all of a component's style but its colour, as keys of the component itself.
template <class T>
void DescribeTextStyle(Type<T>& type, TextStyle T::* style, void (T::*changed)()) {
    const auto describe = [&]<class V>(std::string name, V TextStyle::* member) {
        type.Property(
            std::move(name), [=](const T& self) { return self.*style.*member; },
            [=](T& self, const V& value) {
                self.*style.*member = value;
                (self.*changed)();
            });
    };
    describe("font", &TextStyle::font);
    describe("sprites", &TextStyle::sprites);
    describe("size", &TextStyle::size);
    describe("bold", &TextStyle::bold);
    describe("italic", &TextStyle::italic);
    describe("alignment", &TextStyle::alignment);
    describe("verticalAlignment", &TextStyle::verticalAlignment);
    describe("wrap", &TextStyle::wrap);
    describe("richText", &TextStyle::richText);
    describe("lineSpacing", &TextStyle::lineSpacing);
    describe("characterSpacing", &TextStyle::characterSpacing);
    describe("avoidLoneCharacter", &TextStyle::avoidLoneCharacter);
    describe("shrinkToFit", &TextStyle::shrinkToFit);
    describe("minSize", &TextStyle::minSize);
}

}  // namespace engine
