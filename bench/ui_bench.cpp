/*
 * Times frames of a user interface without a window's drawing, up to the finished draw list. Both
 * benchmarks go through one function that builds the panel and runs the loop, and they differ only
 * in the callback applied to the panel before each frame. Work that only a first frame does stays
 * out of the results, since one frame runs before the counters are cleared.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/files.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/ui_updater.h"

namespace {

using namespace engine;

/// A grid of 250 cells, each an image with a text on it.
Canvas& MakePanel() {
    constexpr int kCells = 250;
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Image({8, 8}, kWhite)));
    SceneObject& panel = CreateObject("Panel");
    Canvas& canvas = panel.AddComponent<Canvas>();
    canvas.SetReferenceHeight(1300.0f);
    panel.AddComponent<GridLayout>();
    for (int i = 0; i < kCells; ++i) {
        SceneObject& cell = CreateObject("Cell", panel);
        cell.AddComponent<UiImage>().SetSprite(sprite);
        CreateObject("Label", cell).AddComponent<Text>().SetText(fmt::format("灯 {}", i));
    }
    return canvas;
}

/// A frame up to the list that the graphics device is given, with the mouse over the first cell.
void RunUiFrames(benchmark::State& state, void (*change)(SceneObject& panel)) {
    constexpr float kFrame = 1.0f / 60.0f;
    const TemporaryFolder store;
    Application application;
    application.Provide<ResourceStore>(store.Path());
    Canvas& canvas = MakePanel();
    Devices().Post(MouseMoved{{1.0f, Screen::Size().y - 1.0f}});
    DrawList list;
    const auto runFrame = [&] {
        change(canvas.Owner());
        application.RunFrame(kFrame);
        list.Begin({{}, Screen::Size()}, 1.0f);
        canvas.Draw(list);
    };
    runFrame();

    // The assignment gives back the updater's own stats, so this clears them and keeps a reference
    // that sees the later counts.
    UiStats& stats = Service<UiUpdater>().stats = {};
    for (auto _ : state) {
        runFrame();
    }
    // The library divides such a counter by the iterations: 500 meshes in 250 frames show as 2.
    const auto perFrame = [](int count) {
        return benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    };
    // Read once after the loop, so this describes the last frame and is not divided.
    state.counters["drawCalls"] = static_cast<double>(list.Runs().size());
    state.counters["layouts"] = perFrame(stats.layouts);
    state.counters["meshes"] = perFrame(stats.meshes);
    state.counters["batchings"] = perFrame(stats.batchings);
}

void UiFrame(benchmark::State& state) {
    RunUiFrames(state, [](SceneObject&) {});
}
BENCHMARK(UiFrame)->Unit(benchmark::kMicrosecond);

/// One text changes on every frame.
void UiFrameChanging(benchmark::State& state) {
    RunUiFrames(state, [](SceneObject& panel) {
        // The remainder keeps the label to three digits at most, while consecutive frame numbers
        // still give different texts.
        panel.GetComponentInChildren<Text>()->SetText(fmt::format("{}", Time::Frame() % 1000));
    });
}
BENCHMARK(UiFrameChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
