#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/types/codecs.h"
#include "game/scene/base_scene_component.h"
#include "game/scene/events/base_scene_event_data.h"

namespace game {

/// What `BaseEventDataComponent` does whatever the class of its events.
class EventDataComponentBase : public BaseSceneComponent {
public:
    void OnInitialize() override;
    void OnSave(CommonData& data) override;
    void OnLoad(const CommonData& data) override;

    /// Its caption in a level editor.
    virtual std::string_view EventTitle() const { return "Data"; }

protected:
    // Overrides of these two call them.
    void Awake() override;
    void OnDestroy() override;

    virtual int EventCount() const = 0;
    virtual BaseSceneEventData& Event(int index) const = 0;

    virtual void OnActionStart(BaseSceneEventData& /*event*/) {}
    virtual void OnActionEnd(BaseSceneEventData& /*event*/, bool /*success*/) {}
};

/// A level component that holds events, and saves by position which of them have run.
template <std::derived_from<BaseSceneEventData> T>
class BaseEventDataComponent : public EventDataComponentBase {
public:
    static void Describe(engine::Type<BaseEventDataComponent>& type) {
        type.template Base<BaseSceneComponent>().Field("_data", &BaseEventDataComponent::_data);
    }

    const std::vector<std::shared_ptr<T>>& EvtData() const { return _data; }

protected:
    int EventCount() const final { return static_cast<int>(_data.size()); }
    T& Event(int index) const final { return *_data[index]; }

private:
    static_assert(std::is_final_v<T>, "Content would have to name the class of every event.");

    std::vector<std::shared_ptr<T>> _data;
};

}  // namespace game
