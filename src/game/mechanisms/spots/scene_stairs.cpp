/*
 * Moves roles between the two ends of a staircase and keeps its sprites drawn on the right side of
 * them. A handle at either end starts the climb through Climb, unless the stairs are still in
 * their cooldown, and supplies the start and end points for its direction. The stairs set drawing
 * orders for the start of a climb, then choose them again from the focused role's height.
 */
#include "game/mechanisms/spots/scene_stairs.h"

#include "engine/object/describe.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/boot/main_game.h"
#include "game/entities/role_controller.h"

namespace game {
namespace {

// Drawing orders around that of a role on the stairs.
constexpr int kViewBehind = 99;
constexpr int kBackgroundBehind = 98;
constexpr int kViewStart = 101;
constexpr int kBackgroundInFront = 101;
constexpr int kViewInFront = 102;

float Height(const engine::Ref<engine::Transform>& point) {
    return point->Position().y;
}

}  // namespace

void DescribeEnum(engine::Enum<SceneStairsHandle::ClimbDirectionEnum>& type) {
    type.Sequence({"Up", "Down"});
}

void SceneStairs::Describe(engine::Type<SceneStairs>& type) {
    type.Field("_upPoint", &SceneStairs::_upPoint)
        .Field("_downPoint", &SceneStairs::_downPoint)
        .Field("_view", &SceneStairs::_view)
        .Field("_subView", &SceneStairs::_subView)
        .Field("_backgroundView", &SceneStairs::_backgroundView)
        .Field("_upDistance", &SceneStairs::_upDistance)
        .Field("_downDistance", &SceneStairs::_downDistance)
        .Field("_useTel", &SceneStairs::_useTel)
        .Field("_sceneId", &SceneStairs::_sceneId)
        .Field("_targetDoorName", &SceneStairs::_targetDoorName)
        .Field("_moveTime", &SceneStairs::_moveTime)
        .Field("_disableBlackInOut", &SceneStairs::_disableBlackInOut)
        .Field("_color", &SceneStairs::_color)
        .Field("_useLoading", &SceneStairs::_useLoading)
        .Field("_state", &SceneStairs::_state)
        .Field("_useChapterLoading", &SceneStairs::_useChapterLoading)
        .Field("_ChapterLoadingId", &SceneStairs::_ChapterLoadingId)
        .Field("_setChapterLoadingTime", &SceneStairs::_setChapterLoadingTime)
        .Field("_duration", &SceneStairs::_duration)
        .Method("UpdateViewStart", &SceneStairs::UpdateViewStart)
        .Method("UpdateBackgroundViewStart", &SceneStairs::UpdateBackgroundViewStart)
        .Method("UpdateBackgroundViewEnd", &SceneStairs::UpdateBackgroundViewEnd)
        .Method("UpdateLayer", &SceneStairs::UpdateLayer);
}

void SceneStairs::StartCd() {
    constexpr float kRestSeconds = 0.5f;
    // Overwrites whatever time was left, so a second call restarts the rest instead of lengthening
    // it.
    _duration = kRestSeconds;
}

void SceneStairs::FixedUpdate() {
    if (HasCd()) {
        _duration -= MainGame::FixedDeltaTime();
    }
}

void SceneStairs::UpdateViewStart() {
    // 101 puts the stairs just above the background, which UpdateBackgroundViewStart sets to 98.
    SetView(_view, kViewStart);
    for (const auto& view : _subView) {
        SetView(view, kViewStart);
    }
}

void SceneStairs::UpdateBackgroundViewStart() {
    for (const auto& view : _backgroundView) {
        SetView(view, kBackgroundBehind);
    }
}

void SceneStairs::UpdateLayer() {
    const auto role = RoleController::Instance();
    // Without a focused role there is no height to judge by, and the sprites keep the orders they
    // had.
    if (!role) {
        return;
    }
    const float y = role->GetTransform().Position().y;
    // With the top at 10 and the bottom at 0, a role at 6 is 4 from the top and 6 from the bottom,
    // so the stairs get 102. At exactly 5 neither end is nearer, and the tie counts as the bottom:
    // 99.
    const bool nearerTheTop = std::abs(y - Height(_upPoint)) < std::abs(y - Height(_downPoint));
    const int order = nearerTheTop ? kViewInFront : kViewBehind;
    SetView(_view, order);
    for (const auto& view : _subView) {
        SetView(view, order);
    }
    // Comes along with the stairs so that both layers follow the same end of the climb. At height
    // 6 in that example the background gets 101, one below the stairs; at 5 it gets 98, again one
    // below.
    UpdateBackgroundViewEnd();
}

void SceneStairs::UpdateBackgroundViewEnd() {
    // Looks the role up for itself because it is also registered as a method of its own, and may
    // be called without UpdateLayer.
    const auto role = RoleController::Instance();
    if (!role) {
        return;
    }
    const float y = role->GetTransform().Position().y;
    const bool upstairs = std::abs(y - Height(_downPoint)) > std::abs(y - Height(_upPoint));
    for (const auto& view : _backgroundView) {
        SetView(view, upstairs ? kBackgroundInFront : kBackgroundBehind);
    }
}

void SceneStairs::SetView(engine::Ref<engine::SpriteRenderer> view, int order) {
    if (view) {
        view->SetSortingOrder(order);
    }
}

void SceneStairsHandle::Describe(engine::Type<SceneStairsHandle>& type) {
    type.Base<MovementSpot>()
        .Field("_stairs", &SceneStairsHandle::_stairs)
        .Field("_climbDirection", &SceneStairsHandle::_climbDirection)
        .Field("startAction", &SceneStairsHandle::startAction)
        .Field("finishAction", &SceneStairsHandle::finishAction)
        .Field("_triggerTips", &SceneStairsHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneStairsHandle::_triggerTipsTitle);
}

void SceneStairsHandle::Awake() {
    MovementSpot::Awake();
    for (ActionList* list : {&startAction, &finishAction}) {
        // Each list is bound to this handle before it is initialised, so its actions can already
        // find their target.
        list->BindTarget(*this);
        list->OnInitialize();
    }
}

engine::Transform& SceneStairsHandle::StartPoint() const {
    // Must stay the mirror of EndPoint: going down starts at the upper point and going up at the
    // lower one. Both points have to be set, as they are dereferenced unchecked.
    return IsDown() ? *_stairs->UpPoint() : *_stairs->DownPoint();
}

engine::Transform& SceneStairsHandle::EndPoint() const {
    return IsDown() ? *_stairs->DownPoint() : *_stairs->UpPoint();
}

float SceneStairsHandle::StartNavigationPos() const {
    // The offset belongs to the end of the stairs, not to the direction, and its sign picks the
    // side. With the upper point at x 10 and an upper distance of -1.5, a descent starts at 8.5
    // and a climb ends there too.
    return IsDown() ? _stairs->UpPoint()->Position().x + _stairs->UpDistance()
                    : _stairs->DownPoint()->Position().x + _stairs->DownDistance();
}

float SceneStairsHandle::EndNavigationPos() const {
    return IsDown() ? _stairs->DownPoint()->Position().x + _stairs->DownDistance()
                    : _stairs->UpPoint()->Position().x + _stairs->UpDistance();
}

void SceneStairsHandle::OnEnter() {
    ShowPrompt(_triggerTips, _triggerTipsTitle,
               ForFocusedRole([this](RoleController& role) { Climb(role); }));
}

void SceneStairsHandle::OnExit() {
    HidePrompt();
}

void SceneStairsHandle::DoOperation(engine::Ref<RoleController> role) {
    startAction.DoAction();
    Climb(*role);
}

void SceneStairsHandle::Climb(RoleController& role) {
    // During the cooldown the request is dropped, and the prompt stays up for another try.
    if (_stairs->HasCd()) {
        return;
    }
    role.StartStairs(*this);
    // Other roles may climb too, and they must not take the prompt away from the focused one.
    if (role.IsFocusPlayer()) {
        HidePrompt();
    }
}

void SceneStairsHandle::Finish() {
    finishAction.DoAction();
}

}  // namespace game
