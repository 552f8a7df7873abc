#pragma once

#include <array>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"

class b2Body;
class b2Fixture;

namespace engine {

/// What the world and its parts know of an enabled collider.
struct ColliderRecord {
    Collider& collider;
    Rigidbody* body = nullptr;  ///< As of the last step.

    // Which parts of the world have yet to hear that it has moved.
    bool awaitsIndex = false;
    bool awaitsSolver = false;
    bool awaitsTriggers = false;
    bool changed = true;  ///< In more than its pose, since the solver last heard of it.

    int proxy = -1;  ///< The index's.

    // The solver's.
    std::vector<b2Fixture*> fixtures;
    b2Body* stand = nullptr;  ///< What carries the fixtures of a collider without a body.
    Affine toCarrier;         ///< What the fixtures were made for.
};

/// Says which colliders take notice of each other.
class ContactRules {
public:
    ContactRules() { _partners.fill(kAllLayers); }

    void IgnoreLayers(int a, int b) {
        _partners.at(a) &= ~(LayerMask{1} << b);
        _partners.at(b) &= ~(LayerMask{1} << a);
    }

    bool MayTouch(const Collider& a, const Collider& b) const {
        return b.Owner().IsInLayers(_partners[a.Owner().Layer()]) && !a.Ignores(b);
    }

private:
    std::array<LayerMask, kLayerCount> _partners;
};

}  // namespace engine
