/*
 * Passes an entity's sprite, flips and outline on to one renderer among its children. Everything
 * goes through ViewRender, and the outline also through RuntimeMat, so that it changes this
 * sprite's material alone.
 */
#include "game/entities/components/sprite_component.h"

#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

std::shared_ptr<const engine::Sprite> SpriteComponent::GetSprite() const {
    return ViewRender().GetSprite();
}

void SpriteComponent::SetSprite(engine::Asset<engine::Sprite> sprite) {
    ViewRender().SetSprite(std::move(sprite));
}

bool SpriteComponent::FlipX() const {
    return ViewRender().FlipX();
}

void SpriteComponent::SetFlipX(bool flip) {
    ViewRender().SetFlipX(flip);
}

bool SpriteComponent::FlipY() const {
    return ViewRender().FlipY();
}

void SpriteComponent::SetFlipY(bool flip) {
    ViewRender().SetFlipY(flip);
}

engine::Material& SpriteComponent::RuntimeMat() {
    return ViewRender().OwnMaterial();
}

void SpriteComponent::SetOutlineFlag(bool enabled) {
    RuntimeMat().SetFloat("_EnabledOutline", enabled ? 1.0f : 0.0f);
}

void SpriteComponent::SetOutlineColor(engine::Color color) {
    RuntimeMat().SetColor("_OutLineColor", color);
}

// Found on first use and then kept, hence the mutable field that const getters may fill. While the
// reference is empty, each call searches again.
engine::SpriteRenderer& SpriteComponent::ViewRender() const {
    if (!_viewRender) {
        _viewRender = Owner().GetComponentInChildren<engine::SpriteRenderer>();
    }
    return *_viewRender;
}

}  // namespace game
