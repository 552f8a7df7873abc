#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/assets/files.h"
#include "engine/host/atomic_file.h"
#include "engine/math/random_generator.h"
#include "engine/object/application.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/zip_helper.h"

namespace {

using game::CommonData;
using game::CommonDataPtr;
using Clock = std::chrono::steady_clock;

/// Like what a level's component saves: a few values, and a nested record or two.
CommonDataPtr ComponentRecord(engine::RandomGenerator& random) {
    const CommonDataPtr record = CommonData::Create();
    record->SetValue("_state", random.Range(0, 5));
    record->SetValue("_isTriggered", random.Range(0, 2) == 1);
    record->SetValue("_progress", random.Range(0.0f, 1.0f));
    record->SetValue("_animation", fmt::format("idle_{}", random.Range(0, 20)));
    record->SetValue("_position",
                     engine::Vec3(random.Range(-50.0f, 50.0f), random.Range(0.0f, 9.0f), 0.0f));
    record->SetValue("_items", std::vector{random.Range(0, 900), random.Range(0, 900)});
    return record;
}

/// Levels of small records and no thumbnail, which is the most work outside zlib for its size.
CommonDataPtr WorldRecord(std::size_t size) {
    engine::RandomGenerator random(1);
    const CommonDataPtr world = CommonData::Create();
    std::string bytes;
    for (int id = 0; bytes.size() < size; ++id) {
        const CommonDataPtr level = CommonData::Create();
        for (int component = 0; component < 50; ++component) {
            const auto word = [&] { return random.Range(0, std::numeric_limits<int>::max()); };
            level->SetValue(fmt::format("{:08x}{:08x}{:08x}{:08x}", word(), word(), word(), word()),
                            ComponentRecord(random));
        }
        level->WriteStreamData(bytes);
        world->SetValue(std::to_string(id), level);
    }
    return world;
}

/// A record of 1 MB, to the disk and back. "outsideZlib" is a share of the whole time, the waits
/// for the disk included.
void SaveFile(benchmark::State& state) {
    const engine::Application application;
    const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "ProfileData";
    const CommonDataPtr world = WorldRecord(1 << 20);

    Clock::duration inZlib{};
    const auto timed = [&](std::string (*zip)(std::string_view), std::string_view bytes) {
        const Clock::time_point before = Clock::now();
        std::string result = zip(bytes);
        inZlib += Clock::now() - before;
        return result;
    };

    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        std::string written;
        world->WriteStreamData(written);
        if (engine::WriteFileAtomically(file, timed(game::ZipHelper::Compress, written))) {
            state.SkipWithError("the file cannot be written");
            return;
        }
        const std::string read = timed(game::ZipHelper::Decompress, *engine::ReadWholeFile(file));
        game::ByteReader stream(read);
        CommonData().ReadStreamData(stream);
    }
    state.counters["outsideZlib"] =
        1.0 - std::chrono::duration<double>(inZlib) / (Clock::now() - start);
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
