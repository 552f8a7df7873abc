/*
 * Mirrors bodies and solid colliders in a Box2D world, steps it and reports what touched. Each
 * body has a twin there: a step copies the components into the twins, makes the joints that are
 * still missing, runs Box2D and copies the results back. Fixtures carry the address of their
 * ColliderRecord, which is how the contact callbacks find the colliders again. Changes of type,
 * mass or fixtures only mark a twin, and the next step configures it. A body must be added before
 * it is stepped and before a collider that it carries is placed.
 */
#include "engine/physics/world/solver.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_revolute_joint.h>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/fixture_shapes.h"
#include "engine/physics/world/sanity.h"
#include "engine/physics/world/touch_list.h"
#include "engine/physics/world/units.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Slower impacts do not bounce, in units a second. It is a little above one step's fall.
constexpr float kSlowestBounce = 0.3f;

/// A body's user data while its type or its mass is out of date.
constexpr std::uintptr_t kNeedsConfiguring = 1;

/// The cosine of the steepest slope on which a one-way collider still holds.
constexpr float kOneWayTop = 0.5f;

ColliderRecord& RecordOf(b2Fixture* fixture) {
    // The physics library keeps a collider's record as a number.
    return *reinterpret_cast<ColliderRecord*>(  // NOLINT(performance-no-int-to-ptr)
        fixture->GetUserData().pointer);
}

// The smaller id comes first, so a pair has one key whichever way round Box2D holds its fixtures.
std::pair<InstanceId, InstanceId> PairOf(b2Contact& contact) {
    return std::minmax({RecordOf(contact.GetFixtureA()).collider.GetInstanceId(),
                        RecordOf(contact.GetFixtureB()).collider.GetInstanceId()});
}

// The table is indexed by the enumerator's value, so it must keep the order of BodyType.
b2BodyType TwinType(BodyType type) {
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return kTypes[static_cast<int>(type)];
}

/// Whether they differ by no more than the rounding of moving both together.
bool AreAlike(const Affine& a, const Affine& b) {
    // The axes are compared relative to their length: at length 10 they may differ by 0.002, while
    // origins may differ by 0.0002 at any scale.
    constexpr float kRounding = 0.0002f;
    return Distance(a.origin, b.origin) <= kRounding &&
           Distance(a.xAxis, b.xAxis) <= kRounding * Length(a.xAxis) &&
           Distance(a.yAxis, b.yAxis) <= kRounding * Length(a.yAxis);
}

/// Both allow for the change of units either way, so that rounding moves no body that is at rest.
bool IsAt(const b2Body& body, Vec2 position) {
    return body.GetPosition() == ToMetres(position) || ToUnits(body.GetPosition()) == position;
}

bool IsAt(const b2Body& body, float angle) {
    return body.GetAngle() == angle * kDegreesToRadians ||
           body.GetAngle() * kRadiansToDegrees == angle;
}

void MoveTo(b2Body& body, const Rigidbody::Pose& pose) {
    body.SetTransform(ToMetres(pose.position), pose.angle * kDegreesToRadians);
}

/// Spreads the mass evenly over the box around the body's fixtures.
b2MassData MassOf(const b2Body& body, float mass) {
    std::optional<b2AABB> extent;
    for (const b2Fixture* it = body.GetFixtureList(); it; it = it->GetNext()) {
        b2AABB box;
        // The identity transform gives the box in the body's own space, wherever the body is.
        it->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
        extent = extent.value_or(box);
        extent->Combine(box);
    }
    const b2Vec2 center = extent ? extent->GetCenter() : b2Vec2_zero;
    // Without fixtures the body counts as a box of 2 by 2 metres around its origin.
    const b2Vec2 half = extent ? extent->GetExtents() : b2Vec2(1.0f, 1.0f);
    // Box2D takes the centre's share out again, and aborts if rounding then leaves nothing.
    const float spread = std::max(half.LengthSquared() / 3.0f, center.LengthSquared() / 1000.0f);
    // Box2D wants the inertia about the body's origin, not its centre of mass. A mass of 3 with
    // half extents of 1 and 1, centred on the origin, has a spread of 2/3 and so an inertia of 2.
    return {mass, center, mass * (spread + center.LengthSquared())};
}

}  // namespace

