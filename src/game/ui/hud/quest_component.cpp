/*
 * Runs the rows of a quest list and the strike-through of finished text. A row keeps a shown share
 * and a target share; progress calls either set both at once or start a routine that moves one to
 * the other, and enabling a quest brings them level again. Closing branches on whether the row has
 * a list, is a sub-quest and is in the tab menu, and the routines that end a quest take it out of
 * its list before destroying it. The strike-through is separate: it measures the text each frame
 * and spreads an animated share over two line images.
 */
#include "game/ui/hud/quest_component.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/ui/hud/quest_view.h"

namespace game {
namespace {

/// Below this share a bar shows nothing new, and its head is hidden.
constexpr float kLeastDrawnShare = 0.05f;
// A quest closed outside the tab menu takes both waits, 1.35 s in all, before it is destroyed.
constexpr float kCloseSeconds = 1.0f;
constexpr float kVanishSeconds = 0.35f;

void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void QuestComponent::Describe(engine::Type<QuestComponent>& type) {
    type.Field("HavePercentage", &QuestComponent::HavePercentage)
        .Field("_tabProgressBar", &QuestComponent::_tabProgressBar)
        .Field("_normalProgressBar", &QuestComponent::_normalProgressBar)
        .Field("_tabAdd", &QuestComponent::_tabAdd)
        .Field("_content", &QuestComponent::_content)
        .Field("_tabPer", &QuestComponent::_tabPer)
        .Field("_normalPer", &QuestComponent::_normalPer)
        .Field("IsSubQuest", &QuestComponent::IsSubQuest)
        .Field("_PercentAnim", &QuestComponent::_PercentAnim)
        .Field("Finish", &QuestComponent::Finish)
        .Method("InitProgress", &QuestComponent::InitProgress)
        .Method("RefreshProgress", &QuestComponent::RefreshProgress)
        .Method("TabClose", &QuestComponent::TabClose)
        .Method("ToRight", &QuestComponent::ToRight)
        .Method("ToClose", &QuestComponent::ToClose)
        .Method("CloseFinish", &QuestComponent::CloseFinish);
}

// Shares are capped at 1 from above only; a negative target is passed on as it is.
void QuestComponent::InitProgress(float target) {
    NowPercent = TargetPercent = std::min(target, 1.0f);
    ShowProgress(NowPercent);
}

void QuestComponent::RefreshProgress(float target) {
    TargetPercent = std::min(target, 1.0f);
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(AnimateProgress());
    } else {
        // It is out of sight: it shows the new share when it is enabled.
        NowPercent = TargetPercent;
    }
}

// Both bars must be bound, even though only one is switched; otherwise neither changes and an
// error is logged.
void QuestComponent::ControlPercentage(bool IsNormol, bool Open) {
    if (!_normalProgressBar || !_tabProgressBar) {
        Log::Error("未绑定进度条");
        return;
    }
    (IsNormol ? _normalProgressBar : _tabProgressBar)->SetActive(Open);
}

void QuestComponent::TabClose() {
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(BackToNormalBar());
    }
}

// The two coordinates passed in are ignored: the place comes from `_TargetPosition`, which must be
// set before the call.
void QuestComponent::ToPosition(float /*Target_x*/, float /*Target_y*/, float movetime) {
    constexpr float kNearEnough = 0.1f;
    float targetY = _TargetPosition.y;
    if (IsSubQuest) {
        if (const auto main = Owner().Parent() ? Owner().Parent()->GetComponent<QuestComponent>()
                                               : engine::Ref<QuestComponent>()) {
            // Both targets are in the list's space, while the sub-quest is placed relative to its
            // quest. With the quest at -100 and the sub-quest at -140, the row goes to -40.
            targetY -= main->_TargetPosition.y;
        }
    }
    // Measured where the row is placed: a sub-quest's place is its quest's, and moves with it.
    engine::RectTransform& rect = Rect();
    if (std::abs(rect.AnchoredPosition().y - targetY) < kNearEnough) {
        return;
    }
    // An earlier slide would go on writing the same y, so it is stopped before the new one starts.
    engine::KillTweens(rect);
    engine::Tween(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }, targetY,
        {.seconds = movetime});
}

