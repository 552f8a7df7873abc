#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>

#include "game/core/events/event_list.h"
#include "game/data/configs/row_id.h"

namespace game {

/// An event's parameter: nothing, one value, or an array of them.
using EventParam = std::any;

/// What listens to an event: a function of its parameter, or of nothing if it has no use for it.
class EventCallback {
public:
    EventCallback(std::nullptr_t = nullptr) {}

    template <std::invocable<const EventParam&> Function>
        requires(!std::same_as<Function, EventCallback>)
    EventCallback(Function function) : _function(std::move(function)) {}

    template <std::invocable<> Function>
    EventCallback(Function function) : _function([function](const EventParam&) { function(); }) {}

    /// For a function of the parameter's own type. Any other parameter is a cast error.
    template <class T, std::invocable<const T&> Function>
    static EventCallback Of(Function function) {
        return [function](const EventParam& param) { function(std::any_cast<const T&>(param)); };
    }

    explicit operator bool() const { return _function != nullptr; }
    void operator()(const EventParam& param) const { _function(param); }

private:
    std::function<void(const EventParam&)> _function;
};

/// One registration on the bus.
class EventData {
public:
    EventData(int eventId, int instanceId) : _eventId(eventId), _instanceId(instanceId) {}

    int EventID() const { return _eventId; }
    /// The listener's id. No other registration of the run has it.
    int InstanceID() const { return _instanceId; }

    void SetAction(EventCallback callback);
    void DoEvent(const EventParam& param) const;

private:
    int _eventId;
    int _instanceId;
    std::shared_ptr<const EventCallback> _callback;
};

/// The global event bus. Components listen through `BaseMono::AddGlobalEvent`, which ends their
/// subscriptions with them.
class EventMgr {
public:
    static constexpr int kNoListener = -1;

    /// Returns the listener's id. With `useInit` the callback is also called at once with `param`.
    static int Add(int eventId, EventCallback callback, bool useInit = false,
                   const EventParam& param = {});
    static int Register(EventList event, EventCallback callback, bool useInit = false,
                        const EventParam& param = {});

    /// Calls, newest first, each listener that is there at the start and still is at its turn, and
    /// returns whether any is left. A listener's exception reaches the sender.
    static bool Send(int eventId, const EventParam& param = {});
    static bool Send(EventList event, const EventParam& param = {});
    /// A table's row goes as its plain id, which is what every listener takes.
    template <class T>
    static bool Send(EventList event, RowId<T> id) {
        return Send(event, EventParam(static_cast<int>(id)));
    }
    static void SendSingle(int listenerId, const EventParam& param = {});

    static void RemoveSingle(int listenerId);
    static void Remove(int eventId);
    static void RemoveAll();

    /// For use on the spot; null if there is no such listener.
    static EventData* FindEventData(int listenerId);
    static int ListenerCount();
};

}  // namespace game
