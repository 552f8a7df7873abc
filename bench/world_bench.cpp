#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/host/host.h"
#include "engine/host/virtual_devices.h"
#include "engine/object/transform.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/entities/role_controller.h"
#include "game/sidelight.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace {

using game::GameManager;
using game::GameState;

constexpr int kQuay = 1011;
constexpr int kBreakwater = 1013;

/// The shipped game without a window, on the quay, with the player in control.
class SampleGame {
public:
    SampleGame() : _host(game::kSidelight, engine::Presentation::Headless) {
        _host.BeginRun();
        _host.EnterLevel(game::kSidelight.firstLevel);
        game::MainGame::Instance().StartInScene(kQuay);
        do {
            Step();
        } while (GameManager::Instance().AutoSaveWorldData().empty() ||
                 !GameState::IsEnabledPlayerAndInput());
    }

    /// Gives the frame's real time in seconds.
    double Step() {
        const auto start = std::chrono::steady_clock::now();
        _host.RunFrame(1.0f / 60.0f);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// Gives the longest frame on the way.
    double SaveAt(int savePoint) {
        constexpr int kFramesOfASave = 4;
        GameManager::Instance().AutoSaveWorld(savePoint);
        double longest = 0.0;
        for (int frame = 0; frame < kFramesOfASave; ++frame) {
            longest = std::max(longest, Step());
        }
        return longest;
    }

private:
    engine::Host _host;
};

/// Walking to and fro. "speed" is the role's, to show that it does.
void PlayFrame(benchmark::State& state) {
    constexpr int kFramesEachWay = 60;
    SampleGame sample;
    engine::VirtualDevices hands;
    const auto x = [] { return game::RoleController::Instance()->GetTransform().Position().x; };
    double walked = 0.0;
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        if (frame % kFramesEachWay == 0) {
            const bool goesRight = frame / kFramesEachWay % 2 == 0;
            hands.SetKey(engine::Key::A, !goesRight);
            hands.SetKey(engine::Key::D, goesRight);
        }
        const float before = x();
        sample.Step();
        walked += std::abs(x() - before);
        ++frame;
    }
    state.counters["speed"] = walked * 60.0 / state.iterations();
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);

/// The frame of a save into a full profile. The real time includes the wait for the disk.
void AutoSave(benchmark::State& state) {
    SampleGame sample;
    const auto savePoints = game::ConfigMgr::Instance().GetAllConfig<game::SavePointConfig>();
    for (const auto& savePoint : savePoints) {
        sample.SaveAt(savePoint->id);
    }
    for (auto _ : state) {
        state.SetIterationTime(sample.SaveAt(savePoints.front()->id));
    }
    const auto& entries = GameManager::Instance().AutoSaveWorldData();
    state.counters["entries"] = entries.size();
    state.counters["thumbnailBytes"] = entries.back()->GetBytes(game::save_entry::kPhoto)->size();
}
BENCHMARK(AutoSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

/// The longest frame of a teleport, between the two largest levels.
void Teleport(benchmark::State& state) {
    SampleGame sample;
    for (auto _ : state) {
        GameManager& manager = GameManager::Instance();
        const bool isOnQuay = manager.CurrentWorld()->CurrentLoadedSceneId() == kQuay;
        manager.TeleportScene({.sceneId = isOnQuay ? kBreakwater : kQuay,
                               .targetDoorName = isOnQuay ? "ToQuay" : "ToBreakwater"});
        double longest = 0.0;
        while (!GameState::IsEnabledPlayerAndInput()) {
            longest = std::max(longest, sample.Step());
        }
        // In this one the level's objects are initialised.
        state.SetIterationTime(std::max(longest, sample.Step()));
    }
}
BENCHMARK(Teleport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
