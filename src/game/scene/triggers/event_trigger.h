#pragma once

#include "game/data/records/common_data.h"
#include "game/scene/events/base_event_data_component.h"
#include "game/scene/triggers/blockable_trigger.h"
#include "game/scene/triggers/prompt.h"

namespace game {

/// An event that the player starts, and so has a prompt.
class PromptedEventData : public BaseSceneEventData {
public:
    static void Describe(engine::Type<PromptedEventData>& type);

    Prompt GetPrompt(int defaultTips) const;

private:
    bool _useTips = true;
    int _tipsId = 0;
    int _tipsTitle = 0;
    bool _useOutline = true;
};

/// What the triggers that hold events share. The roles select anew whenever an event has ended.
template <std::derived_from<PromptedEventData> T>
class EventTrigger : public BaseEventDataComponent<T>, public BlockableTrigger, public ICustomSave {
public:
    static void Describe(engine::Type<EventTrigger>& type) {
        type.template Base<BaseEventDataComponent<T>>()
            .Field("_priority", &EventTrigger::_priority)
            .Field("_defaultTips", &EventTrigger::_defaultTips)
            .Field("_sceneItem", &EventTrigger::_sceneItem)
            .Field("_canOperation", &EventTrigger::_canOperation)
            .Method("SetCanOperation", &EventTrigger::SetCanOperation);
    }

    bool CanOperation() const override { return _canOperation && !IsBlocked(); }
    void SetCanOperation(bool can) {
        _canOperation = can;
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    }

    void Save(CommonData& data) override { data.SetValue("_canOperation", _canOperation); }
    void Load(const CommonData& data) override {
        _canOperation = data.GetBool("_canOperation", _canOperation);
    }

protected:
    /// A tap on the bubble has the focused role operate this trigger.
    void ShowTips(const T& event) {
        event.GetPrompt(_defaultTips).Show(_sceneItem, Prompt::OperateOnTap(this));
    }
    void ShowTips2(const T& event, SceneItem::TapAction onTap) {
        event.GetPrompt(_defaultTips).ShowSecond(_sceneItem, std::move(onTap));
    }
    void HideTips() { Prompt::Hide(_sceneItem); }

private:
    void OnActionEnd(BaseSceneEventData& /*event*/, bool /*success*/) override {
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    }

    int _defaultTips = 0;  ///< The bubble of events that name none.
    engine::Ref<SceneItem> _sceneItem;
    bool _canOperation = true;
};

}  // namespace game
