#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Template;
}  // namespace engine

namespace game {

class PlayerController;

/// Told by a pressure plate when it steps on the plate and off it again.
class IPressureCallback {
public:
    virtual void OnEnterPressure() = 0;
    virtual void OnExitPressure() = 0;

protected:
    ~IPressureCallback() = default;
};

/// A block of a push-box room that the roles listed on it may push. It stops at the room's walls
/// and at other statues.
class Statue final : public engine::Component, public IPressureCallback {
public:
    static void Describe(engine::Type<Statue>& type);

    /// The statue of that collider's object or of one above it, by its handle if it has one.
    static engine::Ref<Statue> Of(const engine::Collider& collider);

    bool CanPush(engine::Ref<PlayerController> role) const;
    /// Whether something other than its own collider stands just ahead of it that way.
    bool IsColliderWall(engine::Vec2 direction);
    /// Back to where it stood at the start, with an effect where it was.
    void ResetPosition();
    void PlayAnimation(std::string_view state, float cooldown);

    engine::Vec2 Velocity() const;
    void SetVelocity(engine::Vec2 velocity);

    void OnEnterPressure() override { PlayAnimation("open", 0.0f); }
    void OnExitPressure() override { PlayAnimation("close", 0.0f); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<PlayerController>> _canPush;
    engine::Asset<engine::Template> _resetEffect;
    engine::Ref<engine::Rigidbody> _rigidbody2D;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 _startPosition;
    float _cooldown = 0.0f;
    std::vector<engine::Ref<engine::Collider>> _result;
};

/// Marks a part of a statue, such as a collider of a child, and knows the statue.
class StatueHandle final : public engine::Component {
public:
    static void Describe(engine::Type<StatueHandle>& type);

    engine::Ref<Statue> GetStatue() const { return _statue; }
    void SetStatue(engine::Ref<Statue> statue) { _statue = statue; }

private:
    void Awake() override;

    engine::Ref<Statue> _statue;
};

}  // namespace game
