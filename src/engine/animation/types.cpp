/*
 * Adds the animation types to a registry in one call, which needs their full definitions from the
 * headers.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/waypoint_path.h"
#include "engine/object/describe.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, SkeletonAnimation, WaypointPath>();
}

}  // namespace engine
