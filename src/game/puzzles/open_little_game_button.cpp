/*
 * Gates a nested puzzle's open and close lists behind one availability flag. ToOpen and ToClose
 * set IsOpen, and the click and key handlers read it when they fire. A click runs the open list,
 * while R switches between the two lists through _inOpen. Only IsOpen goes into the save.
 */
#include "game/puzzles/open_little_game_button.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/navigation_button.h"

namespace game {

namespace {
constexpr std::string_view kIsOpenKey = "IsOpen";
}

void OpenLittleGameButton::Describe(engine::Type<OpenLittleGameButton>& type) {
    type.Base<BaseMono>()
        .Field("_selectWatchAnim", &OpenLittleGameButton::_selectWatchAnim)
        .Field("_button", &OpenLittleGameButton::_button)
        .Field("OpenLittleGame", &OpenLittleGameButton::OpenLittleGame)
        .Field("CloseLittleGame", &OpenLittleGameButton::CloseLittleGame)
        .Field("IsRight", &OpenLittleGameButton::IsRight)
        .Field("IsOpen", &OpenLittleGameButton::IsOpen)
        .Method("ToOpen", &OpenLittleGameButton::ToOpen)
        .Method("ToClose", &OpenLittleGameButton::ToClose);
}

void OpenLittleGameButton::Awake() {
    // The close list runs as the template holds it, bound to nothing.
    OpenLittleGame.BindTarget(*this);
    OpenLittleGame.OnInitialize();
    if (_button) {
        // The flag is tested at click time, so this one connection follows later calls to ToOpen,
        // ToClose and Load.
        _button->OnClickEvt.Connect(*this, [this] {
            if (IsOpen) {
                OpenLittleGame.DoAction();
            }
        });
    }
}

void OpenLittleGameButton::OnEnable() {
    AddGlobalEvent(EventList::UIKeyEvent, EventCallback::Of<KeyEventData>(
                                              [this](const KeyEventData& key) { OnUIKey(key); }));
}

void OpenLittleGameButton::OnUIKey(const KeyEventData& key) {
    // While input is disabled Esc is dropped too, so _inOpen keeps its value.
    if (!GameState::IsEnabledInput()) {
        return;
    }
    // Esc runs neither list and ignores IsOpen; it only resets the toggle, so the next R takes the
    // open list.
    if (key.IsDown(KeyType::Esc)) {
        _inOpen = false;
    } else if (key.IsDown(KeyType::R) && IsOpen) {
        // A list is always there, if only empty, so R alternates between the two.
        (std::exchange(_inOpen, !_inOpen) ? CloseLittleGame : OpenLittleGame).DoAction();
    }
}

void OpenLittleGameButton::ToOpen() {
    StartRoutine(Opening());
}

engine::Routine OpenLittleGameButton::Opening() {
    // Set ahead of the animation, so clicks and R already work while "open" plays, and also when
    // there is no animator.
    IsOpen = true;
    if (_selectWatchAnim) {
        _selectWatchAnim->Play("open");
        co_await GameUtil::WaitAnimationEnd(_selectWatchAnim, "open");
    }
}

void OpenLittleGameButton::ToClose() {
    // Availability ends at once, without waiting for "close" to finish.
    IsOpen = false;
    if (_selectWatchAnim) {
        _selectWatchAnim->Play("close");
    }
    curLeftTime = -1.0f;
    if (_button) {
        _button->SetEnabled(false);
    }
}

void OpenLittleGameButton::Save(CommonData& data) {
    data.SetValue(kIsOpenKey, IsOpen);
}

void OpenLittleGameButton::Load(const CommonData& data) {
    // The current value is the fallback, so a record without the key changes nothing.
    IsOpen = data.GetBool(kIsOpenKey, IsOpen);
}

}  // namespace game
