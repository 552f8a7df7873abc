#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Rigidbody;
}

namespace game::Wistel {

/// A body that keeps up with the player through a stretch of water, so that what floats there
/// feels the player's pushes: driven by the player's steering towards a top speed, or, as a plain
/// box, set on the player. It hops now and then while the player steers.
class ForceMovement final : public engine::Component {
public:
    static void Describe(engine::Type<ForceMovement>& type);

    bool IsInWater() const { return InWater; }

private:
    void Awake() override;
    void Update() override;

    /// Strictly between the corners.
    bool HoldsPlayer() const;
    void Push(float steering);
    void Flash(float steering);

    float power = 15.0f;
    float Speed = 5.0f;
    float jumpForce = 8.0f;  ///< Not read.
    engine::Ref<engine::Rigidbody> rigidbody2DRef;
    engine::Vec2 UpdateForce;
    engine::Ref<engine::Transform> Player;
    engine::Ref<engine::Transform> LU;  ///< The upper left corner of the water.
    engine::Ref<engine::Transform> RD;  ///< The lower right.
    bool InWater = false;
    bool isCollideBox = false;
    float FlashTime = 0.0f;
    float FlashLevel = 0.1f;
    float _FlashTime = 0.0f;
};

}  // namespace game::Wistel
