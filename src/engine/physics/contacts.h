#pragma once

#include <span>

#include "engine/math/vector.h"

namespace engine {

class Collider;

// A component hears of contacts by deriving from one of the two listeners. It hears of those of
// its object's colliders and, beside a `Rigidbody`, of all that body's; even while it is disabled.
//
// Notices come after each fixed step: exits, then enters, then a stay for every pair that touches.
// A pair of colliders has one enter and one exit. When either is disabled or destroyed the exit
// comes at once, while both can still be read, though not to an object that is being destroyed.

/// For overlaps in which either collider is a trigger, and either has a body that is not static.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct ContactPoint {
    Vec2 point;
    Vec2 normal;  ///< Points toward the receiver: up for one that stands on the ground.
};

/// It is good only during the call.
struct Collision {
    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points;  ///< None on exit.
};

/// For solid colliders that touch, of which either has a dynamic body.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;
};

}  // namespace engine
