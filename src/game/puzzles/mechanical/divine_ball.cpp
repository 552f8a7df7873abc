/*
 * Builds the figure from copies of a template line, one for each pair of successive points. The
 * count, the first and last points and the list of strokes together describe one figure, so
 * ClearFigure resets them as a unit before a new one starts. Active is the step that advances the
 * figure; DrawLine only adds a stroke and skips it quietly when something it needs is absent.
 */
#include "game/puzzles/mechanical/divine_ball.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/ui/graphics/ui_line.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void DivineBall::Describe(engine::Type<DivineBall>& type) {
    type.Base<LittleGamePanel>()
        .Field("_line", &DivineBall::_line)
        .Field("_parent", &DivineBall::_parent)
        .Field("_finishEvt", &DivineBall::_finishEvt)
        .Check(&DivineBall::FindMistakes);
}

// Without either reference DrawLine returns early while Active goes on counting, so the figure
// would finish with no strokes to be seen.
std::vector<std::string> DivineBall::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (!_line) {
        mistakes.emplace_back("it has no _line, so it can draw no stroke");
    }
    if (!_parent) {
        mistakes.emplace_back("it has no _parent to draw its strokes under");
    }
    return mistakes;
}

void DivineBall::OnCreate() {
    LittleGamePanel::OnCreate();
    _finishEvt.BindTarget(engine::Ref<engine::Component>(*this));
    _finishEvt.OnInitialize();
}

void DivineBall::OnInitState() {
    LittleGamePanel::OnInitState();
    // A panel closed with its animation is kept and shown again: it starts a new figure too.
    ClearFigure();
}

void DivineBall::OnShow() {
    LittleGamePanel::OnShow();
    // A new figure begins with its first point in focus, not the one that was left.
    if (const auto navigation = Owner().GetComponent<UINavigation>()) {
        navigation->FocusFirst();
    }
}

void DivineBall::Active(engine::Ref<engine::Transform> point) {
    if (_count == 0) {
        _firstPoint = point;
    }
    ++_count;
    // This runs before _lastActivate is overwritten. The first point has no predecessor, so five
    // valid points give four strokes here and the fifth stroke comes from closing the figure. An
    // empty point costs the stroke into it and the one out of it.
    if (_lastActivate) {
        DrawLine(_lastActivate, point);
    }
    _lastActivate = point;
    // Testing for equality makes the closing steps run once per figure, since the count only
    // returns to zero in ClearFigure.
    if (_count != kFigurePoints) {
        return;
    }
    if (point) {
        DrawLine(point, _firstPoint);
    }
    for (const engine::Ref<engine::UiLine>& line : _lines) {
        if (line) {
            PlayState(line->Owner().GetComponent<engine::Animator>(), "Line_OFF");
        }
    }
    _finishEvt.DoAction();
}

void DivineBall::DrawLine(const engine::Ref<engine::Transform>& from,
                          const engine::Ref<engine::Transform>& to) {
    if (!from || !to || !_line || !_parent) {
        return;
    }
    const auto start = from->Owner().GetComponent<engine::RectTransform>();
    const auto end = to->Owner().GetComponent<engine::RectTransform>();
    if (!start || !end) {
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(_line->Owner(), &_parent->Owner());
    const auto line = copy.GetComponent<engine::UiLine>();
    line->SetPoints(start->AnchoredPosition(), end->AnchoredPosition());
    // The copy is switched on after its ends are set, so it is never activated with the template's
    // own points.
    copy.SetActive(true);
    _lines.push_back(line);
}

void DivineBall::ClearFigure() {
    for (const engine::Ref<engine::UiLine>& line : _lines) {
        if (line) {
            engine::Destroy(line->Owner());
        }
    }
    _lines.clear();
    _count = 0;
    _firstPoint = nullptr;
    _lastActivate = nullptr;
}

}  // namespace game
