/*
 * Keeps a hinge registered with the physics world's solver for as long as it is enabled, and
 * checks that it has two different bodies, or one and the world, to join.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/object/describe.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/physics_world.h"

namespace engine {

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Field("anchor", &HingeJoint::_anchor)
        .Field("connectedBody", &HingeJoint::_connectedBody)
        .Check(&HingeJoint::FindMistake);
}

void HingeJoint::Connect(Ref<Rigidbody> body, Vec2 anchor) {
    _connectedBody = body;
    _anchor = anchor;
    // The solver is told of the new body and anchor by removing and adding the joint. A disabled
    // hinge just stores them until OnEnable.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void HingeJoint::OnEnable() {
    Service<PhysicsWorld>().GetSolver().Add(*this);
}

void HingeJoint::OnDisable() {
    Service<PhysicsWorld>().GetSolver().Remove(*this);
}

std::string HingeJoint::FindMistake() const {
    const Ref<Rigidbody> own = Owner().GetComponent<Rigidbody>();
    if (!own) {
        return "a hinge needs a Rigidbody on its object";
    }
    // An empty connected body passes, because `own` is not empty here.
    return own == _connectedBody ? "a hinge cannot connect a body to itself" : "";
}

}  // namespace engine
