/*
 * Turns a held direction into a steady pan. The global key event, heard between OnEnable and
 * OnDisable, only stores the direction, and Update moves the view by it, so the pace does not hang
 * on how often key events come.
 */
#include "game/ui/navigation/key_scroll.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/anchors.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"

namespace game {

void KeyScroll::Describe(engine::Type<KeyScroll>& type) {
    type.Field("_speed", &KeyScroll::_speed);
}

void KeyScroll::OnEnable() {
    _view = Owner().GetComponent<engine::ScrollView>();
    _held = {};
    AddGlobalEvent(EventList::UIKeyEvent, EventCallback::Of<KeyEventData>(
                                              [this](const KeyEventData& key) { OnKey(key); }));
}

void KeyScroll::OnDisable() {
    RemoveGlobalEvent();
    // The release of a key is not heard while this is disabled, so a direction kept here would pan
    // on by itself later.
    _held = {};
}

void KeyScroll::OnKey(const KeyEventData& key) {
    if (key.KeyId != KeyType::Move) {
        return;
    }
    _held = key.KeyState == KeyState::Up ? engine::Vec2{} : key.Value2;
}

void KeyScroll::Update() {
    if (!_view || (_held.x == 0.0f && _held.y == 0.0f) || !GameState::IsEnabledInput()) {
        return;
    }
    // With a speed of 0.5 and a full push, an update of 0.02 seconds moves the view by 0.01 of its
    // travel.
    const float step = _speed * engine::Time::UnscaledDelta();
    const engine::Vec2 at = _view->Position();
    _view->SetPosition(engine::kHorizontal, std::clamp(at.x + _held.x * step, 0.0f, 1.0f));
    _view->SetPosition(engine::kVertical, std::clamp(at.y + _held.y * step, 0.0f, 1.0f));
}

}  // namespace game
