#include "engine/host/host.h"

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/assets/levels.h"
#include "engine/assets/resource_store.h"
#include "engine/audio/mixer.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sdl/event_pump.h"
#include "engine/host/sdl/library.h"
#include "engine/host/sdl/window.h"
#include "engine/host/types.h"
#include "engine/input/input.h"
#include "engine/object/logger.h"
#include "engine/object/random.h"
#include "engine/object/scene.h"
#include "engine/render/graphics.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

std::filesystem::path StoreBesideProgram() {
    return sdl::ProgramFolder() / "store";
}

/// Pictures, on the device and decoded, come and go with each level. Left to itself, the C
/// library soon keeps blocks of that size in its heap, where the holes that they leave stay
/// resident; blocks of their own go back to the system as soon as they are freed.
///
/// Setting that threshold also fixes the one for handing back the free top of a heap at its
/// smallest, 128 KiB, and the driver frees and takes again more than that on every frame (what a
/// frame's vertices are copied into): the heap then shrank and grew on each, and every page
/// taken again was faulted in anew, most of a millisecond on each frame of a crowd. The free top is
/// kept up to a few frames' worth; when a level's pictures go, the device still hands back all that
/// is free.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLeastOwnBlock = 1 << 20;
    constexpr int kMostKeptFreeTop = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLeastOwnBlock);
    mallopt(M_TRIM_THRESHOLD, kMostKeptFreeTop);
#endif
}

void PrintComplaint(const LogEntry& entry) {
    if (entry.level != LogLevel::Info) {
        std::fprintf(stderr, "%s\n", entry.ToString().c_str());
    }
}

Host::Host(const GameInfo& game, Presentation presentation)
    : _game(game),
      _headless(presentation == Presentation::Headless),
      _library(std::make_unique<sdl::Library>(_headless)),
      _window(std::make_unique<sdl::Window>(game, presentation)),
      _events(std::make_unique<sdl::EventPump>(_headless)) {
    GiveBackLargeBlocks();
}

Host::~Host() = default;

void Host::BeginRun(const RunSettings& settings) {
    EndRun();
    Application& application = _application.emplace();
    application.Provide<Platform>(settings.machine);
    StartLog(settings);
    SeedRandom(settings.seed);

    RegisterEngineTypes(Service<TypeRegistry>());
    if (_game.registerTypes) {
        _game.registerTypes(Service<TypeRegistry>());
    }
    application.Provide<ResourceStore>(settings.store);

    if (!_headless) {
        Service<Mixer>().OpenSpeakers();
    }
    SetUpDisplay(settings);
    _events->BeginRun();
    Service<Graphics>().Attach();
}

void Host::EndRun() {
    _application.reset();
    _logFile.reset();
}

void Host::EnterLevel(std::string_view name) {
    if (!LoadLevel(name)) {
        throw std::runtime_error(fmt::format("cannot start without the level '{}'", name));
    }
    Service<Scene>().Settle();
}

void Host::RunFrame(float seconds) {
    _events->Pump();
    _application->RunFrame(seconds);
    _events->SendFeedback();
    if (!_headless) {
        _window->Follow(Service<Display>());
    }
}

void Host::RunUntilQuit() {
    using std::chrono::steady_clock;
    FramePacer::Instant lastStart = steady_clock::now();
    FramePacer pacer(lastStart);
    while (!_application->HasQuit()) {
        const FramePacer::Instant now = steady_clock::now();
        const FramePacer::Instant next = pacer.NextFrame(now, Service<Display>().FrameCap());
        _flatOut = next <= now;
        std::this_thread::sleep_until(next);
        const FramePacer::Instant start = steady_clock::now();
        RunFrame(std::chrono::duration<float>(start - std::exchange(lastStart, start)).count());
    }
}

void Host::StartLog(const RunSettings& settings) {
    const std::filesystem::path file =
        Service<Platform>().DataFolder() / fmt::format("{}.log", _game.fileName);
    _logFile.emplace(file);
    Logger& logger = Service<Logger>();
    logger.written.Connect([this](const LogEntry& entry) { _logFile->Write(entry.ToString()); });
    logger.written.Connect(settings.onLog);
    if (!_logFile->IsOpen()) {
        LogWarning("cannot write {}", file.string());
    }
}

void Host::SetUpDisplay(const RunSettings& settings) {
    Display& display = Service<Display>();
    display.SetMonitor(
        Monitor::OfSize(_headless ? settings.headlessDesktop : _window->DesktopSize()));
    display.SetResolution(_game.resolution, _game.windowMode);
    if (_headless) {
        return;
    }
    display.pointerWarped.Connect([this](Vec2 to) { _events->WarpPointer(*_window, to); });
    _window->Follow(display);
    _application->AddSystem(Phase::Draw, [this] { Present(); });
}

void Host::Present() {
    if (_window->IsMinimized()) {
        return;
    }
    Graphics& graphics = Service<Graphics>();
    graphics.DrawFrame(_window->Size());
    if (_flatOut) {
        graphics.PresentLater([this] { _window->SwapBuffers(); });
    } else {
        _window->SwapBuffers();
    }
}

int RunGame(const GameInfo& game) {
    try {
        Host host(game, Presentation::Window);
        host.BeginRun({.machine = Machine::Real(game.fileName), .seed = std::random_device()()});
        host.EnterLevel(game.firstLevel);
        host.RunUntilQuit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", game.fileName, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
