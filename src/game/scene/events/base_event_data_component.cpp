/*
 * Passes the hooks of a scene component on to each event it holds. `Awake` connects the events'
 * start and end to `OnActionStart` and `OnActionEnd`. Saving gives every event a record under its
 * index, so reordering the events in content hands old records to other events.
 */
#include "game/scene/events/base_event_data_component.h"

#include "game/data/records/common_data.h"

namespace game {
namespace {

std::string KeyOfEvent(int index) {
    return fmt::format("Index:{0}", index);
}

}  // namespace

void EventDataComponentBase::OnInitialize() {
    for (int i = 0; i < EventCount(); ++i) {
        Event(i).OnInitialize();
    }
}

void EventDataComponentBase::OnSave(CommonData& data) {
    data.SetValue("Count", EventCount());
    for (int i = 0; i < EventCount(); ++i) {
        const CommonDataPtr record = CommonData::Create();
        Event(i).OnSave(*record);
        data.SetValue(KeyOfEvent(i), record);
    }
}

void EventDataComponentBase::OnLoad(const CommonData& data) {
    // Content may have changed since the save: with 5 records and 3 events three are loaded, and
    // with 2 records the third event keeps its state.
    const int count = std::min(data.GetInt("Count"), EventCount());
    for (int i = 0; i < count; ++i) {
        if (const CommonDataPtr record = data.GetObject(KeyOfEvent(i))) {
            Event(i).OnLoad(*record);
        }
    }
}

void EventDataComponentBase::Awake() {
    for (int i = 0; i < EventCount(); ++i) {
        Event(i).InitializeEvent([this, i] { OnActionStart(Event(i)); },
                                 [this, i](bool success) { OnActionEnd(Event(i), success); },
                                 *this);
    }
}

void EventDataComponentBase::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    for (int i = 0; i < EventCount(); ++i) {
        Event(i).OnDestroy();
    }
}

}  // namespace game
