#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include <box2d/b2_world.h>

#include "engine/physics/world/collider_record.h"

namespace engine {

class HingeJoint;
class TouchList;

/// Moves the bodies and keeps solid colliders apart, with Box2D. The components hold the truth:
/// each step copies their state in and out. Box2D knows nothing of triggers.
class Solver final : b2ContactFilter, b2ContactListener {
public:
    explicit Solver(const ContactRules& rules);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    void Add(Rigidbody& body);
    /// Its colliders and hinges are left without a hold.
    void Remove(Rigidbody& body);

    /// Adds it, or brings it up to date.
    void Place(ColliderRecord& record);
    void Remove(ColliderRecord& record);

    void Add(HingeJoint& hinge);
    void Remove(HingeJoint& hinge);

    /// Its type, its mass or whether it may turn has changed.
    void NoteChange(const Rigidbody& body);

    void Step(std::span<Rigidbody* const> bodies);
    void ReportContacts(TouchList& touches);

private:
    struct Hinge {
        HingeJoint* component = nullptr;
        b2Joint* joint = nullptr;
    };

    using Pair = std::pair<InstanceId, InstanceId>;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    b2Body* FindTwin(Ref<Rigidbody> body) const;
    void CreateFixtures(ColliderRecord& record);
    void Join(Hinge& hinge);
    static void Configure(const Rigidbody& body, b2Body& twin);
    static void CopyIn(const Rigidbody& body, b2Body& twin);
    static void CopyOut(Rigidbody& body, const b2Body& twin);

    const ContactRules& _rules;
    b2World _world;
    b2Body* _ground;  ///< What hinges without a connected body hang from.
    std::unordered_map<const Rigidbody*, b2Body*> _twins;
    std::map<InstanceId, Hinge> _hinges;
    std::set<Pair> _passing;  ///< Colliders that are on their way through a one-way collider.
};

}  // namespace engine
