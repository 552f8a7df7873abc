#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class QuestView;

/// One row of a quest list: a quest with its kind's icon and perhaps a progress bar, or a
/// sub-quest that gets a tick. The list places, moves and closes it; a row with no list closes by
/// itself.
class QuestComponent final : public engine::Component {
public:
    /// The two ends of a bar, in the bar's own units, where its head marker stands.
    static constexpr float kBarLength = 386.0f;

    static void Describe(engine::Type<QuestComponent>& type);

    /// Sets the bar at once.
    void InitProgress(float target);
    /// Lets the bar grow, or shrink, to the target along `_PercentAnim`.
    void RefreshProgress(float target);
    /// Shows or hides the normal bar (`IsNormol`) or the bar of the tab menu.
    void ControlPercentage(bool IsNormol, bool Open);
    /// Half a second later, back to the normal bar.
    void TabClose();
    /// Slides to `_TargetPosition`, unless it is within a hair of that place already.
    void ToPosition(float Target_x, float Target_y, float movetime);
    /// Ticks a sub-quest; a quest instead closes.
    void ToRight(bool Istab);
    void ToClose(bool Istab);
    void CloseFinish();

    /// Its text's height and, for a quest, the room that the list leaves below it.
    float TextHeight() const;
    engine::Ref<engine::Text> Content() const { return _content; }
    engine::RectTransform& Rect() const;

    engine::Ref<QuestView> questView;  ///< None for a row that stands alone.
    int _Id = -1;
    engine::Vec2 _TargetPosition{0.0f};  ///< In the list's space.
    bool HavePercentage = false;
    bool IsSubQuest = false;
    float NowPercent = 0.0f;
    float TargetPercent = 0.0f;
    std::vector<engine::Ref<QuestComponent>> Sub;
    bool IsRight = false;

private:
    void OnEnable() override;
    void Start() override;

    void ShowProgress(float value);
    void SetMarkerShown(bool shown);
    engine::Ref<engine::Animator> RowAnimator() const;
    engine::Routine AnimateProgress();
    engine::Routine PlaceBarUnderText();
    engine::Routine BackToNormalBar();
    engine::Routine CloseAlone();
    engine::Routine CloseInTab();
    engine::Routine CloseWithSubQuests();
    void LeaveList();

    engine::Ref<engine::SceneObject> _tabProgressBar;
    engine::Ref<engine::SceneObject> _normalProgressBar;
    engine::Ref<engine::SceneObject> _tabAdd;  ///< The head of the bar.
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::UiImage> _tabPer;
    engine::Ref<engine::UiImage> _normalPer;
    engine::Ref<engine::RectTransform> _rect;
    engine::Curve _PercentAnim = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::SceneObject> Finish;  ///< A quest's finished mark.
};

/// Strikes through a finished row's text, over one line or two, as far as `Percent` says; the
/// row's animation drives that.
class QuestFinishControl final : public engine::Component {
public:
    /// The width of a line of the struck text.
    static constexpr float kLineWidth = 275.5f;

    static void Describe(engine::Type<QuestFinishControl>& type);

    void GetRelativeLength();
    void ControlFinish(float percent);

    float RelativeLength = 0.0f;  ///< The text's width in lines; 0 until measured.
    float Percent = 0.0f;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::UiImage> _firstOne;
    engine::Ref<engine::UiImage> _firstTwo;
    engine::Ref<engine::Text> _textMesh;
};

}  // namespace game
