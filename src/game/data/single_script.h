#pragma once

#include <memory>

#include "engine/object/application.h"

namespace game {

/// A plain object of which the game has one, made on first use and kept for the run.
template <class T>
class SingleScript {
public:
    virtual ~SingleScript() = default;

    static T& Instance() {
        std::unique_ptr<T>& instance = engine::Service<Slot>().instance;
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<SingleScript&>(*instance).Awake();
        }
        return *instance;
    }

protected:
    /// Runs once, when `Instance` already gives this object.
    virtual void Awake() {}

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

}  // namespace game
