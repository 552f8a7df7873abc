#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/physics/contacts.h"
#include "game/core/base_mono.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class RoleController;

/// Fades a set of sprites together by one share, each from the opacity that it had when the set
/// was taken: the telescope's overlay writes the share.
class AlphaControl final : public engine::Component {
public:
    static void Describe(engine::Type<AlphaControl>& type);

    /// Takes every sprite at and below its object, as opaque as it is now. Until then the share
    /// changes nothing.
    void ToInit();
    void SetPercentage(float percentage) { _percentage = percentage; }

private:
    void Update() override;

    float _percentage = 1.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> _sprite;
    std::vector<float> InitPercentage;
    bool _taken = false;
};

/// Fades the scenery in front of the focused role as it walks behind it: the sprites' opacity
/// follows a curve of how far across its box the role has come.
class ObjectCulling final : public BaseMono {
public:
    static void Describe(engine::Type<ObjectCulling>& type);

    /// A new role becomes the one that it watches; none makes every sprite opaque.
    void SelectPlayer(engine::Ref<RoleController> role);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetAlpha(float alpha);

    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Curve _curve;
    engine::Ref<RoleController> _player;
    engine::Ref<engine::BoxCollider> _box;
    engine::Rect _bounds;
    engine::Ref<RoleController> _curSelectPlayer;
    bool UpdateBox = false;
    bool UseY = false;
};

/// Makes its sprites see-through while anything stands in its trigger, as a wall that a character
/// walks behind, and solid again once all have left.
class ObstructTransparent final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<ObstructTransparent>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FadeAll();

    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    float _alpha = 0.5f;
    float _duration = 0.5f;
    int _enterCount = 0;
    std::vector<engine::TweenHandle> _cur;
};

}  // namespace game
