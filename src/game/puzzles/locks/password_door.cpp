/*
 * Runs a puzzle in which pieces are put into linked sockets until each piece sits in one that an
 * answer pair gives it. Selecting a piece takes it in hand as _currentSelect; the pointer or the
 * direction keys then aim _focusPoint at an empty socket, and Trigger starts Placing, which moves
 * the piece, marks it right or wrong and checks the whole set. Piece and socket point at each
 * other, and both links have to change together. Close puts down a piece in hand before it will
 * close the panel, and otherwise stores the placements by object name for PlacePieces to restore
 * at the next load.
 */
#include "game/puzzles/locks/password_door.h"

#include <fmt/ranges.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/puzzles/open_little_game_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

// The waits in seconds: after a piece's "put" state starts, on top of its travel time, and before
// and after the second item's piece appears.
constexpr float kPutDown = 0.3f;
constexpr float kTravelAfter = 0.1f;
constexpr float kItemPiecePause = 0.5f;

// Leaves out z, so depth neither lengthens a piece's travel nor changes its speed.
engine::Vec2 PlanarOf(const engine::Component& component) {
    const engine::Vec3 at = component.Owner().GetTransform().Position();
    return {at.x, at.y};
}

engine::Vec3 LocalOf(const engine::Component& component) {
    return component.Owner().GetTransform().LocalPosition();
}

}  // namespace

void PasswordDoorPoint::Describe(engine::Type<PasswordDoorPoint>& type) {
    type.Field("_up", &PasswordDoorPoint::_up)
        .Field("_down", &PasswordDoorPoint::_down)
        .Field("_left", &PasswordDoorPoint::_left)
        .Field("_right", &PasswordDoorPoint::_right)
        .Check(&PasswordDoorPoint::FindMistake);
}

std::string PasswordDoorPoint::FindMistake() const {
    std::vector<std::string_view> missing;
    if (!_up) {
        missing.push_back("_up");
    }
    if (!_down) {
        missing.push_back("_down");
    }
    if (!_left) {
        missing.push_back("_left");
    }
    if (!_right) {
        missing.push_back("_right");
    }
    // An empty text means no mistake. With _up and _left unset, the message ends in "_up, _left
    // not set".
    if (missing.empty()) {
        return "";
    }
    return fmt::format("a socket is linked in all four directions; {} not set",
                       fmt::join(missing, ", "));
}

void PasswordDoorPoint::Awake() {
    _s03PasswordDoor = Owner().GetComponentInParent<S03_PasswordDoor>();
    _light = Owner().Find("Light");
    OnFocusChanged(false);
}

engine::Ref<PasswordDoorPoint> PasswordDoorPoint::Toward(DirectionEnum direction) const {
    switch (direction) {
        case DirectionEnum::Up:
            return _up;
        case DirectionEnum::Down:
            return _down;
        case DirectionEnum::Left:
            return _left;
        case DirectionEnum::Right:
            return _right;
    }
    return nullptr;
}

// Changes only this socket's own flag and light. Which socket is aimed at is kept by the door, so
// a change of aim goes through its SetFocus.
void PasswordDoorPoint::OnFocusChanged(bool focus) {
    _focus = focus;
    if (_light) {
        _light->SetActive(focus);
    }
}

void PasswordDoorPoint::OnPointerEnter(engine::UiPointerEvent& /*event*/) {
    if (_s03PasswordDoor) {
        _s03PasswordDoor->SetFocus(*this);
    }
}

void PasswordDoorPoint::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    if (!_s03PasswordDoor) {
        return;
    }
    // A touch comes without a hover before it, so the socket is aimed at here first. Trigger then
    // uses the door's _focusPoint, which is this socket only if SetFocus accepted it.
    if (GameUtil::IsMobile()) {
        _s03PasswordDoor->SetFocus(*this);
    }
    _s03PasswordDoor->Trigger();
}

void PasswordDoorButton::Describe(engine::Type<PasswordDoorButton>& type) {
    type.Field("_successObj", &PasswordDoorButton::_successObj);
}

void PasswordDoorButton::SetSuccess(bool success) {
    _isSuccess = success;
    if (_successObj) {
        _successObj->SetActive(success);
    }
}

