#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/object/routine.h"

namespace game {

/// What a store answers later, on the main thread. A routine `co_await`s it for the value; copies
/// share one answer, and only the first value given counts.
template <class T>
class StoreAnswer {
public:
    StoreAnswer() : _value(std::make_shared<std::optional<T>>()) {}

    void Give(T value) const {
        if (!_value->has_value()) {
            *_value = std::move(value);
        }
    }

    bool IsReady() const { return _value->has_value(); }

    bool await_ready() const { return IsReady(); }
    void await_suspend(engine::Routine::Handle waiting) const {
        engine::WaitUntil([value = _value] { return value->has_value(); }).await_suspend(waiting);
    }
    T await_resume() const { return **_value; }

private:
    std::shared_ptr<std::optional<T>> _value;
};

}  // namespace game
