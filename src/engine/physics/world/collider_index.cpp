/*
 * Keeps one box in a Box2D tree for each placed collider, with `proxy` telling whether a record is
 * in it. The tree holds the record's address, so a record must not move or die before Remove.
 */
#include "engine/physics/world/collider_index.h"

#include "engine/physics/world/units.h"

namespace engine {

namespace {

b2AABB ToBox(const Rect& area) {
    return {ToMetres(area.min), ToMetres(area.max)};
}

}  // namespace

void ColliderIndex::Place(ColliderRecord& record) {
    // Without pieces there is nothing to find.
    if (record.collider.Pieces().empty()) {
        Remove(record);
    } else if (record.proxy == b2_nullNode) {
        record.proxy = _tree.CreateProxy(ToBox(record.collider.Bounds()), &record);
    } else {
        _tree.MoveProxy(record.proxy, ToBox(record.collider.Bounds()), b2Vec2_zero);
    }
}

void ColliderIndex::Remove(ColliderRecord& record) {
    if (record.proxy != b2_nullNode) {
        _tree.DestroyProxy(std::exchange(record.proxy, b2_nullNode));
    }
}

std::span<ColliderRecord* const> ColliderIndex::FindNear(const Rect& area) {
    _found.clear();
    _tree.Query(this, ToBox(area));
    return _found;
}

bool ColliderIndex::QueryCallback(int proxy) {
    _found.push_back(static_cast<ColliderRecord*>(_tree.GetUserData(proxy)));
    // True tells the tree to go on searching.
    return true;
}

}  // namespace engine
