#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/world/collider_index.h"
#include "engine/physics/world/solver.h"
#include "engine/physics/world/touch_list.h"

namespace engine {

/// The service behind colliders and bodies. It only notes their changes, and catches up when a
/// query or a step needs it to, so what stands still costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMove(ColliderRecord& record);
    void NoteChange(ColliderRecord& record);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void NoteChange(Rigidbody& body);
    void NoteNewAncestry() { _bodiesAreSorted = false; }

    /// All that may touch the area, and some more. The result is good until the next search.
    std::span<ColliderRecord* const> FindNear(const Rect& area);

    Solver& GetSolver() { return _solver; }
    const TouchList& Touches() const { return _touches; }

private:
    /// The colliders that one part of the world has yet to look at again, each listed once.
    class Backlog {
    public:
        explicit Backlog(bool ColliderRecord::* listed) : _listed(listed) {}

        void Add(ColliderRecord& record);
        template <class Visit>
        void Drain(Visit visit);

    private:
        bool ColliderRecord::* _listed;
        std::vector<Ref<Collider>> _colliders;
    };

    void UpdateIndex();
    void Step();
    void FollowTransforms();
    void ShowBodies(float progress);
    void FindOverlaps(ColliderRecord& record);
    static void RefitCollidersOf(const Rigidbody& body);
    static Rigidbody* SimulatedBodyOf(const Collider& collider);

    ContactRules _rules;
    std::unordered_map<const Collider*, ColliderRecord> _records;
    ColliderIndex _index;
    Solver _solver{_rules};
    TouchList _touches;

    Backlog _forIndex{&ColliderRecord::awaitsIndex};
    Backlog _forSolver{&ColliderRecord::awaitsSolver};
    Backlog _forTriggers{&ColliderRecord::awaitsTriggers};

    std::vector<Rigidbody*> _bodies;  ///< When sorted, each comes after those above it.
    bool _bodiesAreSorted = true;
};

}  // namespace engine
