#pragma once

#include <functional>
#include <utility>

#include "engine/object/log.h"

namespace engine {

/// Runs a callback when it goes out of scope, as when the routine that holds it dies midway.
/// An exception from the callback is logged.
class [[nodiscard]] ScopeExit {
public:
    ScopeExit() = default;
    explicit ScopeExit(std::function<void()> onExit) : _onExit(std::move(onExit)) {}
    ScopeExit(ScopeExit&& other) noexcept : _onExit(std::exchange(other._onExit, nullptr)) {}
    ScopeExit& operator=(ScopeExit other) noexcept {
        std::swap(_onExit, other._onExit);
        return *this;
    }
    ~ScopeExit() { RunNow(); }

    void RunNow() {
        if (const auto onExit = std::exchange(_onExit, nullptr)) {
            Guarded(nullptr, onExit);
        }
    }
    void Dismiss() { _onExit = nullptr; }

private:
    std::function<void()> _onExit;
};

}  // namespace engine
