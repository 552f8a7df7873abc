/*
 * Runs scripted events when a TriggerSceneEvent broadcast carries their define id, or all of them
 * through Trigger. Either way DoAction decides last, so an event that is running or whose
 * conditions fail is passed over. With AwakeOpen the component also triggers itself.
 */
#include "game/scene/events/scene_event_define_component.h"

#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"

namespace game {

void DefinedEventData::Describe(engine::Type<DefinedEventData>& type) {
    type.Base<BaseSceneEventData>().Field("_defineId", &DefinedEventData::_defineId);
}

std::string DefinedEventData::Name() const {
    const auto row = ConfigMgr::Instance().GetConfig<SceneEventDefineConfig>(_defineId);
    return row ? fmt::format("[{0}] {1}", _defineId, row->name) : "未定义事件";
}

void SceneEventDefineComponent::Describe(engine::Type<SceneEventDefineComponent>& type) {
    type.Base<BaseEventDataComponent>()
        .Field("AwakeOpen", &SceneEventDefineComponent::AwakeOpen)
        .Method("Trigger", &SceneEventDefineComponent::Trigger);
}

void SceneEventDefineComponent::Trigger() {
    for (const auto& event : EvtData()) {
        event->DoAction();
    }
}

void SceneEventDefineComponent::Awake() {
    BaseEventDataComponent::Awake();
    if (AwakeOpen) {
        Listen();
        Trigger();
    }
}

void SceneEventDefineComponent::OnEnable() {
    // With AwakeOpen, Awake has already listened before the first enabling, so listening is
    // skipped that once, or the callback would be registered again. OnDisable drops the callback,
    // so later enablings must listen anew.
    if (!AwakeOpen || std::exchange(_finishAwake, true)) {
        Listen();
    }
    if (AwakeOpen) {
        Trigger();
    }
}

void SceneEventDefineComponent::Listen() {
    AddGlobalEvent(EventList::TriggerSceneEvent,
                   EventCallback::Of<int>([this](int id) { OnSceneEvent(id); }));
}

void SceneEventDefineComponent::OnSceneEvent(int id) {
    // Several events may share an id, so the search does not stop at the first match.
    for (const auto& event : EvtData()) {
        if (event->DefineId() == id) {
            event->DoAction();
        }
    }
}

}  // namespace game