Solver::Solver(const ContactRules& rules) : _rules(rules), _world(b2Vec2_zero) {
    // There are few bodies, and the game steers most of them on every step.
    _world.SetAllowSleeping(false);
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
    const b2BodyDef unmoving;
    // It has no fixtures, so nothing collides with it.
    _ground = _world.CreateBody(&unmoving);
}

Vec2 Solver::Gravity() const {
    return ToUnits(_world.GetGravity());
}

void Solver::SetGravity(Vec2 gravity) {
    _world.SetGravity(ToMetres(gravity));
}

// Bodies

void Solver::Add(Rigidbody& body) {
    const b2BodyDef definition;
    // The twin starts as a static body at the origin. The next step gives it its pose, type and
    // mass.
    _twins[&body] = _world.CreateBody(&definition);
    NoteChange(body);
}

void Solver::Remove(Rigidbody& body) {
    b2Body* twin = _twins.extract(&body).mapped();
    // DestroyBody frees the twin's fixtures and joints with it, so the pointers kept elsewhere are
    // dropped first. A hinge whose joint is null is tried again on each step.
    for (b2Fixture* fixture = twin->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        RecordOf(fixture).fixtures.clear();
    }
    for (b2JointEdge* edge = twin->GetJointList(); edge; edge = edge->next) {
        _hinges.at(edge->joint->GetUserData().pointer).joint = nullptr;
    }
    _world.DestroyBody(twin);
}

void Solver::NoteChange(const Rigidbody& body) {
    // This only sets a mark, so several changes between two steps cost one Configure.
    _twins.at(&body)->GetUserData().pointer = kNeedsConfiguring;
}

b2Body* Solver::FindTwin(Ref<Rigidbody> body) const {
    const auto found = _twins.find(body.Get());
    return found == _twins.end() ? nullptr : found->second;
}

void Solver::Configure(const Rigidbody& body, b2Body& twin) {
    // The order matters: changing the type or the fixed rotation makes Box2D work out the mass
    // from the fixtures again, so the body's own mass is set last.
    twin.SetType(TwinType(body._bodyType));
    twin.SetFixedRotation(body._freezeRotation);
    const b2MassData mass = MassOf(twin, body._mass);
    twin.SetMassData(&mass);
}

void Solver::CopyIn(const Rigidbody& body, b2Body& twin) {
    if (!IsAt(twin, body._pose.position) || !IsAt(twin, body._pose.angle)) {
        MoveTo(twin, body._pose);
    }
    // This comes before the velocities are set: Configure may alter them, and Box2D ignores a
    // velocity given to a static body, which a new twin still is.
    if (std::exchange(twin.GetUserData().pointer, 0) == kNeedsConfiguring) {
        Configure(body, twin);
    }

    // A destination becomes the speed that covers the way in one step: if a step took 0.02
    // seconds, 1 unit would need 50 units a second. Gravity and drag are off meanwhile, so that
    // they do not change it. Otherwise the force is added as a change of speed: 10 on a mass of 2
    // would add 0.1.
    const bool travels = body._destination.has_value();
    const Vec2 velocity = travels ? (*body._destination - body._pose.position) / Time::kFixedDelta
                                  : body._velocity + body._force / body._mass * Time::kFixedDelta;
    twin.SetLinearVelocity(ToMetres(velocity));
    twin.SetAngularVelocity(body._freezeRotation ? 0.0f
                                                 : body._angularVelocity * kDegreesToRadians);
    twin.SetGravityScale(travels ? 0.0f : body._gravityScale);
    twin.SetLinearDamping(travels ? 0.0f : body._drag);
    twin.SetAngularDamping(body._angularDrag);
}

