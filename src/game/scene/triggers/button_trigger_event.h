#pragma once

#include "game/scene/actions/action_list.h"
#include "game/scene/actions/conditions.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class KeyButton;
class SceneEventDefineComponent;
class UINavigationItem;

/// Lets a button of a panel run scene events or actions, and show a cursor while it has the focus.
class ButtonTriggerEvent final : public engine::Component {
public:
    /// What a click does: triggers `_sceneEvent`, sends `_eventId` or runs `_InAction`.
    enum class triggerState { scene, ID, In };

    static void Describe(engine::Type<ButtonTriggerEvent>& type);

    /// With both set before it starts, it never listens to its button.
    bool OnlyOnce = false;
    bool IsClick = false;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Signal<>* FindClickSignal() const;
    void OnClick();
    void GiveBackCursor();

    engine::Ref<UINavigationItem> _button;
    engine::Ref<KeyButton> _KeyButton;
    triggerState _TriggerState = triggerState::ID;
    int _eventId = 0;
    engine::Ref<SceneEventDefineComponent> _sceneEvent;
    ActionList _InAction;
    ConditionGroup _Condition;
    int _cursor = 0;
    bool _setFocusCursor = false;  ///< The cursor is still this button's.
};

void DescribeEnum(engine::Enum<ButtonTriggerEvent::triggerState>& type);

}  // namespace game
