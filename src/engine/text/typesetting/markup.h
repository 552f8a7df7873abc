#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace engine {

/// What an inline sprite counts as among the characters.
constexpr char32_t kSpriteCharacter = U'\uFFFC';

/// How the tags around a stretch of characters make it look.
struct TextFormat {
    Color color;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    bool struck = false;
};

/// Characters that share a format. An inline sprite is a span by itself.
struct TextSpan {
    int first = 0;
    int end = 0;
    TextFormat format;
    std::shared_ptr<const Sprite> sprite;
};

/// A text taken apart into its characters and what its tags say of them.
struct MarkedText {
    std::u32string characters;
    std::vector<int> sourcePositions;
    std::vector<TextSpan> spans;
    std::vector<TextLink> links;
};

/// A tag that is unknown or malformed stays in the text. `sheet` may be null.
MarkedText ParseMarkup(std::string_view text, const TextStyle& style, const SpriteSheet* sheet);

}  // namespace engine
