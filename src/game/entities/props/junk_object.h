#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/types/enum.h"
#include "engine/physics/contacts.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A piece of junk that a role sends flying as it bumps into it.
class JunkObject final : public engine::Component, public engine::TriggerListener {
public:
    enum class Type {
        Relative,  ///< Away from the role, scaled along each axis.
        Random,    ///< Anywhere within bounds.
    };

    static void Describe(engine::Type<JunkObject>& type);

    bool IsRandom() const { return _type == Type::Random; }

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vec2 Kick(const engine::Collider& by) const;

    Type _type = Type::Random;
    engine::Vec2 _randomForceX{};  ///< The least and the most.
    engine::Vec2 _randomForceY{};
    engine::Vec3 _force{};  ///< Its z is not used.
    float _cooldown = 0.0f;
    float _curCooldown = 0.0f;
    engine::Ref<engine::Rigidbody> _rigidbody2D;
    std::string _hitSound;  ///< A sound event, or empty.
};

void DescribeEnum(engine::Enum<JunkObject::Type>& type);

}  // namespace game
