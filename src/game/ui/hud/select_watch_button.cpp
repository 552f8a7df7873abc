/*
 * Moves the HUD watch between closed, open, tucked in on the left and slid out on the right. The
 * opening, tucking and sliding are routines that hold `_canUse` false while they wait, and a focus
 * change or an open request that arrives meanwhile is dropped, not queued. `Update` runs the
 * countdown in `curLeftTime` that starts the tuck-in. A click and the R key both end in `Use`,
 * which asks only whether the watch is open.
 */
#include "game/ui/hud/select_watch_button.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.834f;
constexpr float kSlideSeconds = 0.334f;
constexpr float kShownSeconds = 1.0f;  ///< Before it tucks itself in.

}  // namespace

void SelectWatchButton::Describe(engine::Type<SelectWatchButton>& type) {
    type.Field("_selectWatchAnim", &SelectWatchButton::_selectWatchAnim)
        .Field("_button", &SelectWatchButton::_button)
        .Field("OpenLittleGame", &SelectWatchButton::OpenLittleGame)
        .Method("OpenSelectWatch", &SelectWatchButton::OpenSelectWatch)
        .Method("CloseSelectWatch", &SelectWatchButton::CloseSelectWatch);
}

void SelectWatchButton::OnAwake() {
    SingleMono::OnAwake();
    engine::LogInfo("Awake");
    // `Open` writes 1 to this state and `CloseSelectWatch` writes 0, so a watch left open is
    // opened again when a new instance wakes.
    if (GameManager::Instance().GetGlobalState(kWatchOpenState) == 1) {
        Log::Info("尝试开启");
        OpenSelectWatch();
        IsOpen = true;
    }
    ListenToButton();
    OpenLittleGame.OnInitialize();
    OpenLittleGame.BindTarget(this);
    ListenToKeys();
}

void SelectWatchButton::ListenToButton() {
    if (!_button) {
        return;
    }
    _button->OnFocusChangedEvt.Connect(*this, [this](bool focused) {
        if (IsOpen && _canUse) {
            StartRoutine(Slide(focused));
        }
    });
    _button->OnClickEvt.Connect(*this, [this] { Use(); });
}

/// Heard while the HUD is hidden too, so that R still works once it is back.
void SelectWatchButton::ListenToKeys() {
    AddGlobalEvent(
        static_cast<int>(EventList::GameKeyEvent),
        EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
            if (IsActiveAndEnabled() && GameState::IsEnabledInput() && key.IsDown(KeyType::R)) {
                Use();
            }
        }));
}

void SelectWatchButton::Use() {
    if (IsOpen) {
        OpenLittleGame.DoAction();
    }
}

void SelectWatchButton::OpenSelectWatch() {
    if (_canUse) {
        StartRoutine(Open());
    }
}

void SelectWatchButton::CloseSelectWatch() {
    if (!IsOpen) {
        return;
    }
    IsOpen = false;
    GameManager::Instance().SetGlobalState(kWatchOpenState, 0);
    _selectWatchAnim->Play("close");
    // A value below 0 stops the countdown, so that a closed watch does not play "left" later on.
    curLeftTime = -1.0f;
    if (_button) {
        _button->SetEnabled(false);
    }
}

engine::Routine SelectWatchButton::Open() {
    IsOpen = true;
    _selectWatchAnim->Play("open");
    _canUse = false;
    // Counted from the start of the opening, not its end: the lock lasts 0.834 s of this 1 s,
    // which leaves about 0.17 s before the tuck-in.
    curLeftTime = kShownSeconds;
    GameManager::Instance().SetGlobalState(kWatchOpenState, 1);
    co_await GameUtil::WaitForSeconds(kOpenSeconds);
    _canUse = true;
}

void SelectWatchButton::Update() {
    if (curLeftTime <= 0.0f) {
        return;
    }
    curLeftTime -= engine::Time::Delta();
    if (curLeftTime <= 0.0f) {
        // At 0 the next `Update` returns at its first test, so one countdown starts one tuck-in.
        curLeftTime = 0.0f;
        StartRoutine(TuckIn());
    }
}

engine::Routine SelectWatchButton::TuckIn() {
    co_await Lock("left", kSlideSeconds);
}

// `IsRight` tells a real loss of focus from a repeated one: after true then false it plays "right"
// then "left", and a second false returns without playing or locking.
engine::Routine SelectWatchButton::Slide(bool focused) {
    if (focused) {
        IsRight = true;
    } else if (IsRight) {
        IsRight = false;
    } else {
        co_return;
    }
    // Ends a countdown still running from `Open`, which would tuck the watch in while it has the
    // focus. Only another `Open` starts one again.
    curLeftTime = -1.0f;
    co_await Lock(IsRight ? "right" : "left", kSlideSeconds);
}

engine::Routine SelectWatchButton::Lock(std::string state, float seconds) {
    _canUse = false;
    _selectWatchAnim->Play(state);
    co_await GameUtil::WaitForSeconds(seconds);
    _canUse = true;
}

}  // namespace game
