#pragma once

#include <array>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/clock.h"
#include "engine/object/object.h"

namespace engine {

/// The points of a frame at which an engine module does its work, in order.
enum class Phase {
    Input,    ///< Devices are read and actions fire.
    Pointer,  ///< Pointer events reach the UI and the world.
    // FixedUpdate, then Physics, once for each fixed step.
    Physics,
    // Update, then routines.
    Tweens,
    Animation,
    // LateUpdate.
    Cameras,
    Layout,
    Audio,
    Draw,
    // Routines that wait for the end of the frame, destruction, the level swap, quitting.
};

namespace detail {

std::size_t NextTypeSlot();

/// A small number that stands for `T`, for tables indexed by type.
template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}

}  // namespace detail

/// One run of the game. It owns everything that lasts for a run, as services, and steps frames.
/// There is one at a time; when it is gone the process can start another.
///
/// It ends in a fixed order: the scene's objects are disabled and destroyed, then the services
/// go, the one made last first.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Throws when there is none.
    static Application& Current() { return _current ? *_current : ThrowNoApplication(); }
    static bool Exists() { return _current != nullptr; }

    /// Runs one frame that follows the previous one by `seconds` of real time.
    void RunFrame(float seconds);

    /// Calls `step` at that point of every frame, for as long as frames run.
    void AddSystem(Phase phase, std::function<void()> step);

    /// Asks to end the run once this frame is over.
    void Quit() { _quitRequested = true; }
    bool HasQuit() const { return _hasQuit; }

    /// True while the application is destroying its objects and services.
    bool IsShuttingDown() const { return _shuttingDown; }

    /// Tells every awake component when the window gains or loses the focus.
    void SetFocused(bool focused);
    bool IsFocused() const { return _focused; }

    Clock& GetClock() { return _clock; }

    /// The service of that type, or null if nobody has made it.
    template <class T>
    T* FindService() const {
        const std::size_t slot = detail::TypeSlot<T>();
        return slot < _servicesByType.size() ? static_cast<T*>(_servicesByType[slot]) : nullptr;
    }

    /// Installs a service that needs arguments, or one that stands behind an interface `T`.
    /// Throws if there is one already.
    template <class T, std::derived_from<T> Concrete = T, class... Args>
    Concrete& Provide(Args&&... args) {
        auto service = std::make_shared<Concrete>(std::forward<Args>(args)...);
        AddService(detail::TypeSlot<T>(), std::shared_ptr<T>(service));
        return *service;
    }

    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

private:
    struct OwnedService {
        std::size_t slot;
        std::shared_ptr<void> instance;
    };

    [[noreturn]] static Application& ThrowNoApplication();
    void AddService(std::size_t slot, std::shared_ptr<void> instance);
    void AdvanceClock(float seconds);
    void RunFixedSteps();
    void RunSystems(Phase phase);

    static constinit Application* _current;

    detail::ObjectTable _objects;
    Clock _clock;
    std::vector<OwnedService> _services;
    std::vector<void*> _servicesByType;
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Draw) + 1> _systems;
    bool _focused = true;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
    bool _shuttingDown = false;
};

/// The running application's one `T`, made on first use if it can be made without arguments.
/// A service that needs another until its own end asks for it in its constructor.
template <class T>
T& Service() {
    Application& application = Application::Current();
    if (T* service = application.FindService<T>()) {
        return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return application.Provide<T>();
    } else {
        Application::ThrowMissingService(typeid(T));
    }
}

}  // namespace engine
