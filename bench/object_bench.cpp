/*
 * Times whole frames and level loads at two sizes each, with `Drifter` components doing the work.
 * `Update` builds its objects once, in code, and then times nothing but frames. `LevelLoad` writes
 * one level file up front and loads it into a new application in every iteration. Both finish with
 * `ReportCostPerObject`, so that runs of different sizes can be compared.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/files.h"
#include "engine/assets/levels.h"
#include "engine/assets/resource_store.h"
#include "engine/object/describe.h"

namespace bench {
namespace {

using engine::Vec2;

/// Moves its object in every frame.
class Drifter : public engine::Component {
public:
    // These names are the keys that `LevelText` writes for a Drifter, so the two must change
    // together.
    static void Describe(engine::Type<Drifter>& type) {
        type.Field("velocity", &Drifter::_velocity).Field("leader", &Drifter::_leader);
    }

private:
    void Update() override {
        engine::Transform& transform = GetTransform();
        const Vec2 position = transform.LocalPosition();
        transform.SetLocalPosition(position + _velocity * engine::Time::Delta());
    }

    Vec2 _velocity{1.0f, 0.5f};
    engine::Ref<engine::Transform> _leader;
};

void ReportCostPerObject(benchmark::State& state) {
    using benchmark::Counter;
    // The rate is objects times iterations over time; inverted, it gives seconds per object. A
    // frame of 2 ms over 1,000 objects reads as 2 microseconds.
    state.counters["per_object"] = Counter(static_cast<double>(state.range(0)),
                                           Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/// One frame with nothing drawn.
void Update(benchmark::State& state) {
    engine::Application application;
    for (int i = 0; i < state.range(0); ++i) {
        engine::CreateObject("Drifter").AddComponent<Drifter>();
    }
    for ([[maybe_unused]] auto iteration : state) {
        application.RunFrame(1.0f / 60.0f);
    }
    ReportCostPerObject(state);
}
BENCHMARK(Update)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// Groups of ten objects, each with a pose, a tag and a component that refers to its group.
std::string LevelText(int objects) {
    constexpr int kGroupSize = 10;
    std::string text = "children:\n";
    for (int group = 0; group < objects / kGroupSize; ++group) {
        text += fmt::format("  - name: Group{0}\n    position: [{0}, 0]\n    children:\n", group);
        // Starts at 1 because the group itself is the tenth object: 500 objects make 50 groups of
        // one parent and nine crates.
        for (int i = 1; i < kGroupSize; ++i) {
            text += fmt::format(
                "      - name: Crate{0}\n        tag: Box\n        position: [{0}.25, 1.5]\n"
                "        rotation: 15\n        components:\n"
                "          - Drifter: {{velocity: [0.5, -0.25], leader: ..}}\n",
                i);
        }
    }
    return text;
}

/// Reading, parsing, building, copying and waking a level.
void LevelLoad(benchmark::State& state) {
    const engine::TemporaryFolder store;
    engine::WriteWholeFile(store.Path() / "Levels/Big.yaml", LevelText(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Held in an optional so that `reset()` below can destroy it while the timer is paused,
        // before the next iteration builds another.
        std::optional<engine::Application> application(std::in_place);
        application->Provide<engine::ResourceStore>(store.Path());
        engine::Service<engine::TypeRegistry>().Add<Drifter>();
        state.ResumeTiming();

        if (!engine::LoadLevel("Big")) {
            state.SkipWithError("the level has mistakes");
            break;
        }
        engine::Service<engine::Scene>().Settle();

        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
    ReportCostPerObject(state);
}
BENCHMARK(LevelLoad)->Arg(500)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
