#pragma once

#include <span>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/world/collider_record.h"

namespace engine {

/// Finds colliders by where they are.
class ColliderIndex {
public:
    /// Adds it, or brings its place up to date.
    void Place(ColliderRecord& record);
    void Remove(ColliderRecord& record);

    /// All that may touch the area, and some more. The result is good until the next search.
    std::span<ColliderRecord* const> FindNear(const Rect& area);

    /// For the tree's use, during a search.
    bool QueryCallback(int proxy);

private:
    b2DynamicTree _tree;
    std::vector<ColliderRecord*> _found;
};

}  // namespace engine
