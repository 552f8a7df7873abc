#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/log.h"
#include "engine/object/ref.h"

namespace engine {

/// Names one connection to a signal. 0 is none.
using ListenerId = InstanceId;

/// Calls its listeners in the order they connected. A listener may connect, disconnect or destroy
/// anything, the signal included: those present at the start and still connected are called once.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { DisconnectAll(); }

    /// Listens until `owner` is destroyed, so the callback may capture the owner's `this`.
    ListenerId Connect(const Object& owner, Callback callback) {
        return Add({.owner = owner, .callback = std::move(callback)});
    }

    /// Listens until disconnected.
    ListenerId Connect(Callback callback) { return Add({.callback = std::move(callback)}); }

    void Disconnect(ListenerId id) {
        DisconnectIf([id](const Listener& listener) { return listener.id == id; });
    }
    void Disconnect(const Object& owner) {
        DisconnectIf([&](const Listener& it) { return it.owner.Id() == owner.GetInstanceId(); });
    }
    void DisconnectAll() {
        DisconnectIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, &Listener::IsListening);
    }

    /// A listener's exception is logged, and the others are still called.
    void Emit(Args... args) const {
        ForEach([&](Listener& it) { Guarded(it.owner.Get(), [&] { it.callback(args...); }); });
    }

    /// A listener's exception reaches the caller, and the listeners behind it are not called.
    void EmitOrThrow(Args... args) const {
        ForEach([&](Listener& listener) { listener.callback(args...); });
    }

private:
    struct Listener {
        ListenerId id = NewInstanceId();
        Ref<const Object> owner;
        Callback callback;
        bool connected = true;

        bool IsListening() const { return connected && (owner.Id() == 0 || owner); }
    };
    /// Replaced on every change and never edited, so a walk needs no copy of it.
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<Listeners> StillListening() const {
        auto kept = std::make_shared<Listeners>();
        if (_listeners) {
            std::ranges::copy_if(*_listeners, std::back_inserter(*kept), &Listener::IsListening);
        }
        return kept;
    }

    ListenerId Add(Listener listener) {
        const ListenerId id = listener.id;
        auto listeners = StillListening();
        listeners->push_back(std::make_shared<Listener>(std::move(listener)));
        _listeners = std::move(listeners);
        return id;
    }

    template <class Predicate>
    void DisconnectIf(Predicate matches) {
        if (!_listeners) {
            return;
        }
        for (const auto& listener : *_listeners) {
            listener->connected = listener->connected && !matches(*listener);
        }
        _listeners = StillListening();
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto listeners = _listeners) {
            for (const auto& listener : *listeners) {
                if (listener->IsListening()) {
                    visit(*listener);
                }
            }
        }
    }

    std::shared_ptr<const Listeners> _listeners;
};

}  // namespace engine
