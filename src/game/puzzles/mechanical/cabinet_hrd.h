#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/events/pointer_handlers.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/mechanical/cabinet_board.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class UINavigation;
class UINavigationItem;
struct KeyEventData;

/// A cabinet whose two doors are held shut by seven sliding blocks. The player focuses a block,
/// selects it, and slides it cell by cell; once no block straddles the seam between the doors,
/// the blocks go with the door they lie on and the cabinet opens. Every opening starts from the
/// closed board. A block can be dragged too: it takes one slide for each cell that the pointer
/// travels.
class CabinetHRD final : public LittleGamePanel, public engine::DragHandler {
public:
    /// The doors swing open over the panel, and the base closes it after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;
    /// Its common state once it has opened, kept with its record, for the level to read.
    static constexpr int kOpenedState = 1;

    using _direction = CabinetBoard::Direction;

    static void Describe(engine::Type<CabinetHRD>& type);

    /// Slides the block one cell that way, or plays its refusal when it cannot go.
    void MoveCheck(int code, _direction direction);
    /// The block in focus after a focus move from `item` (none: from no block) that way.
    engine::Ref<UINavigationItem> FindNextFocus(engine::Ref<UINavigationItem> item,
                                                _direction direction) const;
    /// Opens the cabinet when no block straddles the seam, once.
    void CheckSuccess();
    bool CheckCheck() const { return P_Checkerboard.IsOpen(); }
    /// The navigation item of block `code`, as an index; -1 for code 0.
    int GetItem(int code) const;
    /// The block's 1-based place in the navigation, -1 when it is not there.
    int GetItemCode(const engine::Ref<UINavigationItem>& item) const;
    /// The selected block's 0-based place in the navigation, 0 when none is selected.
    int GetSelectItemCode() const;
    /// The block's shape grid (see `CabinetBoard::ShapeGrid`).
    std::array<std::array<int, 3>, 3> GetCheck(int code) const {
        return P_Checkerboard.ShapeGrid(code);
    }
    /// 1 for a cell of the left door, 0 for the right, -1 for an empty cell.
    int CheckIsLeft(int row, int column) const { return P_Checkerboard.SideOf(row, column); }
    static float GetX(int column);
    static float GetY(int row);
    /// Writes the board to the log, a line for each row.
    void Display() const;

    void Close(bool useAnimation) override;

    const CabinetBoard& Board() const { return P_Checkerboard; }
    bool Finished() const { return finish; }

protected:
    void OnCreate() override;
    void OnLoaded() override;

    void OnGrab(engine::UiPointerEvent& event) override;
    void OnBeginDrag(engine::UiPointerEvent& event) override;
    void OnDrag(engine::UiPointerEvent& event) override;
    void OnEndDrag(engine::UiPointerEvent& event) override;

private:
    std::vector<std::string> FindMistakes() const;
    void Init();
    void OnControlKey(const KeyEventData& key);
    void OnSlideKey(const KeyEventData& key);
    bool KeysHeld() const;
    int SelectedCode() const;
    int CodeOf(const engine::Ref<UINavigationItem>& item) const;
    void ToMove(int index, _direction direction, int row, int column, CabinetBoard::Shape shape);
    engine::Routine MoveRoutine(CabinetBoard::Shape shape);
    engine::Routine SuccessRoutine();
    engine::Ref<UINavigationItem> BlockUnder(const engine::UiPointerEvent& event) const;

    engine::Ref<UINavigation> _navigation;
    std::vector<engine::Ref<engine::Animator>> _CheckAnimator;
    engine::Ref<engine::Animator> _Animator;
    CabinetBoard P_Checkerboard;
    float MoveTime = 0.6f;
    int _CheckNumber = CabinetBoard::kBlocks;
    engine::Ref<engine::SceneObject> Icon;  ///< The board, under which the blocks are made.
    engine::Ref<engine::SceneObject> L;     ///< The doors, which take the blocks when they open.
    engine::Ref<engine::SceneObject> R;
    std::vector<engine::Ref<engine::RectTransform>> _UseCheck;
    std::vector<engine::Ref<engine::SceneObject>> InitCheck;
    bool _StopControl = false;
    bool finish = false;
    /// A success routine has started: a diagonal slide ends two slides at once, and only the
    /// first may open the cabinet.
    bool _opening = false;
    std::string _moveSound_short;
    std::string _moveSound_long;

    // A drag: the block under the pointer, where on the board the pointer was when the block last
    // moved, and whether the drag took the block (and so lets go of it at its end).
    engine::Ref<UINavigationItem> _dragged;
    engine::Vec2 _dragFrom;
    bool _dragTook = false;
};

}  // namespace game
