#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Button;
class SceneObject;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// A slot of the stone turntable, linked to its neighbours on its ring and in its column or row.
/// The stone that it holds is its child, named by the stone's number.
class StoneTurntableItem final : public BaseMono {
public:
    static void Describe(engine::Type<StoneTurntableItem>& type);

    engine::Ref<StoneTurntableItem> RotateRight() const { return _rotateRight; }
    engine::Ref<StoneTurntableItem> RotateLeft() const { return _rotateLeft; }
    engine::Ref<StoneTurntableItem> Up() const { return _up; }
    engine::Ref<StoneTurntableItem> Down() const { return _down; }
    engine::Ref<StoneTurntableItem> Left() const { return _left; }
    engine::Ref<StoneTurntableItem> Right() const { return _right; }
    engine::Ref<engine::SceneObject> Center() const { return _center; }

    /// The stone in the slot, or none.
    engine::Ref<engine::SceneObject> Item;

protected:
    void Awake() override;

private:
    engine::Ref<StoneTurntableItem> _rotateRight;
    engine::Ref<StoneTurntableItem> _rotateLeft;
    engine::Ref<StoneTurntableItem> _up;
    engine::Ref<StoneTurntableItem> _down;
    engine::Ref<StoneTurntableItem> _left;
    engine::Ref<StoneTurntableItem> _right;
    engine::Ref<engine::SceneObject> _center;
};

/// Numbered stones in two rings, a column and a row that share slots. The player picks a line
/// and turns or shifts it a step, with wrap-around; when every slot of the answer holds its
/// number, the table opens. Its arrangement lives in the panel alone: a kept panel shows it as
/// it was left, a new one as its template has it.
class StoneTurntable final : public LittleGamePanel {
public:
    /// The table plays its own opening before the level hears of it; it closes at once after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    /// One slot of the answer and the number that its stone must have.
    struct Data {
        static void Describe(engine::Type<Data>& type);

        engine::Ref<StoneTurntableItem> Item() const { return _item; }
        int ID() const { return _id; }

        engine::Ref<StoneTurntableItem> _item;
        int _id = 0;
    };

    enum class Mode { InsideRotate = 0, OutsideRotate = 1, Vertical = 2, Horizontal = 3 };

    static constexpr float kOuterStep = 30.0f;
    static constexpr float kInnerStep = 90.0f;

    static void Describe(engine::Type<StoneTurntable>& type);

    /// `isLeft` turns counter-clockwise.
    engine::Routine RotateOutCircle(bool isLeft);
    engine::Routine RotateInCircle(bool isLeft);
    engine::Routine MoveUp();
    engine::Routine MoveDown();
    engine::Routine MoveLeft();
    engine::Routine MoveRight();
    engine::Routine OnMoveEnd();
    void CheckFill();
    bool CheckSuccess() const;
    void UpdateMode();
    void NextMode();
    static engine::Vec3 RotateZ(engine::Vec3 direction, float angle);
    /// Lays the inner ring's slots out round their centre, the first straight up.
    void Init();

    Mode CurrentMode() const { return _mode; }
    bool IsPlaying() const { return _isPlaying; }

    /// Refused while a move runs, but for the close that ends a solving move.
    void Close(bool useAnimation) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Shift;

    /// A sentence for each count, answer or link of the template that its rules cannot work with.
    std::vector<std::string> FindMistakes() const;

    engine::Routine Rotate(std::vector<engine::Ref<StoneTurntableItem>> ring, float step,
                           bool isLeft);
    engine::Routine ShiftLine(Shift shift);
    void StartMove(engine::Routine (StoneTurntable::*move)());
    std::vector<engine::Ref<StoneTurntableItem>> Slots() const;

    std::vector<engine::Ref<StoneTurntableItem>> _outCircle;
    std::vector<engine::Ref<StoneTurntableItem>> _inCircle;
    std::vector<engine::Ref<StoneTurntableItem>> _horizontal;
    std::vector<engine::Ref<StoneTurntableItem>> _vertical;
    engine::Ref<StoneTurntableItem> _verticalStart;
    engine::Ref<StoneTurntableItem> _verticalEnd;
    engine::Ref<StoneTurntableItem> _horizontalStart;
    engine::Ref<StoneTurntableItem> _horizontalEnd;
    engine::Ref<engine::Button> _rotateLeftBtn;
    engine::Ref<engine::Button> _rotateRightBtn;
    engine::Ref<engine::Button> _rotateInsideLeftBtn;
    engine::Ref<engine::Button> _rotateInsideRightBtn;
    engine::Ref<engine::Button> _upBtn;
    engine::Ref<engine::Button> _downBtn;
    engine::Ref<engine::Button> _leftBtn;
    engine::Ref<engine::Button> _rightBtn;
    engine::Ref<engine::Button> _tabBtn;
    engine::Ref<engine::SceneObject> _insideObj;
    engine::Ref<engine::SceneObject> _outsideObj;
    engine::Ref<engine::SceneObject> _verticalObj;
    engine::Ref<engine::SceneObject> _horizontalObj;
    Mode _mode = Mode::InsideRotate;
    std::vector<Data> _password;
    bool _isPlaying = false;
    bool _solved = false;  ///< The last move solved it; its own close is let through.
};

void DescribeEnum(engine::Enum<StoneTurntable::Mode>& type);

}  // namespace game
