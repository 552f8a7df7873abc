/*
 * Keeps track of the one hotspot under the pointer and turns moves, presses and confirm keys into
 * calls on it. Frame updates, focus changes and global events all end in `UpdateMouse`, which
 * converts the pointer to UI space, takes the first entry of `_data` that contains it and swaps
 * `_curEnter`. That first hit is the right one only because `Awake` sorts the list by priority.
 * Clicks go to `_curEnter` by two separate paths, `OnPointerDown` for a real press and `OnUIKey`
 * for a steered pointer, so that one press is not counted twice. When the panel loses focus, the
 * hotspot is told that the pointer has left.
 */
#include "game/puzzles/hotspots/little_game_mouse_event_emit.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/core/main_context.h"
#include "game/puzzles/hotspots/little_game_trigger.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

namespace {

constexpr float kFocusCheckDelay = 0.1f;  ///< Game seconds.
// Compared with a squared length, so the least move that counts is 0.00001 pixel; in effect this
// only filters out a pointer at rest.
constexpr float kLeastMove = 1e-10f;      ///< Squared, in pixels.

// Gives the point in the space where the colliders are tested: through the UI camera if there is
// one, else through the canvas, else unchanged.
engine::Vec2 ScreenToUi(engine::Vec2 screen) {
    const MainContext& context = MainContext::Instance();
    if (const auto camera = context.UICamera()) {
        return camera->ScreenToWorld(screen);
    }
    if (const auto canvas = context.Canvas()) {
        return canvas->ScreenToWorld(screen);
    }
    return screen;
}

}  // namespace

void LittleGameMouseEventEmit::ReceiverData::Describe(engine::Type<ReceiverData>& type) {
    type.Field("_name", &ReceiverData::_name)
        .Field("_collider2D", &ReceiverData::_collider2D)
        .Field("_receiver", &ReceiverData::_receiver);
}

void LittleGameMouseEventEmit::Describe(engine::Type<LittleGameMouseEventEmit>& type) {
    type.Field("_data", &LittleGameMouseEventEmit::_data);
}

void LittleGameMouseEventEmit::Awake() {
    _panel = Owner().GetComponent<LittleGamePanel>();
    if (!_panel) {
        return;
    }
    // A template that lists none has them found, as the editor would list them.
    if (_data.empty()) {
        // Must come before the sort below, so that the hotspots found here are put in order as
        // well.
        RefreshScene();
    }
    _panel->OnFocusChangedEvt.Connect(*this, [this](bool focus) {
        if (focus && Owner().IsActiveInHierarchy()) {
            // Stops the check still waiting from an earlier focus change, so that only the latest
            // one runs.
            _check.Stop();
            _check = StartRoutine(CheckAfterFocus());
        }
    });
    // Highest priority first, and equal ones keep their listed order: priorities 0, 5, 0 become 5,
    // first 0, second 0. An entry without a receiver counts as 0.
    std::ranges::stable_sort(_data, std::ranges::greater{}, [](const ReceiverData& entry) {
        return entry._receiver ? entry._receiver->GetPriority() : 0;
    });
}

engine::Routine LittleGameMouseEventEmit::CheckAfterFocus() {
    co_await GameUtil::WaitForSecondsScale(kFocusCheckDelay);
    // The pointer is read after the wait, so the test uses where it is by then. `UpdateMouse`
    // checks the focus again, in case it was lost meanwhile.
    UpdateMouseAtPointer();
}

void LittleGameMouseEventEmit::OnEnable() {
    // `Update` reacts only to movement. This notice covers a pointer at rest when the hotspots
    // change beneath it, for example when an event has ended.
    AddGlobalEvent(EventList::UpdateLittleGameTrigger, [this] {
        if (HasFocus()) {
            UpdateMouseAtPointer();
        }
    });
    // Once input is back, finds the hotspot under the pointer even if it has not moved since.
    AddGlobalEvent(EventList::OnInputStateChanged, [this] {
        if (GameState::IsEnabledInput()) {
            UpdateMouseAtPointer();
        }
    });
    AddGlobalEvent(EventList::UIKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
                       if (GameState::IsEnabledInput()) {
                           OnUIKey(key);
                       }
                   }));
}

bool LittleGameMouseEventEmit::HasFocus() const {
    return _panel && _panel->Focus();
}

void LittleGameMouseEventEmit::Update() {
    // While the game is disabled the hovered hotspot is kept as it is; only a loss of focus makes
    // it exit.
    if (!_panel || !GameState::IsEnabledGame()) {
        return;
    }
    if (!HasFocus()) {
        ExitEntered();
        return;
    }
    const engine::Vec2 pointer = GameInputManager::Instance().MousePosition();
    // Measured from the last point tested, not from the last frame, so very small drifts add up
    // until they count.
    const engine::Vec2 moved = pointer - _lastMouse;
    if (moved.x * moved.x + moved.y * moved.y >= kLeastMove) {
        UpdateMouse(pointer.x, pointer.y);
    }
}

