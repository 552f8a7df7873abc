#pragma once

#include <vector>

#include <box2d/b2_fixture.h>

#include "engine/physics/geometry/convex.h"

namespace engine {

/// Gives a body the fixtures for a piece, and appends them to `fixtures`. Box2D cannot cope with
/// what is thinner than its tolerances, so such a piece becomes a line or a dot.
void AppendFixtures(b2Body& body, b2FixtureDef definition, const Convex& piece,
                    std::vector<b2Fixture*>& fixtures);

}  // namespace engine
