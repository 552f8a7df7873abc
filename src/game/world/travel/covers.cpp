/*
 * Shows the panels that cover the screen and waits until they let the caller go on. `FadeIn` hides
 * the transition panel without waiting, which is why the next fade out may still find it clearing.
 */
#include "game/world/travel/covers.h"

#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/chapter_load_panel.h"
#include "game/ui/screens/loading_tips.h"
#include "game/ui/screens/transition_panel.h"

namespace game::covers {
namespace {

engine::Routine ShowTransition(bool slowly) {
    // A panel that is still clearing from the last time would refuse to be shown.
    if (const auto clearing = GameUI::FindUI<TransitionPanel>(); clearing && !IsFadedOut()) {
        co_await clearing->WaitAnimation();
    }
    const auto panel = GameUI::Show<TransitionPanel>();
    if (panel && slowly) {
        // The style is set before the frame's wait, so ahead of the wait for the animation.
        panel->ChangeToSlowly();
    }
    co_await engine::NextFrame();
    // Tested again, since the panel may have gone during the frame.
    if (panel) {
        co_await panel->WaitAnimation();
    }
}

/// How long the screen stays covered after the card's own time.
float PauseAfterCard(int chapterId) {
    // An 8 second card keeps chapter 101 covered for 8.75 seconds, and chapter 102 for 9.5.
    constexpr int kBriskChapters[] = {101, 103, 104};
    return std::ranges::count(kBriskChapters, chapterId) > 0 ? 0.75f : 1.5f;
}

}  // namespace

engine::Routine FadeOut() {
    return ShowTransition(false);
}

engine::Routine FadeOutSlowly() {
    return ShowTransition(true);
}

void FadeIn() {
    GameUI::Hide<TransitionPanel>();
}

bool IsFadedOut() {
    return GameUI::IsShown<TransitionPanel>();
}

engine::Routine ShowLoadingScreen() {
    if (const auto screen = GameUI::Show<LoadingTips>()) {
        co_await screen->Wait();
    }
}

engine::Routine ShowLoadingScreen(int loadingConfig, RoleVisibleState role, bool waitForPlayer) {
    if (const auto screen = GameUI::Show<LoadingTips>()) {
        screen->SetRole(role);
        // The flag is inverted: `SetConfig` gets true when the screen need not wait for the
        // player.
        screen->SetConfig(loadingConfig, !waitForPlayer);
        co_await screen->Wait();
    }
}

engine::Routine ShowChapterCard(int chapterId, float seconds) {
    const auto card = GameUI::Show(ChapterLoadPanel::NameFor(chapterId)).As<ChapterLoadPanel>();
    if (card) {
        card->Initialize(seconds, nullptr);
        co_await engine::WaitSecondsUnscaled(seconds + PauseAfterCard(chapterId));
    }
}

}  // namespace game::covers