void S03_PasswordDoor::Password::Describe(engine::Type<Password>& type) {
    type.Field("_passwordDoorPoint", &Password::_passwordDoorPoint)
        .Field("_passwordDoorButton", &Password::_passwordDoorButton);
}

void S03_PasswordDoor::Describe(engine::Type<S03_PasswordDoor>& type) {
    type.Base<LittleGamePanel>()
        .Field("_passwordDoorButtons", &S03_PasswordDoor::_passwordDoorButtons)
        .Field("_allPoints", &S03_PasswordDoor::_allPoints)
        .Field("_buttonMap", &S03_PasswordDoor::_buttonMap)
        .Field("_itemId2", &S03_PasswordDoor::_itemId2)
        .Field("_button1", &S03_PasswordDoor::_button1)
        .Field("_button2", &S03_PasswordDoor::_button2)
        .Field("_openDialog", &S03_PasswordDoor::_openDialog)
        .Field("_finish", &S03_PasswordDoor::_finish)
        .Field("_item1PutEvent", &S03_PasswordDoor::_item1PutEvent)
        .Field("_item2PutEvent", &S03_PasswordDoor::_item2PutEvent)
        .Field("_speed", &S03_PasswordDoor::_speed)
        .Field("_TipsButton", &S03_PasswordDoor::_TipsButton)
        .Field("_password", &S03_PasswordDoor::_password)
        .Method("FocusFirstPoint", &S03_PasswordDoor::FocusFirstPoint)
        .Method("ShowDoorAnimation", &S03_PasswordDoor::ShowDoorAnimation)
        .Method("CloseDoorAnimation", &S03_PasswordDoor::CloseDoorAnimation)
        .Check(&S03_PasswordDoor::FindMistakes);
}

std::vector<std::string> S03_PasswordDoor::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_passwordDoorButtons.empty()) {
        mistakes.push_back("_passwordDoorButtons has no piece");
    }
    if (_allPoints.empty()) {
        mistakes.push_back("_allPoints has no socket");
    }
    if (!_buttonMap) {
        mistakes.push_back("_buttonMap is not set");
    }
    if (!_button1 || !_button2) {
        mistakes.push_back("_button1 and _button2, the pieces of items, are both needed");
    }
    // Placing divides by the speed. Written as a negated comparison so that a NaN is reported too.
    if (!(_speed > 0.0f)) {
        mistakes.push_back(fmt::format("_speed must be above 0, is {}", _speed));
    }
    for (const engine::Ref<PasswordDoorButton>& piece : _passwordDoorButtons) {
        // A piece that no pair names could never be marked right, and CheckAll would then never
        // pass.
        const bool answered = std::ranges::any_of(_password, [&](const Password& pair) {
            return piece && pair._passwordDoorButton.Get() == piece.Get();
        });
        if (piece && !answered) {
            mistakes.push_back(
                fmt::format("no answer pair names the piece '{}'", piece->Owner().Name()));
        }
    }
    return mistakes;
}

void S03_PasswordDoor::Awake() {
    LittleGamePanel::Awake();
    for (ActionList* list : {&_item1PutEvent, &_item2PutEvent}) {
        list->BindTarget(engine::Ref<engine::Component>(*this));
        list->OnInitialize();
    }
    for (const engine::Ref<PasswordDoorButton>& piece : _passwordDoorButtons) {
        if (!piece) {
            continue;
        }
        if (const auto button = piece->Owner().GetComponent<NavigationButton>()) {
            // Only the taking in hand is handled here. Letting go is left to Placing and Close,
            // which clear _currentSelect themselves.
            button->OnSelectChangedEvt.Connect(*this, [this, piece](bool selected) {
                if (selected) {
                    OnSelected(piece);
                }
            });
        }
    }
}

void S03_PasswordDoor::OnCreate() {
    LittleGamePanel::OnCreate();
    _finish.BindTarget(engine::Ref<engine::Component>(*this));
    _finish.OnInitialize();
}

void S03_PasswordDoor::OnSelected(engine::Ref<PasswordDoorButton> piece) {
    _currentSelect = piece;
    // Moved to the end of its siblings, so that the piece in hand is drawn over them on its way.
    piece->Owner().SetAsLastSibling();
    // The aim starts at the piece's own socket, or at none if it has not been placed. A Trigger
    // without a new aim thus puts the piece back where it was.
    _focusPoint = piece->CurrentPoint;
    if (_buttonMap) {
        // While a piece is in hand the direction keys aim at sockets, so the map stops selecting
        // by focus. Trigger and Close switch it on again.
        _buttonMap->DisableFocusSelect(/*autoClear=*/false);
    }
}

