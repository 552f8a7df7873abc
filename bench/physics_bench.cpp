/*
 * Times physics frames in which moving bodies pass through a dense row of triggers. `PhysicsFrame`
 * lays one wide box as the ground, sets the triggers and walkers along it, and then times frames
 * alone. In each fixed step a `Pacer` sets its body's velocity and casts a short ray the same way.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/files.h"
#include "engine/assets/resource_store.h"
#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine;

/// Walks to and fro, looking ahead as a character does.
class Pacer : public Component, public TriggerListener {
    void FixedUpdate() override {
        constexpr int kStepsEachWay = 200;
        // Dereferenced unchecked, so the object must already have a Rigidbody when its first fixed
        // step comes.
        Rigidbody& body = *Owner().GetComponent<Rigidbody>();
        // Integer division picks the direction: steps 0 to 199 go right, 200 to 399 left, and 400
        // right again.
        const float facing = _steps++ / kStepsEachWay % 2 == 0 ? 1.0f : -1.0f;
        // Keeps the vertical speed that the simulation gave the body.
        body.SetVelocity({facing, body.Velocity().y});
        benchmark::DoNotOptimize(Physics::Raycast(body.Position(), {facing, 0.0f}, 0.3f));
    }
    void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }

    int _steps = 0;
};

SceneObject& CreateAt(Vec2 position) {
    SceneObject& object = CreateObject("Thing");
    object.GetTransform().SetPosition(position);
    return object;
}

/// A frame of one fixed step, in which 20 bodies walk through some of 500 triggers.
void PhysicsFrame(benchmark::State& state) {
    const TemporaryFolder store;
    Application application;
    application.Provide<ResourceStore>(store.Path());
    CreateAt({125.0f, -0.5f}).AddComponent<BoxCollider>().SetSize({300.0f, 1.0f});
    for (int i = 0; i < 500; ++i) {
        CreateAt({i * 0.5f, 0.5f}).AddComponent<BoxCollider>().SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& walker = CreateAt({i * 12.0f, 0.25f});
        walker.AddComponent<Rigidbody>().SetFreezeRotation(true);
        walker.AddComponent<CapsuleCollider>().SetSize({0.2f, 0.5f});
        walker.AddComponent<Pacer>();
    }
    for (auto _ : state) {
        application.RunFrame(Time::kFixedDelta);
    }
}
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
