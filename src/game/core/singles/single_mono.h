#pragma once

#include <any>
#include <string_view>
#include <typeinfo>

#include "engine/object/application.h"
#include "game/core/base_mono.h"

namespace game {

/// What `SingleMono` does whatever its class.
class SingleMonoBase : public BaseMono {
public:
    /// Calls a described method by name; nothing happens if there is none.
    void Invoke(std::string_view method, const std::any& argument = {});

protected:
    /// Takes the place of `Awake`, once `Instance` is this component. Overrides call it first.
    virtual void OnAwake() {}

    /// The first active component of a registered class, or else a new one on an object that is
    /// named after the class and survives level swaps.
    static engine::Component& FindOrCreate(const std::type_info& type);
};

/// A component of which the game has one. The one that woke last is the instance.
template <class T>
class SingleMono : public SingleMonoBase {
public:
    static T& Instance() {
        if (!Current()) {
            Current() = static_cast<T&>(FindOrCreate(typeid(T)));
        }
        return *Current();
    }

    /// Null where `Instance` would have to look for one or make one.
    static engine::Ref<T> Existing() { return Current(); }

protected:
    void Awake() final {
        Current() = static_cast<T*>(this);
        OnAwake();
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Current() { return engine::Service<Slot>().instance; }
};

}  // namespace game
