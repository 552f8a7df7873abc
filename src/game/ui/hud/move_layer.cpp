#include "game/ui/hud/move_layer.h"

#include "engine/object/scene_object.h"
#include "game/core/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"

namespace game {

void MoveLayer::Awake() {
    if (GameUtil::IsMobile()) {
        Owner().SetActive(false);
    }
}

void MoveLayer::OnEnable() {
    AddGlobalEvent(EventList::OnPlayerStateChanged, [this] {
        if (!GameState::IsEnabledPlayerAndInput()) {
            Release();
        }
    });
    AddGlobalEvent(EventList::OnHitWall, [this] { Release(); });
}

void MoveLayer::FixedUpdate() {
    if (!GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    if (_startDoubleTime) {
        _doubleTime += MainGame::FixedDeltaTime();
    }
    // TODO: Needs the roles. Do nothing without `RoleController::Instance`; while it is held, call
    // `StartNavigation` with the game camera's point under `GameInputManager::MousePosition`,
    // running on a double click, with no callback and `mouseType` on.
}

void MoveLayer::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    constexpr float kDoubleClickSeconds = 0.15f;
    if (!GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    _isMouseDouble = _startDoubleTime && _doubleTime < kDoubleClickSeconds;
    _startDoubleTime = false;
    _doubleTime = 0.0f;
    _isPressMouse = true;
}

void MoveLayer::Release() {
    _startDoubleTime = true;
    _isMouseDouble = false;
    _isPressMouse = false;
}

}  // namespace game
