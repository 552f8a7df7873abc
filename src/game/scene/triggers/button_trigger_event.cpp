/*
 * Connects a button's click signal to one of three outcomes, chosen by `_TriggerState` and subject
 * to a condition. Separately, it polls the button's focus each frame to set a cursor, and
 * remembers having done so, so that it resets only a cursor it set itself.
 */
#include "game/scene/triggers/button_trigger_event.h"

#include "engine/object/describe.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/navigation_button.h"

namespace game {

void DescribeEnum(engine::Enum<ButtonTriggerEvent::triggerState>& type) {
    // The names stand in the order of the enumerators, so a change to one must be made in the
    // other.
    type.Sequence({"scene", "ID", "In"});
}

void ButtonTriggerEvent::Describe(engine::Type<ButtonTriggerEvent>& type) {
    type.Field("_button", &ButtonTriggerEvent::_button)
        .Field("_KeyButton", &ButtonTriggerEvent::_KeyButton)
        .Field("_TriggerState", &ButtonTriggerEvent::_TriggerState)
        .Field("_eventId", &ButtonTriggerEvent::_eventId)
        .Field("_sceneEvent", &ButtonTriggerEvent::_sceneEvent)
        .Field("_InAction", &ButtonTriggerEvent::_InAction)
        .Field("OnlyOnce", &ButtonTriggerEvent::OnlyOnce)
        .Field("IsClick", &ButtonTriggerEvent::IsClick)
        .Field("_Condition", &ButtonTriggerEvent::_Condition)
        .Field("_cursor", &ButtonTriggerEvent::_cursor);
}

void ButtonTriggerEvent::Start() {
    _InAction.OnInitialize();
    _InAction.BindTarget(this);
    // Tested before `IsClick` is raised below; the other way round, a button with `OnlyOnce` would
    // never be connected.
    if (engine::Signal<>* clicked = FindClickSignal(); clicked && !(OnlyOnce && IsClick)) {
        clicked->Connect(*this, [this] { OnClick(); });
    }
    IsClick |= OnlyOnce;
}

void ButtonTriggerEvent::Update() {
    if (!_button) {
        return;
    }
    if (_button->IsFocused()) {
        CursorManager::Instance().SetCursor(_cursor);
        _setFocusCursor = true;
    } else {
        GiveBackCursor();
    }
}

// A button hidden or closed while it has the focus sees no more frames in which to lose it, and
// would leave its cursor behind.
void ButtonTriggerEvent::OnDisable() {
    GiveBackCursor();
}

void ButtonTriggerEvent::GiveBackCursor() {
    // Clearing the flag as it is read makes repeated calls harmless. Without the test, every
    // unfocused button would reset the cursor each frame, over the one that a focused button had
    // set.
    if (!std::exchange(_setFocusCursor, false)) {
        return;
    }
    // Quitting may have taken the cursors first.
    if (const auto cursors = CursorManager::Existing()) {
        cursors->SetCursor(CursorManager::kOrdinaryCursor);
    }
}

engine::Signal<>* ButtonTriggerEvent::FindClickSignal() const {
    // Types are compared exactly, so a class derived from either button type does not match and
    // falls through to `_KeyButton`. That one also serves when `_button` is null; with neither,
    // the result is null and `Start` connects nothing.
    const engine::TypeInfo* type = _button ? &_button->GetType() : nullptr;
    if (type == &engine::TypeOf<NavAniButton>()) {
        return &_button.As<NavAniButton>()->OnClickEvt;
    }
    if (type == &engine::TypeOf<NavigationButton>()) {
        return &_button.As<NavigationButton>()->OnClickEvt;
    }
    return _KeyButton ? &_KeyButton->OnClickEvt : nullptr;
}

void ButtonTriggerEvent::OnClick() {
    // Checked at each click, so the button may refuse now and work later.
    if (!_Condition.DoCondition()) {
        return;
    }
    if (_TriggerState == triggerState::ID) {
        EventMgr::Send(EventList::TriggerSceneEvent, _eventId);
    } else if (_TriggerState == triggerState::In) {
        _InAction.DoAction();
    } else if (_sceneEvent) {
        _sceneEvent->Trigger();
    }
}

}  // namespace game
