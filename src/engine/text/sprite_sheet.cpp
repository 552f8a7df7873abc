/*
 * Binds the keys of a sprite sheet to its fields and refuses, with a message, a height of 0 or
 * less.
 */
#include "engine/text/sprite_sheet.h"

#include "engine/object/describe.h"
#include "engine/render/sprite.h"

namespace engine {

void SpriteSheet::Describe(Type<SpriteSheet>& type) {
    type.Field("sprites", &SpriteSheet::sprites)
        .Field("height", &SpriteSheet::height)
        .Check(&SpriteSheet::FindMistake);
}

std::string SpriteSheet::FindMistake() const {
    return height <= 0.0f ? "height must be above 0" : "";
}

}  // namespace engine
