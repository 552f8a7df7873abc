#pragma once

#include "engine/math/vector.h"
#include "game/core/base_mono.h"

namespace engine {
class ScrollView;
}

namespace game {

struct KeyEventData;

/// Pans the scroll view beside it by the move keys, the pad's cross and its left stick, for a
/// view that the pointer drags: while a direction is held, the view moves that way.
class KeyScroll final : public BaseMono {
public:
    static void Describe(engine::Type<KeyScroll>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnKey(const KeyEventData& key);

    /// Of the view's whole travel, in a second of real time.
    float _speed = 0.5f;
    engine::Ref<engine::ScrollView> _view;
    engine::Vec2 _held{};
};

}  // namespace game