void LittleGameMouseEventEmit::UpdateMouseAtPointer() {
    const engine::Vec2 pointer = GameInputManager::Instance().MousePosition();
    UpdateMouse(pointer.x, pointer.y);
}

void LittleGameMouseEventEmit::UpdateMouse(float x, float y) {
    // Stored even without focus, so the return of focus does not look like a move to `Update`;
    // `CheckAfterFocus` does the new test then.
    _lastMouse = engine::Vec2(x, y);
    if (!HasFocus()) {
        ExitEntered();
        return;
    }
    const engine::Vec2 point = ScreenToUi(_lastMouse);
    engine::Ref<LittleGameTrigger> under;
    for (const ReceiverData& entry : _data) {
        if (entry._receiver && entry._collider2D && entry._collider2D->IsActiveAndEnabled() &&
            entry._collider2D->Contains(point)) {
            under = entry._receiver;
            break;
        }
    }
    // Also true when there was no hotspot before and there is none now. Staying on the same one
    // refreshes its cursor without a new exit and enter.
    if (under.Get() == _curEnter.Get()) {
        if (under) {
            under->UpdateCursor();
        }
        return;
    }
    // The old hotspot leaves before the new one enters, because its exit may set the ordinary
    // cursor and would otherwise wipe out the new one's.
    ExitEntered();
    _curEnter = under;
    if (under) {
        under->OnPointerEnter();
    }
}

void LittleGameMouseEventEmit::ExitEntered() {
    // Cleared before the call, so a nested call during the exit finds nothing left to exit.
    if (const auto entered = std::exchange(_curEnter, nullptr)) {
        entered->OnPointerExit();
    }
}

void LittleGameMouseEventEmit::OnUIKey(const KeyEventData& key) {
    if (key.KeyId != KeyType::Trigger && key.KeyId != KeyType::MouseLeftButton) {
        return;
    }
    if (!_curEnter) {
        return;
    }
    if (key.KeyState == KeyState::Up) {
        _curEnter->OnKeyUp();
    } else if (key.KeyState == KeyState::Down) {
        // A copy, since the click may start an event that changes `_curEnter`. It is tested again
        // after `ToClick` because that event may also have destroyed the hotspot.
        const auto entered = _curEnter;
        if (IsSteeredPointer()) {
            entered->ToClick();  // A real pointer's press comes by `OnPointerDown`.
        }
        if (entered) {
            entered->OnPointerClick();
            entered->OnKeyDown();
        }
    }
}

bool LittleGameMouseEventEmit::IsSteeredPointer() {
    GameInputManager& input = GameInputManager::Instance();
    // With keyboard and mouse as the mode, the pointer still counts as steered if only the
    // keyboard is in use.
    return input.InputMode() != InputModeEnum::KeyboardMouse || input.IsOnlyKeyboard();
}

void LittleGameMouseEventEmit::OnPointerDown(engine::UiPointerEvent& event) {
    if (!_panel || !GameState::IsEnabledInput() || event.button != engine::MouseButton::Left) {
        return;
    }
    // A touch goes down without having hovered first, so the hotspot must be looked up at the
    // press itself. Without focus this also clears `_curEnter`, and the press then does nothing.
    UpdateMouse(event.position.x, event.position.y);
    if (const auto entered = _curEnter) {
        entered->ToClick();
    }
}

bool LittleGameMouseEventEmit::RefreshScene() {
    bool changed = false;
    for (const GameUtil::ObjectRef& object : GameUtil::GetAllObjectInChild(Owner())) {
        for (const auto& trigger : object->GetComponents<LittleGameTrigger>()) {
            const auto collider = object->GetComponent<engine::Collider>();
            // Trigger and collider are compared as a pair, so a trigger that now has another
            // collider is added as a new entry.
            const bool listed = std::ranges::any_of(_data, [&](const ReceiverData& entry) {
                return entry._receiver.Get() == trigger.Get() &&
                       entry._collider2D.Get() == collider.Get();
            });
            if (!listed) {
                Log::Info(fmt::format("添加碰撞:{0}", object->Name()), this);
                _data.push_back({object->Name(), collider, trigger});
                changed = true;
            }
        }
    }
    // Runs backwards so that erasing shifts only entries already visited: removing index 1 of
    // three moves index 2, which has been checked. The log uses the stored name because the object
    // may be gone.
    for (auto it = _data.size(); it-- > 0;) {
        if (!_data[it]._collider2D || !_data[it]._receiver) {
            Log::Info(fmt::format("删除:{}", _data[it]._name), this);
            _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(it));
            changed = true;
        }
    }
    return changed;
}

}  // namespace game
