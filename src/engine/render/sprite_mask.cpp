/*
 * Keeps the mask in the stage's list while it is enabled, and draws its sprite, if it has one,
 * over the sprite's own bounds, in white so that the tint changes nothing.
 */
#include "engine/render/sprite_mask.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::_sprite);
}

void SpriteMask::Draw(DrawList& list) const {
    if (_sprite) {
        list.AddQuads({_sprite->GetTexture().get()}, _sprite->Stretched(_sprite->Bounds(), kWhite),
                      GetTransform().LocalToWorld());
    }
}

void SpriteMask::OnEnable() {
    Service<Stage>().masks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(Service<Stage>().masks, this);
}

}  // namespace engine