void S03_PasswordDoor::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // Comes before Opening, so that the pieces already stand in their sockets when it shows them.
    PlacePieces();
    if (_TipsButton) {
        const bool available = GameManager::Instance().GetGlobalState(kHintState) != 0;
        _TipsButton->Owner().SetActive(available);
        if (available) {
            _TipsButton->ToOpen();
        }
    }
    StartRoutine(Opening());
    GameManager::Instance().AutoSaveWorld(kAutoSavePoint);
    RouteKeys(*this, _buttonMap,
              {.move = NavigationKeys::MoveFocus::None,
               .trigger = NavigationKeys::Select::None,
               .tab = false},
              [this](const KeyEventData& key) { return OnKey(key); });
}

void S03_PasswordDoor::PlacePieces() {
    for (const engine::Ref<PasswordDoorButton>& piece : _passwordDoorButtons) {
        if (!piece) {
            continue;
        }
        // Pieces and sockets are matched by object name, so a renamed one loses its stored place.
        // A piece without an entry, or whose socket is not found, stays where the layout has it.
        const auto saved = _saveData.find(piece->Owner().Name());
        if (saved == _saveData.end()) {
            continue;
        }
        const engine::Ref<PasswordDoorPoint> point = FindPoint(saved->second);
        if (!point) {
            continue;
        }
        piece->CurrentPoint = point;
        point->CurrentSetButton = piece;
        engine::Transform& transform = piece->Owner().GetTransform();
        transform.SetPosition(point->Owner().GetTransform().Position());
        // The mark is not stored but worked out again from the place, so it follows the answer
        // pairs as they are now.
        if (CheckSuccess(*piece)) {
            piece->SetSuccess(true);
        }
    }
}

bool S03_PasswordDoor::OnKey(const KeyEventData& key) {
    // While the door cannot react, E and Move still give true and other keys false. Anything but a
    // fresh press ends here as well, so holding a key down does not repeat a step.
    if (!IsLoaded() || !GameState::IsEnabledInput() || DialogueManager::Instance().HasDialog() ||
        (_TipsButton && _TipsButton->InOpen()) || key.KeyState != KeyState::Down) {
        return key.KeyId == KeyType::E || key.KeyId == KeyType::Move;
    }
    if (key.KeyId == KeyType::E) {
        if (_currentSelect) {
            Trigger();
        } else if (_buttonMap && _buttonMap->CurrentFocusItem()) {
            _buttonMap->SelectFocus(/*direct=*/true);
        }
        return true;
    }
    if (key.KeyId != KeyType::Move) {
        return false;
    }
    const engine::Vec2 dir = key.Value2;
    if (_currentSelect) {
        FocusNext(GameUtil::ConvertVectorToDir(dir));
        return true;
    }
    if (!_buttonMap) {
        return true;
    }
    const DirectionEnum direction = GameUtil::ConvertVectorToDir(dir);
    if (direction == DirectionEnum::Left || direction == DirectionEnum::Right) {
        _buttonMap->UseDirectionFocus(dir);
    } else {
        // MoveInColumn starts from the focused item and does nothing without one, so the map is
        // asked to focus something first.
        if (!_buttonMap->CurrentFocusItem()) {
            _buttonMap->UseDirectionFocus(dir);
        }
        MoveInColumn(direction == DirectionEnum::Up);
    }
    return true;
}

