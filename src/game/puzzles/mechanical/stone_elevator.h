#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/signal.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace engine {
class SceneObject;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class UINavigation;

/// A stone of the elevator's grid, with openings on some of its sides. A press turns it a
/// quarter turn clockwise; the light reaches it through an opening that faces a lit neighbour's.
class StoneElevatorItem final : public UINavigationItem {
public:
    enum class InitDir { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// A quarter turn, in seconds of game time.
    static constexpr float kTurnSeconds = 0.5f;
    /// Input is held this long after a press, in engine time.
    static constexpr float kPressHold = 0.5f;

    static void Describe(engine::Type<StoneElevatorItem>& type);

    engine::Vec2i Position() const { return _position; }
    const std::vector<engine::Vec2i>& Direction() const { return _direction; }
    bool IsLight() const { return _isLight; }
    float Angle() const { return _angle; }

    void Light(bool on);
    void closeLightSound() { IsSelect = false; }
    engine::Routine Rotate();
    /// (x, y) turned by `degrees`, each part cut toward zero.
    static engine::Vec2i RotateZ(engine::Vec2i direction, float degrees);
    /// Sets the starting angle and the stone's pose from `_dir`.
    void OnDirChanged();

    engine::Signal<> OnClickEvt;
    engine::Signal<bool> OnFocusChangedEvt;

    bool IsSelect = false;

protected:
    void Awake() override;
    void OnSelectChanged(bool selected) override;
    void OnFocusChanged(bool focused) override;

private:
    engine::Routine HoldInputAfterPress();
    /// Ends a quarter turn: the stone posed at `pose`, its angle and openings turned on.
    void Land(float pose);

    engine::Vec2i _position{};
    bool _up = false;
    bool _left = false;
    bool _right = false;
    bool _down = false;
    std::string _selectSound;
    std::string _focusSound;
    std::string _lightSound;
    engine::Ref<UINavigation> _uinav;
    std::vector<engine::Vec2i> _direction;
    bool _isLight = false;
    InitDir _dir = InitDir::Up;
    float _angle = 0.0f;
};

void DescribeEnum(engine::Enum<StoneElevatorItem::InitDir>& type);

/// A grid of stones that carry light from the start stone, which takes it from below, to every
/// stone that an unbroken run of facing openings reaches. When all the answer's stones are lit,
/// the elevator moves. One stone is missing until the player brings it.
class StoneElevator final : public LittleGamePanel {
public:
    /// Its success is reported over the risen lift; then it goes without its animation.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;

    static void Describe(engine::Type<StoneElevator>& type);

    engine::Ref<StoneElevatorItem> Find(engine::Vec2i cell) const;
    engine::Routine Check();
    engine::Routine Rotate(engine::Ref<StoneElevatorItem> piece);

    bool IsUnLock() const { return _isUnLock; }
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void OnLoaded() override;
    std::span<const SavedField> SavedFields() const override;

private:
    /// The auto-save point that taking the lock stone asks for.
    static constexpr int kUnlockSavePoint = 4;

    std::vector<std::string> FindMistakes() const;
    void OnPieceFocus(engine::Ref<StoneElevatorItem> piece, bool focused);
    void ShowHighlight(bool shown) const;

    std::vector<engine::Ref<StoneElevatorItem>> _elevator;
    std::map<std::pair<int, int>, engine::Ref<StoneElevatorItem>> _elevatorMap;
    engine::Ref<StoneElevatorItem> _startPoint;
    std::vector<engine::Ref<StoneElevatorItem>> _password;
    bool _isPlaying = false;
    engine::Ref<engine::SceneObject> _hight;
    bool _hasFocus = false;
    bool _isUnLock = false;  ///< Saved.
    int _requireItem = 0;
    engine::Ref<StoneElevatorItem> _lockItem;
    engine::Ref<UINavigation> _uinav;
};

}  // namespace game
