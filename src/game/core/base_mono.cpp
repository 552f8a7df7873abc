/*
 * Ties subscriptions on the global event bus to a component's life. Both `AddGlobalEvent`
 * overloads wrap the callback in a check of the component and go through `Subscribe`, which keeps
 * the listener's id; `OnDestroy` removes whatever is still listed.
 */
#include "game/core/base_mono.h"

#include "engine/object/scope_exit.h"

namespace game {

int BaseMono::AddGlobalEvent(EventList event, EventCallback callback, bool useInit,
                             const EventParam& param) {
    if (!callback) {
        return EventMgr::kNoListener;
    }
    // Pinned, not referred to: a component that never woke gets no `OnDestroy` to unsubscribe in.
    const auto guarded = [self = engine::Pin(*this), callback](const EventParam& sent) {
        if (self->IsActiveAndEnabled()) {
            callback(sent);
        } else {
            self->RemoveGlobalEvent();
        }
    };
    // The event becomes a plain number, so both overloads share one range of ids on the bus.
    return Subscribe(static_cast<int>(event), guarded, useInit, param);
}

int BaseMono::AddGlobalEvent(int eventId, EventCallback callback, bool useInit,
                             const EventParam& param) {
    if (!callback) {
        return EventMgr::kNoListener;
    }
    const auto whileAlive = [self = engine::Pin(*this), callback](const EventParam& sent) {
        if (self.IsAlive()) {
            callback(sent);
        } else {
            self->RemoveGlobalEvent();
        }
    };
    return Subscribe(eventId, whileAlive, useInit, param);
}

void BaseMono::RemoveGlobalEvent() {
    // The list is emptied before the bus is told, so the loop walks a copy that no later change
    // can touch.
    for (const int id : std::exchange(_listenerIds, {})) {
        EventMgr::RemoveSingle(id);
    }
}

void BaseMono::RemoveGlobalEvent(int listenerId) {
    std::erase(_listenerIds, listenerId);
    EventMgr::RemoveSingle(listenerId);
}

void BaseMono::OnDestroy() {
    RemoveGlobalEvent();
}

int BaseMono::Subscribe(int eventId, EventCallback callback, bool useInit,
                        const EventParam& param) {
    const int id = EventMgr::Add(eventId, callback);
    // Listed last, so that it outlasts a first call which ends the earlier subscriptions.
    const engine::ScopeExit list([this, id] { _listenerIds.push_back(id); });
    // This first call passes the caller's check too: if an `EventList` subscriber is disabled, its
    // callback is not run and its earlier subscriptions end, but the new one stays.
    if (useInit) {
        callback(param);
    }
    return id;
}

}  // namespace game