void S03_PasswordDoor::MoveInColumn(bool up) {
    // The map is used without a check here, so the caller makes sure that it is set.
    const auto focused = _buttonMap->CurrentFocusItem();
    if (!focused) {
        return;
    }
    const engine::Vec3 at = LocalOf(*focused);
    // Positions are compared exactly, so a piece belongs to a column only if its local x equals
    // the constant to the last bit. Anything else, such as a piece in a socket elsewhere, is left
    // to the map's own direction search.
    if (at.x != kLeftColumn && at.x != kRightColumn) {
        _buttonMap->UseDirectionFocus(up ? engine::Vec2(0.0f, 1.0f) : engine::Vec2(0.0f, -1.0f));
        return;
    }
    // Looks one step away and then two, which lets the focus pass over one gap left by a hidden or
    // moved piece but not over two in a row. If neither place has a piece, the focus stays.
    for (const float steps : {1.0f, 2.0f}) {
        const float y = at.y + (up ? kColumnStep : -kColumnStep) * steps;
        for (const engine::Ref<PasswordDoorButton>& piece : _passwordDoorButtons) {
            if (!piece || !piece->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const engine::Vec3 there = LocalOf(*piece);
            if (there.x == at.x && there.y == y) {
                _buttonMap->FocusItem(piece->Owner().GetComponent<NavigationButton>());
                return;
            }
        }
    }
}

void S03_PasswordDoor::SetFocus(engine::Ref<PasswordDoorPoint> point) {
    // An occupied socket is refused, and so is any aim with no piece in hand, so callers need not
    // test for either. The old light goes out before the new one comes on, which keeps one socket
    // lit at a time.
    if (!point || point->CurrentSetButton || !_currentSelect || point == _focusPoint) {
        return;
    }
    if (_focusPoint) {
        _focusPoint->OnFocusChanged(false);
    }
    _focusPoint = point;
    point->OnFocusChanged(true);
}

void S03_PasswordDoor::FocusNext(DirectionEnum direction) {
    if (const engine::Ref<PasswordDoorPoint> next = FindNextPoint(direction)) {
        SetFocus(next);
    }
}

engine::Ref<PasswordDoorPoint> S03_PasswordDoor::FindNextPoint(
    DirectionEnum direction, engine::Ref<PasswordDoorPoint> from) {
    // With no aim yet there is nowhere to walk from, so the direction is ignored and the first
    // empty socket in list order is taken.
    if (!_focusPoint) {
        for (const engine::Ref<PasswordDoorPoint>& point : _allPoints) {
            if (point && !point->CurrentSetButton) {
                return point;
            }
        }
        return nullptr;
    }
    engine::Ref<PasswordDoorPoint> at = from ? from : _focusPoint;
    // The links wrap round, so a walk comes back to where it began; a broken one ends it too.
    for (std::size_t steps = 0; at && steps <= _allPoints.size(); ++steps) {
        at = at->Toward(direction);
        // Filled sockets are stepped over. In a ring of three with the aim on the first and the
        // second filled, the walk gives the third; with that filled too it arrives back at the
        // first and gives none. The step count ends a walk caught in a loop that does not contain
        // the aim.
        if (!at || at == _focusPoint) {
            return nullptr;
        }
        if (!at->CurrentSetButton) {
            return at;
        }
    }
    return nullptr;
}

engine::Ref<PasswordDoorPoint> S03_PasswordDoor::FindPoint(std::string_view name) const {
    // Close stores an empty name for a piece on no socket, and that must not match anything.
    if (name.empty()) {
        return nullptr;
    }
    for (const engine::Ref<PasswordDoorPoint>& point : _allPoints) {
        if (point && point->Owner().Name() == name) {
            return point;
        }
    }
    return nullptr;
}

bool S03_PasswordDoor::CheckSuccess(const PasswordDoorButton& piece) const {
    // Without this test a piece on no socket would match a pair whose socket is unset, as both
    // would be null.
    if (!piece.CurrentPoint) {
        return false;
    }
    // Several pairs may name the same piece, so it can have more than one right socket.
    return std::ranges::any_of(_password, [&](const Password& pair) {
        return pair._passwordDoorButton.Get() == &piece &&
               pair._passwordDoorPoint.Get() == piece.CurrentPoint.Get();
    });
}

void S03_PasswordDoor::CheckAll() {
    // An unset entry does not hold the puzzle back, but a listed piece without its mark does, even
    // while it is hidden. The test for an empty list is needed because all_of is true on one.
    const bool all = std::ranges::all_of(
        _passwordDoorButtons, [](const auto& piece) { return !piece || piece->IsSuccess(); });
    if (all && !_passwordDoorButtons.empty()) {
        StartRoutine(SuccessRoutine());
    }
}

void S03_PasswordDoor::Trigger() {
    if (!_currentSelect) {
        // With no piece in hand, a socket that was the target of the last one places nothing.
        return;
    }
    if (_buttonMap) {
        _buttonMap->EnableFocusSelect();
    }
    // With no socket aimed at, the piece stays in hand.
    if (_focusPoint) {
        StartRoutine(Placing());
    }
}

engine::Routine S03_PasswordDoor::Placing() {
    const engine::ScopeExit input = GameState::HoldInput();
    // Copied because Close may clear both members during the waits below. Trigger starts this only
    // with both of them set.
    const engine::Ref<PasswordDoorButton> piece = _currentSelect;
    const engine::Ref<PasswordDoorPoint> point = _focusPoint;
    // The old socket is freed before the new one is filled. If the piece goes back to its own
    // socket they are the same, and the other order would leave it marked empty with the piece in
    // it.
    if (piece->CurrentPoint) {
        piece->CurrentPoint->CurrentSetButton = nullptr;
    }
    piece->CurrentPoint = point;
    // Filled before the travel starts, so that the socket already counts as taken while the piece
    // is on its way.
    point->CurrentSetButton = piece;

    engine::Transform& transform = piece->Owner().GetTransform();
    const engine::Vec2 to = PlanarOf(*point);
    // Time follows distance, so pieces move at one speed: 6 units at a speed of 3 take 2 seconds,
    // and the wait below lasts 2.1.
    const float seconds = engine::Distance(PlanarOf(*piece), to) / _speed;
    const engine::TweenHandle travel = engine::TweenPosition(transform, to, {.seconds = seconds});
    co_await GameUtil::WaitForSecondsScale(seconds + kTravelAfter);
    // The tween is stopped and the end position set by hand, so that the piece stands exactly on
    // the socket however far the tween has come.
    travel.Kill();
    transform.SetPosition(to);

    PlayState(piece->Owner().GetComponent<engine::Animator>(), "put");
    co_await GameUtil::WaitForSecondsScale(kPutDown);

    if (_buttonMap) {
        const auto button = piece->Owner().GetComponent<NavigationButton>();
        // Unselected and then focused again, so that the keys go on from the piece just placed.
        _buttonMap->UnselectItem(button, /*andUnFocus=*/true);
        _buttonMap->FocusItem(button);
    }
    // Set either way, so a piece moved from its right socket to a wrong one loses its mark.
    // CheckAll reads the marks and has to come after this.
    piece->SetSuccess(CheckSuccess(*piece));
    // Cleared before CheckAll, because SuccessRoutine ends in Close, which with a piece in hand
    // would only put it down and leave the panel open.
    _currentSelect = nullptr;
    // The socket is filled now, and no piece is in hand to aim with: its light goes out.
    UnFocusPoint();
    CheckAll();
}

engine::Routine S03_PasswordDoor::SuccessRoutine() {
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        co_await PlayPanelAnimationSync("success");
        // Waited for, so that the finishing actions are over before the panel closes. The input is
        // given back before the call to Close.
        co_await _finish.YieldDoAction();
    }
    Close(/*useAnimation=*/false);
}

