/*
 * Runs physics for the application: it takes over what was written to transforms, steps the
 * solver, finds trigger overlaps and shows the bodies again. Colliders that moved or changed wait
 * in three backlogs, for the index, the solver and the trigger search, and each is drained just
 * before its part is needed. Colliders and bodies add and remove themselves, and a body's coming,
 * going or change refits the colliders on and below it.
 */
#include "engine/physics/world/physics_world.h"

#include "engine/assets/resource_store.h"
#include "engine/object/describe.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

int DepthOf(const Rigidbody* body) {
    int depth = 0;
    for (Ref<SceneObject> above = body->Owner().Parent(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

bool CanMove(const ColliderRecord& record) {
    return record.body && record.body->GetBodyType() != BodyType::Static;
}

/// How far this frame is from the last fixed step to the next.
float StepProgress() {
    return static_cast<float>(Application::Current().GetClock().fixedBacklog) / Time::kFixedDelta;
}

}  // namespace

void PhysicsWorld::Backlog::Add(ColliderRecord& record) {
    // The flag in the record keeps a collider that moves many times from being listed more than
    // once.
    if (!std::exchange(record.*_listed, true)) {
        _colliders.emplace_back(record.collider);
    }
}

template <class Visit>
void PhysicsWorld::Backlog::Drain(Visit visit) {
    for (const Ref<Collider>& collider : _colliders) {
        // A collider may have been destroyed or disabled since it was listed. One that was enabled
        // again is listed twice, but the cleared flag lets it through once. The visit must not add
        // to this same backlog, as that would grow the list under the loop.
        ColliderRecord* record = collider ? collider->_record : nullptr;
        if (record && std::exchange(record->*_listed, false)) {
            visit(*record);
        }
    }
    _colliders.clear();
}

PhysicsWorld::PhysicsWorld() {
    const auto stored = Resources().Load<PhysicsSettings>(PhysicsSettings::kPath);
    const PhysicsSettings settings = stored ? *stored : PhysicsSettings();
    _solver.SetGravity(settings.gravity);
    for (const auto& [layer, others] : settings.ignoredLayers) {
        for (const int other : others) {
            _rules.IgnoreLayers(layer, other);
        }
    }

    Application& application = Application::Current();
    application.AddSystem(Phase::Input, [this] {
        // Writes are taken over first, and then interpolated bodies go back to their true pose for
        // the frame's logic and steps.
        FollowTransforms();
        ShowBodies(1.0f);
    });
    application.AddSystem(Phase::Physics, [this] { Step(); });
    application.AddSystem(Phase::Animation, [this] {
        FollowTransforms();
        ShowBodies(StepProgress());
    });
}

void PhysicsWorld::Add(Collider& collider) {
    collider._record = &_records.emplace(&collider, ColliderRecord{collider}).first->second;
    NoteMove(*collider._record);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The collider lets go of its record first, but the record itself lives until the index, the
    // solver and the touches have dropped it. Pending messages go out last, when the world no
    // longer holds the collider.
    ColliderRecord& record = *std::exchange(collider._record, nullptr);
    _index.Remove(record);
    _solver.Remove(record);
    _touches.Remove(record);
    _records.erase(&collider);
    _touches.SendPending();
}

void PhysicsWorld::NoteMove(ColliderRecord& record) {
    _forIndex.Add(record);
    _forSolver.Add(record);
    _forTriggers.Add(record);
}

void PhysicsWorld::NoteChange(ColliderRecord& record) {
    record.changed = true;
    NoteMove(record);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    // The new body stands at the end whatever its depth, so ShowBodies has to sort again.
    _bodiesAreSorted = false;
    _solver.Add(body);
    RefitCollidersOf(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    _solver.Remove(body);
    RefitCollidersOf(body);
}

void PhysicsWorld::NoteChange(Rigidbody& body) {
    _solver.NoteChange(body);
    RefitCollidersOf(body);
}

std::span<ColliderRecord* const> PhysicsWorld::FindNear(const Rect& area) {
    // Brings moved colliders up to date first, so that a question asked between steps sees them
    // where they are.
    UpdateIndex();
    return _index.FindNear(area);
}

void PhysicsWorld::UpdateIndex() {
    _forIndex.Drain([this](ColliderRecord& record) { _index.Place(record); });
}

void PhysicsWorld::Step() {
    FollowTransforms();
    ShowBodies(1.0f);
    _forSolver.Drain([this](ColliderRecord& record) {
        // Which body carries a collider is looked up again only after more than a move.
        if (record.changed) {
            record.body = SimulatedBodyOf(record.collider);
        }
        _solver.Place(record);
    });
    _solver.Step(_bodies);
    ShowBodies(1.0f);

    // FindOverlaps asks the index directly, so the places that the step has changed must be in it
    // by now.
    UpdateIndex();
    _touches.BeginStep();
    _solver.ReportContacts(_touches);
    _forTriggers.Drain([this](ColliderRecord& record) { FindOverlaps(record); });
    _touches.Announce();
}

void PhysicsWorld::FollowTransforms() {
    for (Rigidbody* body : _bodies) {
        body->FollowTransform();
    }
}

void PhysicsWorld::ShowBodies(float progress) {
    if (!std::exchange(_bodiesAreSorted, true)) {
        // Parents come before their children, because moving a parent's transform carries the
        // children's along, and Show corrects a dynamic child afterwards.
        std::ranges::stable_sort(_bodies, {}, DepthOf);
    }
    for (Rigidbody* body : _bodies) {
        body->Show(body->Interpolates() ? progress : 1.0f);
    }
}

void PhysicsWorld::FindOverlaps(ColliderRecord& record) {
    const Collider& collider = record.collider;
    for (ColliderRecord* near : _index.FindNear(collider.Bounds())) {
        const Collider& other = near->collider;
        // One that still awaits its own search will find this pair then.
        if (!near->awaitsTriggers && (collider.IsTrigger() || other.IsTrigger()) &&
            (CanMove(record) || CanMove(*near)) && record.body != near->body &&
            _rules.MayTouch(collider, other) && collider.DistanceTo(other) <= 0.0f) {
            _touches.NoteOverlap(record, *near);
        }
    }
}

void PhysicsWorld::RefitCollidersOf(const Rigidbody& body) {
    // Colliders on inactive objects are refitted too, so that they do not keep an outdated fit.
    for (const auto& collider : body.Owner().GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->Refit();
    }
}

Rigidbody* PhysicsWorld::SimulatedBodyOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.Body();
    // A disabled body counts as none, which leaves its colliders without a carrier.
    return body && body->_simulated ? body.Get() : nullptr;
}

}  // namespace engine
