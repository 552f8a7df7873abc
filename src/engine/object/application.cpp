/*
 * Owns a run's services and clock and steps its frames. Services sit in a list that keeps their
 * order of creation and in a table by type slot that makes lookup quick. Each frame advances the
 * clock, then alternates scene callbacks, routines and the registered systems in a fixed order.
 * Fixed steps run from a backlog of scaled time.
 */
#include "engine/object/application.h"

#include "engine/object/logger.h"
#include "engine/object/routine_scheduler.h"
#include "engine/object/scene.h"

namespace engine {

constinit Application* Application::_current = nullptr;

// TypeSlot keeps each number in a static, so slots outlast any one application.
std::size_t detail::NextTypeSlot() {
    static constinit std::size_t next = 0;
    return next++;
}

Application::Application() {
    if (_current) {
        throw std::logic_error("an application is running already");
    }
    // Service() finds the application through this, so it is set before any service is made.
    _current = this;
    detail::objectTable = &_objects;

    // Made first, so that every other service can use them to its end.
    Provide<Logger>();
    Provide<TypeRegistry>();
    Provide<Scene>();
    Provide<RoutineScheduler>();
}

Application::~Application() {
    _shuttingDown = true;
    Service<Scene>().DestroyEverything();
    _systems = {};
    while (!_services.empty()) {
        const OwnedService newest = std::move(_services.back());
        _services.pop_back();
        // The instance is released at the end of this pass, so its destructor can still find older
        // services but no longer itself.
        _servicesByType[newest.slot] = nullptr;
    }
    detail::objectTable = nullptr;
    _current = nullptr;
}

void Application::RunFrame(float seconds) {
    if (_inFrame) {
        throw std::logic_error("a frame cannot run inside another");
    }
    _inFrame = true;
    Scene& scene = Service<Scene>();
    RoutineScheduler& routines = Service<RoutineScheduler>();

    AdvanceClock(seconds);
    scene.RunStarts();
    RunSystems(Phase::Input);
    RunSystems(Phase::Pointer);
    RunFixedSteps();
    scene.RunUpdate();
    routines.ResumeAfterUpdate();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);
    scene.RunLateUpdate();
    RunSystems(Phase::Cameras);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Audio);
    RunSystems(Phase::Draw);
    routines.ResumeAtEndOfFrame();
    scene.Settle();

    // A request to quit shows only now, after the phases of its frame have run.
    _hasQuit = _quitRequested;
    _inFrame = false;
}

void Application::AddSystem(Phase phase, std::function<void()> step) {
    _systems[static_cast<int>(phase)].push_back(std::move(step));
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        Service<Scene>().SendFocus(focused);
    }
}

void Application::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("nobody has provided the service {}", ReadableName(type)));
}

Application& Application::ThrowNoApplication() {
    throw std::logic_error("no application is running");
}

void Application::AddService(std::size_t slot, std::shared_ptr<void> instance) {
    _servicesByType.resize(std::max(_servicesByType.size(), slot + 1));
    if (_servicesByType[slot]) {
        throw std::logic_error("a service was provided twice");
    }
    // FindService casts this back to `T*`, so the pointer must come from a `shared_ptr<T>`, as in
    // Provide.
    _servicesByType[slot] = instance.get();
    _services.push_back({slot, std::move(instance)});
}

void Application::AdvanceClock(float seconds) {
    ++_clock.frame;
    // Negative and NaN times count as 0. The upper limit also bounds how much backlog one long
    // frame can add.
    _clock.unscaledDelta = seconds > 0.0f ? std::min(seconds, Time::kLongestFrame) : 0.0f;
    _clock.delta = _clock.unscaledDelta * _clock.scale;
    _clock.unscaledNow += _clock.unscaledDelta;
    _clock.now += _clock.delta;
    _clock.fixedBacklog += _clock.delta;
}

void Application::RunFixedSteps() {
    // Code in a fixed step reads the fixed length as its delta; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(_clock.delta, Time::kFixedDelta);
    // With a step of 0.02, a backlog of 0.05 would run two and leave 0.01. The tolerance admits a
    // step that rounding left just short.
    while (_clock.fixedBacklog + Clock::kTolerance >= Time::kFixedDelta) {
        _clock.fixedBacklog -= Time::kFixedDelta;
        Service<Scene>().RunFixedUpdate();
        RunSystems(Phase::Physics);
    }
    _clock.delta = frameDelta;
}

void Application::RunSystems(Phase phase) {
    // By index: a step may bring a service to life, which adds its own.
    const auto& systems = _systems[static_cast<int>(phase)];
    // A deque keeps its elements in place when it grows at the end, so the running step stays
    // valid and added ones run in this same pass.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        Guarded(nullptr, systems[i]);
    }
}

}  // namespace engine
