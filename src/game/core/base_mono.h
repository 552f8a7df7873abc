#pragma once

#include <vector>

#include "engine/object/component.h"
#include "game/core/events/event_mgr.h"

namespace game {

/// The base of managers, panels, level components and entity components. Its subscriptions to the
/// global bus end with it, so their callbacks may capture `this`.
class BaseMono : public engine::Component {
public:
    /// If the event finds the component disabled or inactive, the callback is not called and all
    /// of the component's subscriptions end: one that can be hidden subscribes in `OnEnable`.
    int AddGlobalEvent(EventList event, EventCallback callback, bool useInit = false,
                       const EventParam& param = {});

    /// Heard whether the component is active or not.
    int AddGlobalEvent(int eventId, EventCallback callback, bool useInit = false,
                       const EventParam& param = {});

    void RemoveGlobalEvent();
    void RemoveGlobalEvent(int listenerId);

    /// For a level editor; the game never calls it.
    virtual void OnEditorInit() {}

protected:
    /// An override must call it.
    void OnDestroy() override;

private:
    int Subscribe(int eventId, EventCallback callback, bool useInit, const EventParam& param);

    std::vector<int> _listenerIds;
};

}  // namespace game