void Solver::CopyOut(Rigidbody& body, const b2Body& twin) {
    body._previousPose = body._pose;
    if (!IsAt(twin, body._pose.position)) {
        body._pose.position = ToUnits(twin.GetPosition());
    }
    if (!IsAt(twin, body._pose.angle)) {
        body._pose.angle = twin.GetAngle() * kRadiansToDegrees;
    }
    body._angularVelocity = twin.GetAngularVelocity() * kRadiansToDegrees;
    // A force lasts for one step, and this one is already in the velocity.
    body._force = Vec2();

    // The speed of a move to a destination is not copied out, so _velocity keeps its earlier
    // value. A kinematic body is put right on the destination, because Box2D limits how far a body
    // gets in one step. Other bodies stay where the solver left them, since something may have
    // been in the way.
    const std::optional<Vec2> destination = std::exchange(body._destination, std::nullopt);
    if (!destination) {
        body._velocity = ToUnits(twin.GetLinearVelocity());
    } else if (body.IsKinematic()) {
        body._pose.position = *destination;  // However far it is.
    }
}

// Colliders

void Solver::Place(ColliderRecord& record) {
    const Collider& collider = record.collider;
    const bool changed = std::exchange(record.changed, false);
    // A collider that was solid until now loses its fixtures and its stand here.
    if (collider.IsTrigger() || collider.Pieces().empty()) {
        Remove(record);
        return;
    }

    const Transform& transform = collider.GetTransform();
    Rigidbody::Pose carrier{transform.Position(), transform.Angle()};
    if (record.body) {
        carrier = record.body->_pose;
    } else if (!IsSane(carrier.position)) {
        // The stand then gets the default pose, and the far position goes into toCarrier instead.
        carrier = {};
    }
    // This is the shape's placement as seen from its carrier, and fixtures are rebuilt only if it
    // changes. Without a body, the carrier has the transform's own position and angle, so a move
    // or a turn just moves the stand, while a new scale rebuilds.
    const Affine toCarrier = carrier.ToWorld().Inverse() * transform.LocalToWorld();
    const bool keepsShape =
        !changed && !record.fixtures.empty() && AreAlike(toCarrier, record.toCarrier);
    if (!keepsShape) {
        // This destroys the stand too, so it must come before the stand is reused or made below.
        Remove(record);
    }
    if (!record.body) {
        const b2BodyDef unmoving;
        record.stand = record.stand ? record.stand : _world.CreateBody(&unmoving);
        MoveTo(*record.stand, carrier);
    }
    if (!keepsShape) {
        // CreateFixtures reads this from the record, so it is stored first.
        record.toCarrier = toCarrier;
        CreateFixtures(record);
    }
}

void Solver::CreateFixtures(ColliderRecord& record) {
    b2FixtureDef definition;
    // The fixtures point back at the record, so it must stay at its address for as long as it has
    // any.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    definition.friction = record.collider.Friction();
    definition.restitution = record.collider.Bounciness();
    definition.restitutionThreshold = kSlowestBounce * kMetresPerUnit;
    b2Body& carrier = record.body ? *FindTwin(record.body) : *record.stand;
    for (const Convex& piece : record.collider.PiecesIn(record.toCarrier)) {
        AppendFixtures(carrier, definition, piece, record.fixtures);
    }
    // New fixtures change the box over which MassOf spreads the mass.
    carrier.GetUserData().pointer = kNeedsConfiguring;
}

void Solver::Remove(ColliderRecord& record) {
    // Fixtures go before the stand, as they are destroyed through their body, which may be the
    // stand. If the body's twin was removed earlier, the list is already empty and nothing is
    // freed twice.
    for (b2Fixture* fixture : std::exchange(record.fixtures, {})) {
        b2Body& carrier = *fixture->GetBody();
        carrier.DestroyFixture(fixture);
        carrier.GetUserData().pointer = kNeedsConfiguring;
    }
    if (record.stand) {
        _world.DestroyBody(std::exchange(record.stand, nullptr));
    }
}

// Hinges

