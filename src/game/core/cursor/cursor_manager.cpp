/*
 * Keeps one cursor current, out of a cache by id, and decides whether it shows. FollowDevices
 * notes whether the mouse or the keys and pads were used last, IsEnableCursor weighs that against
 * the state of the game, and RefreshCursor applies the answer along with the position. This
 * happens in every update, and also as soon as the mouse starts or stops resting.
 */
#include "game/core/cursor/cursor_manager.h"

#include "engine/host/display.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/main_context.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

void CursorManager::SetCursor(int id) {
    const engine::Ref<BaseCursor> cursor = GetCursor(id);
    // An id that yields no cursor leaves the current one in place.
    if (!cursor) {
        return;
    }
    if (_currentCursor) {
        _currentCursor->Owner().SetActive(false);
    }
    _currentCursor = cursor;
    // A cached cursor may have been put away while pressed, and would come back with that sprite.
    cursor->SetState(BaseCursor::State::Normal);
    RefreshCursor();
}

engine::Ref<BaseCursor> CursorManager::GetCursor(int id) {
    if (const auto cached = _cache.find(id); cached != _cache.end()) {
        return cached->second;
    }
    const auto skin = ConfigMgr::Instance().GetConfig<CursorSkinConfig>(id);
    const auto object =
        skin ? GameUtil::CreatePrefab(skin->path, MainContext::Instance().UiRoot()) : nullptr;
    // An id whose object couldn't be made isn't cached, so the next call tries it again.
    return object ? _cache[id] = object->GetComponent<BaseCursor>() : nullptr;
}

void CursorManager::SetState(BaseCursor::State state) {
    _state = state;
    if (_currentCursor) {
        _currentCursor->SetState(state);
    }
}

// The order of the tests matters: a mouse in charge shows the cursor even over the dialogue record
// panel. Without one, that panel hides it, then the top puzzle decides, and with no puzzle it
// shows only in keyboard-only input. Until Start has set _gameInput, the answer is false.
bool CursorManager::IsEnableCursor() const {
    if (GameUtil::IsMobile() || _isDisableCursor || !_gameInput) {
        return false;
    }
    if (IsMouseInCharge()) {
        return true;
    }
    if (_isShowDialogueRecordPanel) {
        return false;
    }
    const engine::Ref<LittleGamePanel> puzzle = GameState::GetTopLittleGame();
    return puzzle ? !puzzle->HideCursorInHandle() : _gameInput->IsOnlyKeyboard();
}

bool CursorManager::IsPlatform() const {
    const GameInputManager& input = GameInputManager::Instance();
    return input.InputMode() != InputModeEnum::KeyboardMouse || input.IsOnlyKeyboard();
}

bool CursorManager::IsMouseInCharge() const {
    return !IsPlatform() && !_isResting;
}

void CursorManager::RestUntilMouseMoves() {
    _isResting = true;
    if (_currentCursor) {
        RefreshCursor();
    }
}

void CursorManager::OnAwake() {
    // Before the pointer's events of the frame are handed out, which only an active cursor clicks.
    engine::Devices().changed.Connect(*this, [this] { FollowDevices(); });
}

void CursorManager::Start() {
    _gameInput = GameInputManager::Instance();
}

void CursorManager::FollowDevices() {
    const engine::Input& devices = engine::Devices();
    const bool pointed = devices.MouseMotion() != engine::Vec2() ||
                         devices.MouseButtons().AnyWentDown() || devices.Wheel() != engine::Vec2();
    const bool keyed = devices.Keys().AnyWentDown() ||
                       std::ranges::any_of(devices.Pads(), [](const engine::Pad& pad) {
                           return pad.buttons.AnyWentDown();
                       });
    // Of the two in one frame, the mouse counts.
    const bool resting = pointed ? false : keyed || _isResting;
    // The new state is stored even without a current cursor, so one that is set later shows or
    // hides correctly from the start.
    if (std::exchange(_isResting, resting) != resting && _currentCursor) {
        RefreshCursor();
    }
}

void CursorManager::Update() {
    engine::Service<engine::Display>().SetPointerVisible(false);
    if (_currentCursor) {
        RefreshCursor();
    }
    // A click can be shorter than a frame, so it is the button's state at the end that counts.
    const engine::MouseButtonStates& buttons = engine::Devices().MouseButtons();
    constexpr engine::MouseButton kLeft = engine::MouseButton::Left;
    if (buttons.WentDown(kLeft) || buttons.WentUp(kLeft)) {
        SetState(buttons.IsHeld(kLeft) ? BaseCursor::State::OnPress : BaseCursor::State::Normal);
    }
}

// Dereferences the current cursor unchecked, so callers make sure that there is one.
void CursorManager::RefreshCursor() {
    _currentCursor->Owner().SetActive(IsEnableCursor());
    _currentCursor->UpdatePosition();
}

}  // namespace game
