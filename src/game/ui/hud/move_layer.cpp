#include "game/ui/hud/move_layer.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "game/core/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/main_context.h"
#include "game/entities/role_controller.h"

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
    const auto role = RoleController::Instance();
    if (!role || !GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    if (_startDoubleTime) {
        _doubleTime += MainGame::FixedDeltaTime();
    }
    if (_isPressMouse) {
        const engine::Vec2 pointer = GameInputManager::Instance().MousePosition();
        role->StartNavigation({
            .TargetPos = MainContext::Instance().GameCamera()->ScreenToWorld(pointer),
            .UseRun = _isMouseDouble,
            .MouseType = true,
        });
    }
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
