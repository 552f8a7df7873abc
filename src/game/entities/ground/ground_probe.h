#pragma once

#include "engine/object/ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

/// Watches which ground lies under a role, from a moment after the role has appeared.
class GroundProbe {
public:
    enum class Reach {
        Underfoot,  ///< Only what it stands on.
        FarBelow,
    };

    explicit GroundProbe(Reach reach) : _reach(reach) {}

    /// Call it in every frame. Returns whether the ground is another than before.
    bool Update(const engine::Collider& body);

    /// Null over nothing.
    engine::Ref<engine::SceneObject> Ground() const { return _curGroundObj; }

private:
    engine::Ref<engine::SceneObject> Look(const engine::Collider& body) const;

    Reach _reach;
    float _duration = 0.0f;
    engine::Ref<engine::SceneObject> _curGroundObj;
};

}  // namespace game
