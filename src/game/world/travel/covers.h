#pragma once

#include "engine/object/routine.h"
#include "game/world/travel/role_visible_state.h"

/// What hides the screen while the world changes behind it. Each routine ends when the work may go
/// on, and a panel whose template is missing is passed over.
namespace game::covers {

// Seconds that are left between two steps, so that one has taken effect before the next.
constexpr float kMoment = 0.01f;
constexpr float kLongMoment = 0.05f;

/// Shows the transition panel: in the style that it last had, or as the slow fade.
engine::Routine FadeOut();
engine::Routine FadeOutSlowly();
void FadeIn();
/// From the start of a fade out until the start of the fade in.
bool IsFadedOut();

/// With a tip picked at random, or with a row of `LoadingConfig` and a role's icon.
engine::Routine ShowLoadingScreen();
engine::Routine ShowLoadingScreen(int loadingConfig, RoleVisibleState role, bool waitForPlayer);

engine::Routine ShowChapterCard(int chapterId, float seconds);

}  // namespace game::covers
