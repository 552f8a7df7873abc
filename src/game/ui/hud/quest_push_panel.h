#pragma once

#include <deque>

#include "engine/object/routine.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// The toasts of quests accepted and finished, one after another in real time. The HUD brings it
/// up once, and it then lives by itself.
class QuestPushPanel final : public AdditiveUI {
public:
    enum class DataTypeEnum { Finish, Accept };

    struct Data {
        int Id = 0;
        DataTypeEnum Type = DataTypeEnum::Finish;
    };

    static void Describe(engine::Type<QuestPushPanel>& type);

    int Layer() const override { return 30; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Enqueue(const EventParam& param, DataTypeEnum type);
    engine::Routine PopQueue();
    engine::Routine PlayToast(engine::Ref<engine::Animator> toast, engine::Ref<engine::Text> text,
                              int questId, bool fitsDecoration);

    engine::Ref<engine::Animator> _accept;
    engine::Ref<engine::Text> _acceptContent;
    engine::Ref<engine::Animator> _finish;
    engine::Ref<engine::SceneObject> _finishOne;
    engine::Ref<engine::SceneObject> _finishTow;
    engine::Ref<engine::Text> _finishContent;
    std::deque<Data> _queue;
    engine::RoutineHandle _currentPop;
};

void DescribeEnum(engine::Enum<QuestPushPanel::DataTypeEnum>& type);

}  // namespace game
