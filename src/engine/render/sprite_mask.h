#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// An unseen shape: a renderer whose `Masking` is `Inside` shows only where some mask's sprite is
/// opaque, and one with `Outside` only elsewhere. Soft edges stay soft.
class SpriteMask final : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite.Get(); }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Adds its shape to a camera's mask.
    void Draw(DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Sprite> _sprite;
};

}  // namespace engine
