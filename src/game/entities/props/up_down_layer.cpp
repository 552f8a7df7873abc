/*
 * Sets the sorting order of a group of sprites from the height of a check point, so that what
 * stands lower on the screen is drawn in front. Start notes the orders the sprites came with, and
 * Apply adds them to the common base, which keeps the layering within the group. Update repeats
 * this on each frame unless the group is static.
 */
#include "game/entities/props/up_down_layer.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void UpDownLayer::Describe(engine::Type<UpDownLayer>& type) {
    type.Field("_sprites", &UpDownLayer::_sprites)
        .Field("_checkPoint", &UpDownLayer::_checkPoint)
        .Field("SetStatic", &UpDownLayer::SetStatic)
        .Field("_toBottom", &UpDownLayer::_toBottom)
        .Field("_toDef", &UpDownLayer::_toDef)
        .Field("_steLayer", &UpDownLayer::_steLayer)
        .Method("GetAllSprites", &UpDownLayer::GetAllSprites);
}

int UpDownLayer::BaseOrder(float height) {
    constexpr float kPerUnit = -100.0f;
    constexpr float kMiddle = 30000.0f;
    // A height step of 0.01 is one order. Height 1.5 gives 29850 and height -2 gives 30200, so the
    // lower one is in front.
    return static_cast<int>(height * kPerUnit + kMiddle);
}

void UpDownLayer::GetAllSprites() {
    _sprites = Owner().GetComponentsInChildren<engine::SpriteRenderer>();
}

void UpDownLayer::Start() {
    _defOrder.clear();
    for (const auto& sprite : _sprites) {
        // Must be read before Apply overwrites the orders. A lost sprite still takes a place,
        // because the two lists are matched by index.
        _defOrder.push_back(sprite ? sprite->SortingOrder() : 0);
    }
    Apply();
}

void UpDownLayer::Update() {
    if (!SetStatic) {
        Apply();
    }
}

void UpDownLayer::Apply() {
    constexpr int kBottom = -32000;
    // Without a check point the base is 0, and the sprites keep the orders they came with.
    const int base = _checkPoint ? BaseOrder(_checkPoint->Position().y) : 0;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (!_sprites[i]) {
            continue;
        }
        // Going to the bottom wins over the fixed layer when both flags are set. Its order of
        // -32000 lies behind what a height gives, up to a height of 620.
        if (_toBottom) {
            _sprites[i]->SetSortingOrder(kBottom);
        } else if (_toDef) {
            _sprites[i]->SetSortingOrder(_steLayer);
        } else {
            // A sprite added after the start has no order of its own to keep.
            _sprites[i]->SetSortingOrder(base + (i < _defOrder.size() ? _defOrder[i] : 0));
        }
    }
}

}  // namespace game
