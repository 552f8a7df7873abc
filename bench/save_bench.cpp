#include <ctime>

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

/// As incompressible as a PNG file, and as large as that of a save.
game::ByteArray Thumbnail(engine::RandomGenerator& random) {
    const auto bytes = std::make_shared<std::string>(80 << 10, '\0');
    std::ranges::generate(*bytes, [&] { return static_cast<char>(random.Range(0, 256)); });
    return bytes;
}

/// The thumbnails, and levels of small records for the rest.
CommonDataPtr WorldRecord(std::size_t size, int thumbnails) {
    engine::RandomGenerator random(1);
    const CommonDataPtr world = CommonData::Create();
    for (int i = 0; i < thumbnails; ++i) {
        world->SetValue(std::to_string(i), Thumbnail(random));
    }
    std::string bytes;
    world->WriteStreamData(bytes);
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

/// A record of 1 MB, to the disk and back. "outsideZlib" is a share of the processor's time; the
/// rest of the real time is the wait for the disk.
void SaveFile(benchmark::State& state) {
    const engine::Application application;
    const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "ProfileData";
    const CommonDataPtr world = WorldRecord(1 << 20, static_cast<int>(state.range(0)));

    std::clock_t inZlib = 0;
    const auto timed = [&](auto zip, std::string_view bytes) {
        const std::clock_t before = std::clock();
        std::string result = zip(bytes);
        inZlib += std::clock() - before;
        return result;
    };

    const std::clock_t start = std::clock();
    for (auto _ : state) {
        std::string written;
        world->WriteStreamData(written);
        if (engine::WriteFileAtomically(file, timed(game::ZipHelper::Compress, written))) {
            state.SkipWithError("the file cannot be written");
            return;
        }
        const std::string read =
            timed([](std::string_view stream) { return game::ZipHelper::Decompress(stream); },
                  *engine::ReadWholeFile(file));
        game::ByteReader stream(read);
        CommonData().ReadStreamData(stream);
    }
    state.counters["outsideZlib"] = 1.0 - static_cast<double>(inZlib) / (std::clock() - start);
}
// A full profile has six thumbnails. With none, the work outside zlib is at its most.
BENCHMARK(SaveFile)
    ->ArgName("thumbnails")
    ->Arg(6)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