engine::Routine S03_PasswordDoor::Opening() {
    // ShowDoorAnimation runs this routine too, so the steps meant to happen once are guarded by
    // _install2 and _dialogFlag.
    _install1 = true;
    Show(_button1, true);
    Show(_button2, _install2);
    {
        const engine::ScopeExit input = GameState::HoldInput();
        if (!_dialogFlag) {
            co_await PlayPanelAnimationSync("dooropen");
        }
        GameManager& game = GameManager::Instance();
        if (!_install2 && game.GetItemCount(_itemId2) > 0) {
            co_await GameUtil::WaitForSecondsScale(kItemPiecePause);
            // No wait stands between setting the flag and taking the item, so a routine stopped at
            // one of its waits cannot leave the piece installed with the item still held, or the
            // other way round.
            _install2 = true;
            Show(_button2, true);
            if (_button2) {
                PlayState(_button2->Owner().GetComponent<engine::Animator>(), "open");
            }
            game.GainItemCount(_itemId2, -1);
            co_await GameUtil::WaitForSecondsScale(kItemPiecePause);
            _item2PutEvent.DoAction();
        }
    }
    if (_buttonMap) {
        _buttonMap->FocusFirst();
    }
    if (!_dialogFlag) {
        // Set before the talk starts, so that leaving in the middle of it does not bring it back.
        // From here on "dooropen" is skipped and the panel shows with "open_1".
        _dialogFlag = true;
        if (_openDialog != 0) {
            DialogueManager::Instance().StartDialogue(_openDialog);
        }
        while (DialogueManager::Instance().HasDialog()) {
            co_await engine::NextFrame();
        }
    }
}

