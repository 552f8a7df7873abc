#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "game/entities/base_component.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The picture and the outline of an entity's first sprite. Everything throws if it has none.
class SpriteComponent final : public BaseComponent {
public:
    std::shared_ptr<const engine::Sprite> GetSprite() const;
    void SetSprite(engine::Asset<engine::Sprite> sprite);
    bool FlipX() const;
    void SetFlipX(bool flip);
    bool FlipY() const;
    void SetFlipY(bool flip);

    /// The sprite's own copy of its material.
    engine::Material& RuntimeMat();
    void SetOutlineFlag(bool enabled);
    void SetOutlineColor(engine::Color color);

private:
    engine::SpriteRenderer& ViewRender() const;

    mutable engine::Ref<engine::SpriteRenderer> _viewRender;
};

}  // namespace game
