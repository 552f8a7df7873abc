#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/object/ref.h"

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// Work that is spread over frames: a coroutine that can `co_await` the waits below, another
/// `Routine` (which runs as a part of it) or a `RoutineHandle`. It does nothing until it is
/// awaited or given to `Component::StartRoutine`.
///
/// A member routine keeps its own object readable for as long as it lasts, if that is a
/// component (pinned) or derives from `std::enable_shared_from_this` (shared).
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const noexcept { return !_frame || _frame.done(); }
    Handle await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Handle frame) : _frame(frame) {}

    Handle _frame;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) {
        if constexpr (std::derived_from<Self, Object>) {
            _pinnedSelf = static_cast<const Object&>(self);
        } else if constexpr (requires { self.weak_from_this(); }) {
            _sharedSelf = self.weak_from_this().lock();
        }
    }

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _exception = std::current_exception(); }

private:
    friend class Routine;
    friend class RoutineScheduler;
    friend struct Wait;

    detail::RunningRoutine* _run = nullptr;
    Handle _caller;
    std::exception_ptr _exception;
    Pin<const Object> _pinnedSelf;
    std::shared_ptr<const void> _sharedSelf;
};

/// What a routine is waiting for. Make one with the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Scaled, Unscaled, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double until = 0.0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}
};

/// Resumes after the next frame's `Update`, at any time scale.
Wait NextFrame();

/// These resume in the first later frame by which that much time has passed.
Wait WaitSeconds(float seconds);
Wait WaitSecondsUnscaled(float seconds);

/// Resumes once the frame has been drawn.
Wait EndOfFrame();

/// Does not wait if the condition holds; otherwise tests it once in each later frame.
Wait WaitUntil(std::function<bool()> condition);

/// Refers to a started routine. It is false once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;

    /// Harmless when there is nothing to stop.
    void Stop() const;

    /// Waits for it to end, however it does.
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;

    std::weak_ptr<detail::RunningRoutine> _run;
};

namespace detail {
template <class T>
constexpr bool kBorrows =
    std::is_reference_v<T> || std::is_pointer_v<T> || std::is_same_v<T, std::string_view>;
}

}  // namespace engine

/// `First` is the object of a member routine, which can only be a reference.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(!(engine::detail::kBorrows<std::remove_reference_t<First>> || ... ||
                    engine::detail::kBorrows<Rest>),
                  "A routine outlives its call: take values and Refs, not references or views.");
    using promise_type = engine::Routine::promise_type;
};
