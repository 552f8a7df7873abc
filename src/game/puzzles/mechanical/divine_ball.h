#pragma once

#include <vector>

#include "game/puzzles/little_game_panel.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Transform;
class UiLine;
}  // namespace engine

namespace game {

/// A ball on which the player draws a five-pointed figure, one point after another. The panel's
/// own in-panel actions choose the points (`ActivePoint` calls `Active`), and so decide which
/// points there are and which order is right; the panel only draws. Each activation joins the
/// last point to the new one with a stroke, and the fifth also closes the figure back to the
/// first, fades every stroke and starts `_finishEvt`. It keeps nothing: every opening starts
/// without strokes.
class DivineBall final : public LittleGamePanel {
public:
    /// The activations that close the figure.
    static constexpr int kFigurePoints = 5;

    static void Describe(engine::Type<DivineBall>& type);

    /// One activation of `point`, a rectangle of the puzzle. A point that is none still counts.
    void Active(engine::Ref<engine::Transform> point);

    int Count() const { return _count; }
    const std::vector<engine::Ref<engine::UiLine>>& Lines() const { return _lines; }

protected:
    void OnCreate() override;
    void OnInitState() override;
    void OnShow() override;

private:
    /// A copy of `_line` from `from` to `to`, by their places in their parents; none when either
    /// is not a rectangle.
    void DrawLine(const engine::Ref<engine::Transform>& from,
                  const engine::Ref<engine::Transform>& to);
    /// Takes every stroke away, for a new figure.
    void ClearFigure();
    std::vector<std::string> FindMistakes() const;

    engine::Ref<engine::Transform> _lastActivate;
    int _count = 0;
    engine::Ref<engine::UiLine> _line;
    engine::Ref<engine::Transform> _parent;
    ActionList _finishEvt;
    std::vector<engine::Ref<engine::UiLine>> _lines;
    engine::Ref<engine::Transform> _firstPoint;
};

}  // namespace game