void QuestComponent::ToRight(bool Istab) {
    engine::LogInfo("finish");
    if (!IsSubQuest) {
        ToClose(Istab);
        return;
    }
    if (!IsRight) {
        if (const auto animator = RowAnimator()) {
            animator->SetTrigger(Istab ? "toright" : "right");
        }
        // Set even without an animator. It keeps a second call from ticking again, and `OnEnable`
        // reads it to show the tick once more.
        IsRight = true;
    }
}

// A row without a list closes and destroys itself, whatever its kind. A listed sub-quest at most
// plays its animation and is not destroyed from here. A listed quest goes after one frame in the
// tab menu, without animation, or else after its sub-quests have closed.
void QuestComponent::ToClose(bool Istab) {
    const auto animator = RowAnimator();
    const auto close = [&] {
        if (animator) {
            animator->SetTrigger("close");
        }
    };
    if (!questView) {
        close();
        StartRoutine(CloseAlone());
    } else if (IsSubQuest) {
        if (!Istab) {
            close();
        }
    } else if (Istab) {
        StartRoutine(CloseInTab());
    } else {
        close();
        StartRoutine(CloseWithSubQuests());
    }
}

void QuestComponent::CloseFinish() {
    SetShown(Finish, false);
}

float QuestComponent::TextHeight() const {
    if (IsSubQuest) {
        const auto text = Owner().GetComponentInChildren<engine::Text>(engine::Inactive::Include);
        return text ? text->PreferredHeight() : 0.0f;
    }
    return _content ? _content->PreferredHeight() : 0.0f;
}

// `_rect` is filled in `Start`, so a row that is placed before then looks its rect up each time.
engine::RectTransform& QuestComponent::Rect() const {
    return _rect ? *_rect : engine::RectTransform::Of(Owner());
}

void QuestComponent::OnEnable() {
    if (IsSubQuest) {
        if (IsRight) {
            if (const auto animator = RowAnimator()) {
                animator->SetTrigger("toright");
            }
        }
        return;
    }
    // Skips any growth that was cut short or asked for while the row was hidden.
    NowPercent = TargetPercent;
    ShowProgress(NowPercent);
    StartRoutine(PlaceBarUnderText());
}

void QuestComponent::Start() {
    _rect = engine::RectTransform::Of(Owner());
}

// Both bars get the same share, so switching between them shows no jump. The marker is measured
// from the bar's middle: 0 gives -193, 0.5 gives 0 and 1 gives 193.
void QuestComponent::ShowProgress(float value) {
    for (const auto& fill : {_tabPer, _normalPer}) {
        if (fill) {
            fill->SetFillAmount(value);
        }
    }
    if (_tabAdd) {
        engine::RectTransform& marker = engine::RectTransform::Of(*_tabAdd);
        marker.SetAnchoredPosition({value * kBarLength - kBarLength * 0.5f, 0.0f});
    }
}

void QuestComponent::SetMarkerShown(bool shown) {
    SetShown(_tabAdd, shown);
}

engine::Ref<engine::Animator> QuestComponent::RowAnimator() const {
    return Owner().GetComponent<engine::Animator>();
}

engine::Routine QuestComponent::AnimateProgress() {
    const float from = NowPercent;
    float t = 0.0f;
    while (t < 1.0f) {
        // This tests the last frame's share, so a growing bar's marker appears only after it has
        // been moved to a drawn place.
        if (NowPercent > kLeastDrawnShare) {
            SetMarkerShown(true);
        }
        // `from` is fixed at the start, but the target is read anew each frame. Going from 0.2 to
        // 0.6, a curve value of 0.5 gives 0.4. `t` is in seconds, so the curve's span from 0 to 1
        // lasts one second.
        NowPercent = from + _PercentAnim.Evaluate(t) * (TargetPercent - from);
        if (std::abs(TargetPercent - NowPercent) <= 0.001f) {
            NowPercent = TargetPercent;
            ShowProgress(NowPercent);
            co_return;
        }
        if (NowPercent > kLeastDrawnShare) {
            ShowProgress(NowPercent);
        } else {
            // The low end is not drawn; it still takes its frames, so the loop cannot spin.
            SetMarkerShown(false);
        }
        co_await engine::NextFrame();
        t += engine::Time::Delta();
    }
}

