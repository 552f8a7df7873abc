/*
 * Registers the hotspot type under its trigger base and adds no fields.
 */
#include "game/puzzles/hotspots/texture_erasure.h"

#include "engine/object/describe.h"

namespace game {

void TextureErasure::Describe(engine::Type<TextureErasure>& type) {
    type.Base<LittleGameTrigger>();
}

}  // namespace game
