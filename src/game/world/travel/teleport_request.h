#pragma once

#include <functional>
#include <string>

#include "engine/object/ref.h"
#include "game/world/travel/role_visible_state.h"

namespace game {

class SceneDoor;

/// Where a teleport takes the focused role, and what covers the way. Its fade is always the slow
/// black one, so there is no colour to choose.
struct TeleportRequest {
    static constexpr float kUsualChapterTime = 8.0f;

    int sceneId = 0;  ///< 0 is the current level.
    std::string targetDoorName;
    engine::Ref<SceneDoor> currentDoor;  ///< The one that the role leaves by, if any.
    bool disableBlackInOut = false;      ///< A fixed wait takes the place of the fade.

    bool useLoading = false;
    int loadingConfig = 0;
    RoleVisibleState state = RoleVisibleState::Role_01;
    bool UseButton = false;  ///< The loading screen waits for the player.

    int useChapterId = 0;  ///< The chapter card to show, if above 0.
    float chapterTime = kUsualChapterTime;

    /// Called once the target level is in place, before the role is put at its door.
    std::function<void()> onHiding;
};

}  // namespace game
