/*
 * Stateless helpers that return marked-up copies of a text or resize a rectangle in place.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {
// Declarations are enough here, as the class takes both types by reference only.
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// Rich-text tags, and fitting a rectangle to a text.
class StringExtra {
public:
    static std::string SetColor(std::string_view text, std::string_view color);
    static std::string SetSize(std::string_view text, int size);
    static std::string SetBold(std::string_view text);
    static std::string SetItalic(std::string_view text);

    // The offset is added to the preferred height, as room around the text.
    static void PreferredHeight(engine::RectTransform& rect, const engine::Text& text,
                                float offset);
    static void PreferredWidth(engine::RectTransform& rect, const engine::Text& text, float offset);
    static void PreferredHeight(const engine::Text& text, float offset);
};

}  // namespace game