void S03_PasswordDoor::Show(const engine::Ref<PasswordDoorButton>& piece, bool shown) {
    if (piece) {
        piece->Owner().SetActive(shown);
    }
}

void S03_PasswordDoor::OnAnimationShow() {
    StartRoutine(ShowWith(_dialogFlag ? "open_1" : "open_0", _dialogFlag));
}

// The state is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
engine::Routine S03_PasswordDoor::ShowWith(std::string state, bool waitFrame) {
    if (waitFrame) {
        co_await engine::NextFrame();
    }
    co_await PlayPanelAnimationSync(std::move(state));
    OnShown();
}

void S03_PasswordDoor::OnAnimationHide() {
    StartRoutine(HideWith("close_1"));
}

engine::Routine S03_PasswordDoor::HideWith(std::string state) {
    co_await PlayPanelAnimationSync(std::move(state));
    OnHidden();
}

void S03_PasswordDoor::FocusFirstPoint() {
    // Prefers an empty neighbour of the socket that the piece in hand stands in, tried right, up,
    // down, left, and falls back to the first empty one in the list. With no piece in hand
    // SetFocus refuses, so nothing is lit.
    if (_currentSelect && _currentSelect->CurrentPoint) {
        const engine::Ref<PasswordDoorPoint> at = _currentSelect->CurrentPoint;
        for (const engine::Ref<PasswordDoorPoint>& next :
             {at->Right(), at->Up(), at->Down(), at->Left()}) {
            if (next && !next->CurrentSetButton) {
                SetFocus(next);
                return;
            }
        }
    }
    for (const engine::Ref<PasswordDoorPoint>& point : _allPoints) {
        if (point && !point->CurrentSetButton) {
            SetFocus(point);
            return;
        }
    }
}

void S03_PasswordDoor::UnFocusPoint() {
    if (_focusPoint) {
        _focusPoint->OnFocusChanged(false);
    }
    _focusPoint = nullptr;
}

void S03_PasswordDoor::ShowDoorAnimation() {
    StartRoutine(Opening());
}

void S03_PasswordDoor::CloseDoorAnimation() {
    Close(/*useAnimation=*/true);
}

void S03_PasswordDoor::OnCloseBtnClick() {
    Close(/*useAnimation=*/true);
}

void S03_PasswordDoor::Close(bool useAnimation) {
    // With a piece in hand the first close only lets go of it, and the panel needs a second one.
    // The piece keeps its CurrentPoint, so its placement is unchanged.
    if (_currentSelect) {
        if (_buttonMap) {
            _buttonMap->EnableFocusSelect();
            _buttonMap->UnselectItem(_currentSelect->Owner().GetComponent<NavigationButton>(),
                                     /*andUnFocus=*/true);
        }
        _currentSelect = nullptr;
        UnFocusPoint();
        return;
    }
    for (const engine::Ref<PasswordDoorButton>& piece : _passwordDoorButtons) {
        if (piece) {
            // A piece on no socket gets an empty name instead of being skipped, so that an entry
            // from an earlier close does not linger.
            _saveData[piece->Owner().Name()] =
                piece->CurrentPoint ? piece->CurrentPoint->Owner().Name() : std::string();
        }
    }
    LittleGamePanel::Close(useAnimation);
}

std::span<const SavedField> S03_PasswordDoor::SavedFields() const {
    // Static, since the returned span only points at the array and would dangle with a local one.
    static constexpr SavedField kFields[] = {
        SavedField::Of<&S03_PasswordDoor::_install1>("_install1"),
        SavedField::Of<&S03_PasswordDoor::_install2>("_install2"),
        SavedField::Of<&S03_PasswordDoor::_dialogFlag>("_dialogFlag"),
        SavedField::Of<&S03_PasswordDoor::_saveData>("_saveData"),
    };
    return kFields;
}

}  // namespace game