void Solver::Add(HingeJoint& hinge) {
    // The joint itself is made in the next step, so the bodies may be added after the hinge.
    _hinges.try_emplace(hinge.GetInstanceId(), Hinge{&hinge});
}

void Solver::Remove(HingeJoint& hinge) {
    const auto entry = _hinges.extract(hinge.GetInstanceId());
    // The joint is null if it was not made yet, or if it went with the twin of one of its bodies.
    if (entry && entry.mapped().joint) {
        _world.DestroyJoint(entry.mapped().joint);
    }
}

void Solver::Join(Hinge& hinge) {
    const HingeJoint& component = *hinge.component;
    const Ref<Rigidbody> connected = component.ConnectedBody();
    b2Body* own = FindTwin(component.Owner().GetComponent<Rigidbody>());
    // An id of 0 hangs the hinge from the ground. A connected body that has an id but no twin
    // gives null, and the hinge then stays loose until a later step finds one.
    b2Body* other = connected.Id() == 0 ? _ground : FindTwin(connected);
    const Vec2 anchor = component.GetTransform().TransformPoint(component.Anchor());
    if (own && other && own != other && IsSane(anchor)) {
        b2RevoluteJointDef definition;
        definition.Initialize(other, own, ToMetres(anchor));
        definition.userData.pointer = component.GetInstanceId();
        hinge.joint = _world.CreateJoint(&definition);
    }
}

// Stepping

void Solver::Step(std::span<Rigidbody* const> bodies) {
    for (Rigidbody* body : bodies) {
        CopyIn(*body, *_twins.at(body));
    }
    // Joints are made after the copy in, because they take their anchors from where the twins are
    // at that moment.
    for (auto& [id, hinge] : _hinges) {
        if (!hinge.joint) {
            Join(hinge);
        }
    }
    _world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    for (Rigidbody* body : bodies) {
        CopyOut(*body, *_twins.at(body));
    }
}

void Solver::ReportContacts(TouchList& touches) {
    // A pair that passes a one-way collider is remembered until its contacts no longer touch, and
    // gives no touches meanwhile. Pairs that have parted drop out here, so they can land on the
    // next approach.
    std::set<Pair> stillPassing;
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) {
            continue;
        }
        if (_passing.contains(PairOf(*contact))) {
            stillPassing.insert(PairOf(*contact));
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            // Box2D's normal points from A to B, and NoteContact wants it toward its first
            // argument, so B goes first.
            touches.NoteContact(
                RecordOf(contact->GetFixtureB()), RecordOf(contact->GetFixtureA()),
                {ToUnits(manifold.points[i]), {manifold.normal.x, manifold.normal.y}});
        }
    }
    _passing = std::move(stillPassing);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _rules.MayTouch(RecordOf(a).collider, RecordOf(b).collider);
}

// Box2D calls this within a step for a touching contact before solving it. It enables the contact
// again on each update, so the refusal has to be repeated every step.
void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
    const Collider& a = RecordOf(contact->GetFixtureA()).collider;
    const Collider& b = RecordOf(contact->GetFixtureB()).collider;
    if (!a.IsOneWay() && !b.IsOneWay()) {
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 towardB(manifold.normal.x, manifold.normal.y);
    const auto letsPass = [](const Collider& it, Vec2 outward) {
        // The collider's own y axis is its top, so the side that holds turns with it. With up at
        // (0, 1), a body resting on top gives 1 and is held, a slope of 45 degrees gives about
        // 0.71 and is held, and a side gives 0 and lets it pass.
        const Vec2 up = Normalized(it.GetTransform().LocalToWorld().yAxis);
        return it.IsOneWay() && glm::dot(outward, up) < kOneWayTop;
    };
    if (letsPass(a, towardB) || letsPass(b, -towardB)) {
        _passing.insert(PairOf(*contact));
    }
    // The set decides, not this contact's direction alone: a pair that has begun to pass goes on
    // passing even if the normal turns upward halfway through.
    contact->SetEnabled(!_passing.contains(PairOf(*contact)));
}

}  // namespace engine
