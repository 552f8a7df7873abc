/*
 * Runs the global bus from two tables, one listing the listener ids of each event and one holding
 * each listener's registration. Adding fills both and removing empties both, so an id in a list
 * normally has a record. Sending walks the ids from newest to oldest and looks each up afresh,
 * which lets callbacks add or remove listeners in the middle of a send.
 */
#include "game/core/events/event_mgr.h"

#include <unordered_map>

#include "engine/object/application.h"

namespace game {
namespace {

struct Bus {
    /// Each list is oldest first, and so in ascending order.
    std::unordered_map<int, std::vector<int>> listenersByEvent;
    std::unordered_map<int, EventData> records;
    int nextListener = 0;

    /// The event's newest listener that is older than the given one.
    int ListenerBefore(int eventId, int listenerId) const {
        // The given id need not be in the list. With 2, 5 and 9 listed, asking before 9 gives 5,
        // asking before 5 gives 2 even if 5 has just been removed, and asking before 2 gives none.
        const auto list = listenersByEvent.find(eventId);
        if (list == listenersByEvent.end()) {
            return EventMgr::kNoListener;
        }
        const auto next = std::ranges::lower_bound(list->second, listenerId);
        return next == list->second.begin() ? EventMgr::kNoListener : *(next - 1);
    }
};

Bus& TheBus() {
    return engine::Service<Bus>();
}

}  // namespace

void EventData::SetAction(EventCallback callback) {
    _callback = callback ? std::make_shared<const EventCallback>(std::move(callback)) : nullptr;
}

void EventData::DoEvent(const EventParam& param) const {
    // Held, because the callback may remove this record.
    if (const auto callback = _callback) {
        (*callback)(param);
    }
}

int EventMgr::Add(int eventId, EventCallback callback, bool useInit, const EventParam& param) {
    if (!callback) {
        return kNoListener;
    }
    Bus& bus = TheBus();
    // Ids only rise, and even RemoveAll does not restart them. Appending therefore keeps each list
    // sorted, as the binary search in ListenerBefore requires.
    const int id = bus.nextListener++;
    bus.listenersByEvent[eventId].push_back(id);
    bus.records.try_emplace(id, eventId, id).first->second.SetAction(std::move(callback));
    if (useInit) {
        SendSingle(id, param);
    }
    return id;
}

int EventMgr::Register(EventList event, EventCallback callback, bool useInit,
                       const EventParam& param) {
    return Add(static_cast<int>(event), std::move(callback), useInit, param);
}

bool EventMgr::Send(int eventId, const EventParam& param) {
    const Bus& bus = TheBus();
    // No iterator is held across a callback, since the list may change or vanish meanwhile. A
    // listener added during the send has a higher id than the walk has reached, so it is not
    // called.
    for (int id = bus.ListenerBefore(eventId, bus.nextListener); id != kNoListener;
         id = bus.ListenerBefore(eventId, id)) {
        SendSingle(id, param);
    }
    return bus.ListenerBefore(eventId, bus.nextListener) != kNoListener;
}

bool EventMgr::Send(EventList event, const EventParam& param) {
    return Send(static_cast<int>(event), param);
}

void EventMgr::SendSingle(int listenerId, const EventParam& param) {
    if (const EventData* record = FindEventData(listenerId)) {
        record->DoEvent(param);
    }
}

void EventMgr::RemoveSingle(int listenerId) {
    Bus& bus = TheBus();
    // The extracted record lives until the end of this block, so its callback is not destroyed
    // while the list is being edited.
    if (const auto record = bus.records.extract(listenerId)) {
        std::erase(bus.listenersByEvent[record.mapped().EventID()], listenerId);
    }
}

void EventMgr::Remove(int eventId) {
    Bus& bus = TheBus();
    // The list leaves the bus before its records are erased, so destroying a callback cannot
    // disturb the loop.
    if (const auto list = bus.listenersByEvent.extract(eventId)) {
        std::for_each(list.mapped().rbegin(), list.mapped().rend(),
                      [&](int id) { bus.records.erase(id); });
    }
}

void EventMgr::RemoveAll() {
    TheBus().listenersByEvent.clear();
    TheBus().records.clear();
}

EventData* EventMgr::FindEventData(int listenerId) {
    const auto record = TheBus().records.find(listenerId);
    return record == TheBus().records.end() ? nullptr : &record->second;
}

int EventMgr::ListenerCount() {
    return static_cast<int>(TheBus().records.size());
}

}  // namespace game
