/*
 * Plays a panel's coming or going, as an animator state or a tween of its scale, and reports the
 * end to the caller. The animator form keeps the finish callback and hands it over from the
 * waiting routine, from Kill or straight from OnPlaying. The scale form gives it to the tween, so
 * it runs only on completion.
 */
#include "game/ui/panels/panel_animations.h"

#include "engine/animation/animator.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"
#include "game/ui/panels/base_ui.h"

namespace game {

AnimatorAnime::AnimatorAnime(std::string playName, bool delay)
    : _playName(std::move(playName)), _delay(delay) {}

void AnimatorAnime::OnPlaying(BaseUI& ui, std::function<void()> finishAction) {
    _callback = std::move(finishAction);
    const engine::Ref<engine::Animator> animator = ui.Owner().GetComponent<engine::Animator>();
    if (animator) {
        animator->Play(_playName);
    }
    // Nothing can wait on an inactive panel, and nobody would see it.
    if (animator && _delay && ui.Owner().IsActiveInHierarchy()) {
        _playing = ui.StartRoutine(WaitUntilLeft(animator));
    } else {
        // With nothing to wait for, the callback runs before OnPlaying returns.
        Finish();
    }
}

void AnimatorAnime::Kill() {
    _playing.Stop();
    Finish();
}

engine::Routine AnimatorAnime::WaitUntilLeft(engine::Ref<engine::Animator> animator) {
    constexpr float kSettlingSeconds = 0.05f;
    do {
        co_await engine::NextFrame();
    } while (animator && animator->IsInState(_playName));
    if (animator) {
        co_await GameUtil::WaitForSeconds(kSettlingSeconds);
    }
    Finish();
}

void AnimatorAnime::Finish() {
    _playing = {};
    // Emptied before the call, so a Kill during or after it cannot call back twice, and the
    // callback may start another play.
    if (const auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

void ScaleAnime::OnPlaying(BaseUI& ui, std::function<void()> finishAction) {
    constexpr float kSeconds = 0.2f;
    ui.GetTransform().SetLocalScale(engine::Vec2(_from));
    _curTween = engine::TweenLocalScale(ui.GetTransform(), engine::Vec2(_to),
                                        {.seconds = kSeconds,
                                         .ease = _ease,
                                         .unscaled = true,
                                         .onComplete = std::move(finishAction)});
}

}  // namespace game
