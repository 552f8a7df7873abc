/*
 * Wraps text in rich-text tags and sizes rectangles to what a text prefers plus an offset. The tag
 * functions insert their arguments unchanged, so calls can be nested, with the outermost call
 * giving the outermost tags.
 */
#include "game/devtools/console/string_extra.h"

#include "engine/ui/graphics/text.h"

namespace game {

std::string StringExtra::SetColor(std::string_view text, std::string_view color) {
    // "hi" with "#FFFF00" gives "<color=#FFFF00>hi</color>".
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringExtra::SetSize(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string StringExtra::SetBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string StringExtra::SetItalic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

void StringExtra::PreferredHeight(engine::RectTransform& rect, const engine::Text& text,
                                  float offset) {
    rect.SetHeight(text.PreferredHeight() + offset);
}

void StringExtra::PreferredWidth(engine::RectTransform& rect, const engine::Text& text,
                                 float offset) {
    rect.SetWidth(text.PreferredWidth() + offset);
}

void StringExtra::PreferredHeight(const engine::Text& text, float offset) {
    // Fits the text's own rectangle, where the other overload takes any rectangle.
    PreferredHeight(text.GetRectTransform(), text, offset);
}

}  // namespace game
