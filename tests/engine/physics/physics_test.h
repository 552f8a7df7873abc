/*
 * Gives the physics tests a scene in which contacts can be read back as text. PhysicsTest makes
 * the physics components and Witness known by name, Put spawns an object from YAML with a Witness
 * on it, Step runs the simulation, and the witness logs what it hears until EventsOf takes it.
 */
#pragma once

#include "engine/physics/collider_shapes.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/types.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down the contacts that its object hears of: "enter Pier" for a trigger, "hit Pier" for a
/// collision, then "exit Pier" or "part Pier".
class Witness : public Component, public TriggerListener, public CollisionListener {
public:
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

    // Counts trigger and collision stays together, over all contacts, and is not reset by Take;
    // compare it with an earlier value.
    int stays = 0;
    // Written on a collision stay alone, so it says nothing until one has come.
    Vec2 normal;
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the callback, so the event is in the log even if onEnter throws.
        Note("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& it) override { Note("hit", it.other); }
    void OnCollisionStay(const Collision& it) override {
        ++stays;
        normal = it.points.back().normal;
    }
    void OnCollisionExit(const Collision& it) override { Note("part", it.other); }

    void Note(std::string_view event, Collider& other) {
        _events.push_back(fmt::format("{} {}", event, other.Owner().Name()));
    }

    std::vector<std::string> _events;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes(Types());
        Types().Add<Witness>();
    }

    // A frame as long as the fixed step makes one frame one step.
    void Step(int count = 1) { RunFrames(count, Time::kFixedDelta); }

    /// `components` is the inside of a YAML list. The object gets a witness too.
    SceneObject& Put(std::string_view name, Vec2 at, std::string_view components,
                     Ref<SceneObject> parent = nullptr) {
        // The text is joined as it is, so `components` must not be empty: "BoxCollider" becomes
        // [BoxCollider, Witness].
        SceneObject& object = Spawn(fmt::format("{{position: [{}, {}], components: [{}, Witness]}}",
                                                at.x, at.y, components),
                                    parent);
        object.SetName(std::string(name));
        return object;
    }

    /// Its top is at y = 0.
    SceneObject& PutGround() {
        return Put("Ground", {0.0f, -0.5f}, "BoxCollider: {size: [20, 1]}");
    }

    /// Half a unit tall, with its origin at its feet.
    SceneObject& PutWalker(Vec2 at) {
        // The offset of 0.25 is half the height of 0.5, which puts the feet at the origin.
        return Put("Walker", at,
                   "Rigidbody: {freezeRotation: true}, "
                   "CapsuleCollider: {size: [0.2, 0.5], offset: [0, 0.25]}");
    }

    static Rigidbody& BodyOf(SceneObject& it) { return *it.GetComponent<Rigidbody>(); }
    static Collider& ColliderOf(SceneObject& it) { return *it.GetComponent<Collider>(); }
    static Witness& WitnessOf(SceneObject& it) { return *it.GetComponent<Witness>(); }
    static std::vector<std::string> EventsOf(SceneObject& it) { return WitnessOf(it).Take(); }
};

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline auto IsAt(float x, float y) {
    return IsNear(x, y, 0.003f);
}

}  // namespace engine
