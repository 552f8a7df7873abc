/*
 * Adds the collider shapes, the hinge joint and the rigidbody to a type registry, all in one call.
 */
#include "engine/physics/types.h"

#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, CapsuleCollider, CircleCollider, EdgeCollider, HingeJoint,
              PolygonCollider, Rigidbody>();
}

}  // namespace engine
