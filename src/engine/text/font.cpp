/*
 * Binds the keys of a font asset to its fields and refuses, with a message, an empty family or a
 * line height that is not positive.
 */
#include "engine/text/font.h"

#include "engine/object/describe.h"

namespace engine {

void Font::Describe(Type<Font>& type) {
    type.Field("family", &Font::family)
        .Field("lineHeight", &Font::lineHeight)
        .Check(&Font::FindMistake);
}

std::string Font::FindMistake() const {
    if (family.empty()) {
        return "a font needs a family";
    }
    // An absent line height passes, since only a given value is compared with 0.
    return lineHeight && *lineHeight <= 0.0f ? "lineHeight must be above 0" : "";
}

}  // namespace engine
