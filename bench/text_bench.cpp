#include <benchmark/benchmark.h>

#include "engine/assets/files.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_layout.h"

namespace {

std::string MixedText(int length) {
    constexpr std::string_view kPassage =
        "The lighthouse has been dark for <color=#FFB347>three nights</color>, and the boats "
        "won’t leave the harbour. 灯塔已经熄灭了三个晚上，渔船都不肯出港。守塔人说：“<b>别上去"
        "</b>，楼梯断了。”可是我们还是想去看一看，也许能把它修好。\n";
    std::string text;
    while (engine::TextLayout(text, {}, {}).CharacterCount() < length) {
        text += kPassage;
    }
    return text;
}

/// From a string of 2,000 characters to its quads, with glyphs that have been rendered before.
void TextLayout(benchmark::State& state) {
    const engine::TemporaryFolder store;
    engine::Application application;
    application.Provide<engine::ResourceStore>(store.Path());
    const std::string text = MixedText(2000);
    const auto typeset = [&] {
        return BuildTextGeometry(engine::TextLayout(text, {}, {{}, {900.0f, 600.0f}}), 1.0f);
    };
    typeset();
    for (auto _ : state) {
        benchmark::DoNotOptimize(typeset());
    }
}
BENCHMARK(TextLayout)->Unit(benchmark::kMillisecond);

/// What the first text of a run costs: finding and opening the fonts, and rendering glyphs.
void FirstText(benchmark::State& state) {
    const engine::TemporaryFolder store;
    for (auto _ : state) {
        engine::Application application;
        application.Provide<engine::ResourceStore>(store.Path());
        const engine::TextLayout layout("<b>Sidelight</b> 新游戏 Continue 设置", {},
                                        {{}, {900, 60}});
        benchmark::DoNotOptimize(BuildTextGeometry(layout, 1.0f));
    }
}
BENCHMARK(FirstText)->Unit(benchmark::kMillisecond);

}  // namespace
