/*
 * Runs a trigger's events by type, from two separate sources: being selected or deselected by a
 * role, and physical contact with the focused player. Interaction events wait for the player
 * instead, the first kind through `DoOperation` and the second through a key or its bubble.
 * Contacts are only noted when they happen and acted on in the next update, while selection acts
 * at once.
 */
#include "game/scene/triggers/scene_trigger.h"

#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/core/input/key_event_data.h"
#include "game/entities/role_controller.h"

namespace game {
namespace {

bool IsFocusedPlayer(const engine::Collider& collider) {
    return collider.Owner().Tag() == kPlayerTag && BelongsToFocusedRole(collider);
}

}  // namespace

void DescribeEnum(engine::Enum<TriggerEventType>& type) {
    type.Sequence(
        {"OnEnter", "OnTrigger", "OnExit", "OnPlayerExit", "OnPlayerEnter", "OnPlayerStay"});
}

void TriggerEventData::Describe(engine::Type<TriggerEventData>& type) {
    type.Base<PromptedEventData>()
        .Field("_eventType", &TriggerEventData::_eventType)
        .Field("_useTips2", &TriggerEventData::_useTips2);
}

std::string TriggerEventData::ToString() const {
    constexpr std::array kLabels = {"进入事件", "触发事件", "离开事件",
                                    "玩家离开", "玩家进入", "玩家滞留"};
    // The labels follow the order of `TriggerEventType`; `at` throws for a value beyond them.
    return fmt::format("{}  => {}", kLabels.at(static_cast<int>(_eventType)), Name());
}

void SceneTrigger::OnEnter() {
    _isEnter = true;
    // Run before the prompts are chosen, so conditions that these events change already count.
    TriggerEvent(EventType::OnEnter);
    ShowPrompts();
}

void SceneTrigger::RefreshPrompt() {
    if (_isEnter) {
        HideTips();
        ShowPrompts();
    }
}

void SceneTrigger::ShowPrompts() {
    // The first prompt must come first, because showing it hides both bubbles.
    if (const auto event = FindInteraction(Key::First)) {
        ShowTips(*event);
    }
    if (const auto event = FindInteraction(Key::Second)) {
        ShowTips2(*event, [self = engine::Ref(*this)] {
            if (self) {
                self->DoSecondOperation();
            }
        });
    }
}

void SceneTrigger::OnExit() {
    // Cleared before the exit events run, so a `RefreshPrompt` during them brings nothing back.
    _isEnter = false;
    TriggerEvent(EventType::OnExit);
    HideTips();
}

void SceneTrigger::DoOperation(engine::Ref<RoleController> /*role*/) {
    if (const auto event = FindInteraction(Key::First)) {
        event->DoAction();
    }
    // Sent even when no event was found, so that the roles look again at what they can operate.
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

bool SceneTrigger::CanOperation() const {
    const auto isPossible = [](const auto& it) { return it->IsInteraction() && it->DoCondition(); };
    // Refuses only if there are interaction events and none has its condition met. A trigger with
    // no interaction events at all passes this test and can still be selected for its enter and
    // exit events.
    if (std::ranges::any_of(EvtData(), &EventData::IsInteraction) &&
        std::ranges::none_of(EvtData(), isPossible)) {
        return false;
    }
    return !IsInteracting() && EventTrigger::CanOperation();
}

void SceneTrigger::OnUpdate() {
    // Acts on the latest state only: if the player enters and leaves between two updates, just the
    // `OnPlayerExit` events run.
    if (std::exchange(_updateFlag, false)) {
        TriggerEvent(_playerEnter ? EventType::OnPlayerEnter : EventType::OnPlayerExit);
    }
}

void SceneTrigger::OnEnable() {
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
                       if (key.IsDown(KeyType::Qtrigger)) {
                           DoSecondOperation();
                       }
                   }));
}

void SceneTrigger::OnTriggerEnter(engine::Collider& other) {
    BlockableTrigger::OnTriggerEnter(other);
    // Once the role is noted, its further colliders do not raise the flag again.
    if (!_playerEnter && IsFocusedPlayer(other)) {
        _playerEnter = RoleController::Instance();
        _updateFlag = true;
    }
}

void SceneTrigger::OnTriggerStay(engine::Collider& other) {
    if (IsFocusedPlayer(other)) {
        TriggerEvent(EventType::OnPlayerStay);
    }
}

void SceneTrigger::OnTriggerExit(engine::Collider& other) {
    BlockableTrigger::OnTriggerExit(other);
    // Compares with the role that was noted on entry, not with the focused one, so the exit still
    // counts if the focus has moved to another role in between.
    if (_playerEnter && &_playerEnter->Owner() == &other.Owner() &&
        other.Owner().Tag() == kPlayerTag) {
        _playerEnter = nullptr;
        _updateFlag = true;
    }
}

void SceneTrigger::TriggerEvent(EventType type) {
    // Every event of the type whose condition holds is run, in list order, and each condition is
    // tested only after the earlier events have started.
    for (const auto& event : EvtData()) {
        if (event->EventType() != type || !event->DoCondition()) {
            continue;
        }
        // Movement is stopped before an event that takes control away from the player begins.
        if (type == EventType::OnPlayerEnter && event->DisablePlayerOperation()) {
            EventMgr::Send(EventList::StopMove);
        }
        event->DoAction();
    }
}

bool SceneTrigger::IsInteracting() const {
    return std::ranges::any_of(
        EvtData(), [](const auto& event) { return event->IsInteraction() && event->IsPlaying(); });
}

// Finds the first interaction of the wanted kind that is possible now. While any interaction is
// playing it gives null for both keys, so the two can't overlap.
std::shared_ptr<TriggerEventData> SceneTrigger::FindInteraction(Key key) const {
    if (IsInteracting()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(EvtData(), [key](const auto& event) {
        return event->IsInteraction() && event->IsSecond() == (key == Key::Second) &&
               event->DoCondition();
    });
    return found == EvtData().end() ? nullptr : *found;
}

void SceneTrigger::DoSecondOperation() {
    // The key event reaches every enabled trigger, so those that are not selected must ignore it.
    // The second test keeps a tap or key from acting while the player or input is disabled.
    if (!_isEnter || !GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    if (const auto event = FindInteraction(Key::Second)) {
        event->DoAction();
        HideTips();
        // Only being selected anew brings the prompts back, however short the event is.
        if (const engine::Ref<RoleController> role = RoleController::Instance()) {
            role->UnSelectTrigger();
        }
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    }
}

}  // namespace game
