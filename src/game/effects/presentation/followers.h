#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/physics/contacts.h"

namespace engine {
class Light2D;
class SpriteMask;
class SpriteRenderer;
class WaypointPath;
}  // namespace engine

namespace game {

/// Shows and hides effects of the scene by their index, for animations to call.
class AnimationEffectUtil final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEffectUtil>& type);

    void Show(int index);
    void Hide(int index);

private:
    std::vector<engine::Ref<engine::SceneObject>> _sceneEffects;
};

/// Puts a target on one of the points of a curved path, as far along as an animation drives it.
class AnimationMovable final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationMovable>& type);

private:
    void Update() override;

    std::vector<engine::Ref<engine::WaypointPath>> _curves;
    float _progress = 0.0f;
    int _index = 0;
    bool _lookAt = false;
    engine::Ref<engine::Transform> _moveTarget;
    int _lastIndex = -1;
    std::vector<engine::Vec3> _p;
};

/// Passes the world position of a target, or of the focused role, to the mask of a handrail's
/// sprite, so that the rail is cut away where a character passes in front of it.
class HandrailMask final : public engine::Component {
public:
    static constexpr std::string_view WorldPos = "_WorldPosition";

    static void Describe(engine::Type<HandrailMask>& type);

private:
    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::Transform> _target;
};

/// Turns a 2D light's picture with the facing of the object that carries it.
class SyncTransformLight2D final : public engine::Component {
public:
    static void Describe(engine::Type<SyncTransformLight2D>& type);

private:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::Light2D> _light;
    engine::Ref<engine::Transform> _parent;
    bool _invert = false;
};

/// Keeps a sprite mask in the shape of the sprite beside it, as that is animated.
class SpriteMaskSync final : public engine::Component {
public:
    static void Describe(engine::Type<SpriteMaskSync>& type);

private:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SpriteMask> _mask;
};

/// A marker on the grounds where an NPC stands: the sorting order that it is drawn at there.
class NPCLayerMaterial final : public engine::Component {
public:
    static void Describe(engine::Type<NPCLayerMaterial>& type);

    int RoleLayer() const { return _roleLayer; }

private:
    int _roleLayer = 100;
};

/// Draws an NPC at the order of the marked ground that it touches.
class NPCLayer final : public engine::Component,
                       public engine::TriggerListener,
                       public engine::CollisionListener {
public:
    static void Describe(engine::Type<NPCLayer>& type);

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void TakeLayerOf(const engine::SceneObject& other);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace game
