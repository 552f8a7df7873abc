#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/events/pointer_handlers.h"
#include "game/core/game_util.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

struct DialogueConfig;
struct ItemConfig;
class NavigationButton;
class OpenLittleGameButton;
class PasswordDoorButton;
class S03_PasswordDoor;
class UINavigation;

/// A socket in the face of the password door. Its neighbours wrap round, so that a walk in any
/// direction meets a socket at every step; its child "Light" shows while it is the target.
class PasswordDoorPoint final : public engine::Component,
                                public engine::PointerHoverHandler,
                                public engine::PointerPressHandler {
public:
    static void Describe(engine::Type<PasswordDoorPoint>& type);

    engine::Ref<PasswordDoorPoint> Up() const { return _up; }
    engine::Ref<PasswordDoorPoint> Down() const { return _down; }
    engine::Ref<PasswordDoorPoint> Left() const { return _left; }
    engine::Ref<PasswordDoorPoint> Right() const { return _right; }
    engine::Ref<PasswordDoorPoint> Toward(DirectionEnum direction) const;

    /// The piece in it, or none.
    engine::Ref<PasswordDoorButton> CurrentSetButton;

    void OnFocusChanged(bool focus);
    bool IsFocused() const { return _focus; }

    void OnPointerEnter(engine::UiPointerEvent& event) override;
    void OnPointerDown(engine::UiPointerEvent& event) override;

private:
    void Awake() override;
    std::string FindMistake() const;

    engine::Ref<PasswordDoorPoint> _up;
    engine::Ref<PasswordDoorPoint> _down;
    engine::Ref<PasswordDoorPoint> _left;
    engine::Ref<PasswordDoorPoint> _right;
    engine::Ref<S03_PasswordDoor> _s03PasswordDoor;
    engine::Ref<engine::SceneObject> _light;
    bool _focus = false;
};

/// A piece of the password door. It rests in its column until it is put into a socket; in a right
/// socket it shows its mark.
class PasswordDoorButton final : public engine::Component {
public:
    static void Describe(engine::Type<PasswordDoorButton>& type);

    /// The socket it lies in, or none while it rests in its column.
    engine::Ref<PasswordDoorPoint> CurrentPoint;

    bool IsSuccess() const { return _isSuccess; }
    void SetSuccess(bool success);

private:
    engine::Ref<engine::SceneObject> _successObj;
    bool _isSuccess = false;
};

/// A door face of sockets and a set of pieces that rest in two side columns. The player picks a
/// piece, moves a lit target over the free sockets and puts it in; when every piece lies in a
/// socket that an answer pair names with it, the door opens. Two pieces come from items: the
/// first is always there, the second is put in the first time the door is opened while the
/// player carries it.
class S03_PasswordDoor final : public LittleGamePanel {
public:
    /// The door swings open in the panel, and its own list says what opens in the level.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::OwnList;

    /// The two columns where the pieces rest, in the panel's space, and the step between pieces.
    static constexpr float kLeftColumn = -700.0f;
    static constexpr float kRightColumn = 701.0f;
    static constexpr float kColumnStep = 246.0f;
    /// A non-zero global state makes the hint button available.
    static constexpr int kHintState = 30041;
    /// Where the game saves once the door has been opened.
    static constexpr int kAutoSavePoint = 3;

    /// One answer: a socket that is right for a piece. A piece may have several.
    struct Password {
        static void Describe(engine::Type<Password>& type);

        // Named for what they give: the names of their types would be hidden by them.
        engine::Ref<game::PasswordDoorPoint> Point() const { return _passwordDoorPoint; }
        engine::Ref<game::PasswordDoorButton> Piece() const { return _passwordDoorButton; }

        engine::Ref<game::PasswordDoorPoint> _passwordDoorPoint;
        engine::Ref<game::PasswordDoorButton> _passwordDoorButton;
    };

    static void Describe(engine::Type<S03_PasswordDoor>& type);

    /// The panel's own focus, as a pop-up, is another thing.
    using LittleGamePanel::SetFocus;
    /// Makes `point` the target, if a piece is in hand and the socket is free.
    void SetFocus(engine::Ref<PasswordDoorPoint> point);
    void FocusNext(DirectionEnum direction);
    engine::Ref<PasswordDoorPoint> FindNextPoint(DirectionEnum direction,
                                                 engine::Ref<PasswordDoorPoint> from = nullptr);
    engine::Ref<PasswordDoorPoint> FindPoint(std::string_view name) const;
    bool CheckSuccess(const PasswordDoorButton& piece) const;
    void CheckAll();
    void Trigger();
    void FocusFirstPoint();
    void UnFocusPoint();
    void ShowDoorAnimation();
    void CloseDoorAnimation();

    void Close(bool useAnimation) override;
    void OnCloseBtnClick() override;

    engine::Ref<PasswordDoorButton> CurrentSelect() const { return _currentSelect; }
    engine::Ref<PasswordDoorPoint> FocusPoint() const { return _focusPoint; }
    const std::map<std::string, std::string>& SaveData() const { return _saveData; }

protected:
    void Awake() override;
    void OnCreate() override;
    void OnLoaded() override;
    void OnAnimationShow() override;
    void OnAnimationHide() override;
    std::span<const SavedField> SavedFields() const override;

private:
    void OnSelected(engine::Ref<PasswordDoorButton> piece);
    bool OnKey(const KeyEventData& key);
    void MoveInColumn(bool up);
    void PlacePieces();
    engine::Routine Placing();
    engine::Routine SuccessRoutine();
    engine::Routine Opening();
    engine::Routine ShowWith(std::string state, bool waitFrame);
    engine::Routine HideWith(std::string state);
    static void Show(const engine::Ref<PasswordDoorButton>& piece, bool shown);
    std::vector<std::string> FindMistakes() const;

    engine::Ref<PasswordDoorPoint> _focusPoint;
    std::vector<engine::Ref<PasswordDoorButton>> _passwordDoorButtons;
    std::vector<engine::Ref<PasswordDoorPoint>> _allPoints;
    engine::Ref<PasswordDoorButton> _currentSelect;
    engine::Ref<UINavigation> _buttonMap;
    RowId<ItemConfig> _itemId2;
    engine::Ref<PasswordDoorButton> _button1;
    engine::Ref<PasswordDoorButton> _button2;
    RowId<DialogueConfig> _openDialog;
    ActionList _finish;
    ActionList _item1PutEvent;
    ActionList _item2PutEvent;
    float _speed = 0.5f;
    engine::Ref<OpenLittleGameButton> _TipsButton;
    std::vector<Password> _password;

    // Saved with the puzzle.
    bool _install1 = false;
    bool _install2 = false;
    bool _dialogFlag = false;
    std::map<std::string, std::string> _saveData;
};

}  // namespace game