engine::Routine QuestComponent::PlaceBarUnderText() {
    // The text's height is read a frame after enabling; a height of 40 puts the bar at y = -40.
    co_await engine::NextFrame();
    if (_content && _normalProgressBar) {
        engine::RectTransform& bar = engine::RectTransform::Of(*_normalProgressBar);
        bar.SetAnchoredPosition({bar.AnchoredPosition().x, -_content->PreferredHeight()});
    }
}

engine::Routine QuestComponent::BackToNormalBar() {
    co_await GameUtil::WaitForSecondsScale(0.5f);
    if (HavePercentage) {
        ControlPercentage(false, false);
        ControlPercentage(true, true);
    }
}

engine::Routine QuestComponent::CloseAlone() {
    co_await engine::WaitSeconds(kCloseSeconds);
    co_await engine::WaitSeconds(kVanishSeconds);
    GameUtil::DestroyObject(Owner());
}

engine::Routine QuestComponent::CloseInTab() {
    co_await engine::NextFrame();
    LeaveList();
    GameUtil::DestroyObject(Owner());
}

engine::Routine QuestComponent::CloseWithSubQuests() {
    co_await engine::WaitSeconds(kCloseSeconds);
    // The loop runs over a copy, so a change to `Sub` during these calls cannot break the
    // iteration.
    for (const auto& sub : std::vector(Sub)) {
        if (sub) {
            sub->ToClose(false);
        }
    }
    co_await engine::WaitSeconds(kVanishSeconds);
    LeaveList();
    GameUtil::DestroyObject(Owner());
}

// The list has to drop this row before it is asked to move its quests, and both come before the
// row is destroyed.
void QuestComponent::LeaveList() {
    if (questView) {
        questView->Forget(*this);
        questView->MoveQuest();
    }
}

void QuestFinishControl::Describe(engine::Type<QuestFinishControl>& type) {
    type.Field("_firstOne", &QuestFinishControl::_firstOne)
        .Field("_firstTwo", &QuestFinishControl::_firstTwo)
        .Field("_textMesh", &QuestFinishControl::_textMesh)
        .Field("RelativeLength", &QuestFinishControl::RelativeLength)
        .Field("Percent", &QuestFinishControl::Percent);
}

void QuestFinishControl::GetRelativeLength() {
    constexpr float kOverhang = 0.03f;
    if (_textMesh) {
        // A text 413.25 wide gives 1.5 lines, and 1.53 with the overhang. Without a text the old
        // value stays.
        RelativeLength = _textMesh->PreferredWidth() / kLineWidth + kOverhang;
    }
}

// The first line fills completely before the second begins. With a length of 1.53, half way gives
// 0.765 on the first line; at the end the first is full and the second stands at 0.53.
void QuestFinishControl::ControlFinish(float percent) {
    const float reach = RelativeLength * percent;
    if (reach <= 1.0f) {
        if (_firstOne) {
            _firstOne->SetFillAmount(reach);
        }
        if (_firstTwo) {
            _firstTwo->SetFillAmount(0.0f);
        }
        return;
    }
    if (_firstOne) {
        _firstOne->SetFillAmount(1.0f);
    }
    if (_firstTwo) {
        _firstTwo->SetFillAmount(reach - 1.0f);
    }
}

void QuestFinishControl::Start() {
    if (RelativeLength == 0.0f) {
        GetRelativeLength();
    }
}

void QuestFinishControl::Update() {
    // Measured again each frame, so the strike follows a text that changes after `Start`.
    GetRelativeLength();
    ControlFinish(Percent);
}

}  // namespace game
