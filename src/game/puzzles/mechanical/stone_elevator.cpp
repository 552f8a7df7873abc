/*
 * Runs a grid puzzle in which turning stones leads light from a start stone to the stones of the
 * answer. A press emits the stone's click signal, on which the panel turns that stone and then
 * walks the grid afresh to decide what is lit and whether the answer is complete. Openings are
 * unit steps on the grid that turn with the stone's angle, so the walk must come after the turn
 * has landed. _isPlaying keeps a second turn from starting while one runs, and IsSelect carries
 * the press through to the walk, for the light's sound.
 */
#include "game/puzzles/mechanical/stone_elevator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/types/enum.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

constexpr std::string_view kLightChild = "Light";
constexpr float kQuarterTurn = 90.0f;

// A pair brings the ordering that std::map needs of its keys.
std::pair<int, int> Key(engine::Vec2i cell) {
    return {cell.x, cell.y};
}

bool Has(const std::vector<engine::Vec2i>& openings, engine::Vec2i opening) {
    return std::ranges::find(openings, opening) != openings.end();
}

/// The signed difference from `from` to `to`, the short way round.
float ShortestTurn(float from, float to) {
    // The result lies above -180 and goes up to 180. From 270 to -180 the difference is -450,
    // which fmod cuts to -90; from 10 to 350 it is 340, which becomes -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

}  // namespace

void DescribeEnum(engine::Enum<StoneElevatorItem::InitDir>& type) {
    type.Value("Up", StoneElevatorItem::InitDir::Up)
        .Value("Down", StoneElevatorItem::InitDir::Down)
        .Value("Left", StoneElevatorItem::InitDir::Left)
        .Value("Right", StoneElevatorItem::InitDir::Right);
}

void StoneElevatorItem::Describe(engine::Type<StoneElevatorItem>& type) {
    type.Base<UINavigationItem>()
        .Field("_position", &StoneElevatorItem::_position)
        .Field("_up", &StoneElevatorItem::_up)
        .Field("_left", &StoneElevatorItem::_left)
        .Field("_right", &StoneElevatorItem::_right)
        .Field("_down", &StoneElevatorItem::_down)
        .Field("_selectSound", &StoneElevatorItem::_selectSound)
        .Field("_focusSound", &StoneElevatorItem::_focusSound)
        .Field("_lightSound", &StoneElevatorItem::_lightSound)
        .Field("_uinav", &StoneElevatorItem::_uinav)
        .Field("_dir", &StoneElevatorItem::_dir)
        .Field("_angle", &StoneElevatorItem::_angle)
        .Method("OnDirChanged", &StoneElevatorItem::OnDirChanged);
}

// Positive degrees turn counter-clockwise: (0, 1) by -90 gives (1, 0). Only multiples of 90 keep a
// unit step whole; by 45 both parts are about 0.7 in size and are cut to 0.
engine::Vec2i StoneElevatorItem::RotateZ(engine::Vec2i direction, float degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double x = direction.x;
    const double y = direction.y;
    // Cut toward zero, but a quarter turn's sine and cosine miss 0 and 1 by a rounding, which
    // must not take a whole step away.
    const auto cut = [](double v) {
        constexpr double kRounding = 1e-9;
        return static_cast<int>(std::trunc(v + std::copysign(kRounding, v)));
    };
    return {cut(x * std::cos(a) - y * std::sin(a)), cut(x * std::sin(a) + y * std::cos(a))};
}

// The flags name the sides that are open at angle 0, and the openings are then turned to the
// starting angle. With _up set and _angle at -90, the stone opens to (1, 0). Later turns change
// _direction and leave the flags alone.
void StoneElevatorItem::Awake() {
    UINavigationItem::Awake();
    _direction.clear();
    if (_up) {
        _direction.emplace_back(0, 1);
    }
    if (_down) {
        _direction.emplace_back(0, -1);
    }
    if (_right) {
        _direction.emplace_back(1, 0);
    }
    if (_left) {
        _direction.emplace_back(-1, 0);
    }
    for (auto& opening : _direction) {
        opening = RotateZ(opening, _angle);
    }
}

void StoneElevatorItem::OnSelectChanged(bool selected) {
    if (selected) {
        OnClickEvt.Emit();
        GameUtil::PlaySoundInstance(_selectSound);
        // Marks this stone as the pressed one, so that Light plays its sound if the light reaches
        // it. Check clears the mark after its walk.
        IsSelect = true;
        if (_uinav) {
            _uinav->UnselectItem();
            _uinav->FocusItem(*this);
        }
        StartRoutine(HoldInputAfterPress());
    }
    UINavigationItem::OnSelectChanged(selected);
}

engine::Routine StoneElevatorItem::HoldInputAfterPress() {
    {
        const engine::ScopeExit input = GameState::HoldInput();
        co_await engine::WaitSeconds(kPressHold);
    }
    if (_uinav) {
        _uinav->UnselectItem();
        _uinav->FocusItem(*this);
    }
}

void StoneElevatorItem::OnFocusChanged(bool focused) {
    if (focused) {
        GameUtil::PlaySoundInstance(_focusSound);
    }
    OnFocusChangedEvt.Emit(focused);
    UINavigationItem::OnFocusChanged(focused);
}

// Only a stone that is still marked as pressed sounds, so the others light silently. The state is
// kept even when there is no light child to show it, since the test for success reads the state.
void StoneElevatorItem::Light(bool on) {
    if (on && IsSelect) {
        GameUtil::PlaySoundInstance(_lightSound);
    }
    if (const auto light = Owner().Find(kLightChild)) {
        light->SetActive(on);
    }
    _isLight = on;
}

// Until the turn ends, only the pose moves; _angle and the openings still hold the old values.
// Land changes them when this routine's frame goes, which is before a caller that awaits it goes
// on.
engine::Routine StoneElevatorItem::Rotate() {
    auto& transform = Owner().GetTransform();
    const float from = transform.LocalAngle();
    // The pose may be reported as 270 where _angle holds -90, so the turn is taken the short way
    // round and comes out as -90 in both cases.
    const float turn = ShortestTurn(from, _angle - kQuarterTurn);
    // A turn cut short, as when the panel closes in the middle of it, lands all the same: the
    // stone is never left askew, and the light follows what it shows. A stone already destroyed
    // has nothing left to land.
    const engine::ScopeExit land([this, pose = from + turn] {
        if (!IsDestroyed()) {
            Land(pose);
        }
    });
    float remaining = kTurnSeconds;
    while (remaining > 0.0f) {
        co_await engine::NextFrame();
        remaining -= MainGame::DeltaTime();
        // A late frame can take the remaining time below zero; the cap stops the stone from
        // turning too far. After 0.125 of the 0.5 seconds t is 0.25, a turn of 22.5 degrees.
        const float t = std::min(1.0f - remaining / kTurnSeconds, 1.0f);
        Owner().GetTransform().SetLocalAngle(from + turn * t);
    }
}

void StoneElevatorItem::Land(float pose) {
    Owner().GetTransform().SetLocalAngle(pose);
    // The angle and the openings must turn by the same step, or the light would follow sides other
    // than those shown. fmod keeps the angle from growing over many presses: -270 goes to -360,
    // which becomes 0.
    _angle = std::fmod(_angle - kQuarterTurn, 360.0f);
    for (auto& opening : _direction) {
        opening = RotateZ(opening, -kQuarterTurn);
    }
}

// Each angle is a whole number of quarter turns, as RotateZ needs. The openings are not touched
// here: Awake turns them by the angle that it finds.
void StoneElevatorItem::OnDirChanged() {
    switch (_dir) {
        case InitDir::Up:
            _angle = 0.0f;
            break;
        case InitDir::Down:
            _angle = -180.0f;
            break;
        case InitDir::Left:
            _angle = -90.0f;
            break;
        case InitDir::Right:
            _angle = -270.0f;
            break;
        default:
            throw std::out_of_range("_dir is not Up, Down, Left or Right");
    }
    Owner().GetTransform().SetLocalAngle(_angle);
}

void StoneElevator::Describe(engine::Type<StoneElevator>& type) {
    type.Base<LittleGamePanel>()
        .Field("_elevator", &StoneElevator::_elevator)
        .Field("_startPoint", &StoneElevator::_startPoint)
        .Field("_password", &StoneElevator::_password)
        .Field("_hight", &StoneElevator::_hight)
        .Field("_isUnLock", &StoneElevator::_isUnLock)
        .Field("_requireItem", &StoneElevator::_requireItem)
        .Field("_lockItem", &StoneElevator::_lockItem)
        .Field("_uinav", &StoneElevator::_uinav)
        .Check(&StoneElevator::FindMistakes);
}

std::vector<std::string> StoneElevator::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (!_startPoint) {
        mistakes.emplace_back("_startPoint is not set: no light enters");
    }
    if (_password.empty()) {
        mistakes.emplace_back("_password names no stone: the elevator would move at once");
    }
    for (const auto& piece : _password) {
        // One message is enough, however many stones of the answer are not in the grid.
        if (std::ranges::find(_elevator, piece) == _elevator.end()) {
            mistakes.emplace_back("a stone of _password is not one of _elevator");
            break;
        }
    }
    return mistakes;
}

void StoneElevator::Awake() {
    LittleGamePanel::Awake();
    for (const auto& piece : _elevator) {
        if (!piece) {
            continue;
        }
        // The first stone listed for a cell keeps it; a later one on the same cell can still be
        // pressed but is not found by the walk.
        _elevatorMap.try_emplace(Key(piece->Position()), piece);
        piece->OnClickEvt.Connect(*this, [this, piece] { StartRoutine(Rotate(piece)); });
        piece->OnFocusChangedEvt.Connect(
            *this, [this, piece](bool focused) { OnPieceFocus(piece, focused); });
    }
}

engine::Ref<StoneElevatorItem> StoneElevator::Find(engine::Vec2i cell) const {
    const auto it = _elevatorMap.find(Key(cell));
    return it == _elevatorMap.end() ? nullptr : it->second;
}

void StoneElevator::ShowHighlight(bool shown) const {
    if (_hight) {
        _hight->SetActive(shown);
    }
}

void StoneElevator::OnPieceFocus(engine::Ref<StoneElevatorItem> piece, bool focused) {
    _hasFocus = focused;
    // Null pieces and a panel without a highlight are both allowed for.
    const auto moveHighlight = [&] {
        if (_hight && piece) {
            _hight->GetTransform().SetPosition(piece->Owner().GetTransform().Position());
        }
    };
    // During a turn the highlight stays hidden but follows the focus, so that it is in the right
    // place when Rotate shows it again.
    if (_isPlaying) {
        if (focused) {
            moveHighlight();
        }
        return;
    }
    ShowHighlight(focused);
    if (!focused && _uinav) {
        _uinav->UnselectItem();
    }
    if (focused) {
        moveHighlight();
    }
}

// Takes the stone by value, since the routine outlives the call that starts it. A press during
// another turn is dropped, not queued.
engine::Routine StoneElevator::Rotate(engine::Ref<StoneElevatorItem> piece) {
    if (_isPlaying || !piece) {
        co_return;
    }
    ShowHighlight(false);
    _isPlaying = true;
    // Clears the flag also when the routine is cut short at an await; left set, it would block
    // every later press.
    const engine::ScopeExit playing([this] { _isPlaying = false; });
    co_await piece->Rotate();
    co_await Check();
    _isPlaying = false;
    // The focus may have changed during the turn, so the highlight follows the last state that
    // OnPieceFocus noted.
    ShowHighlight(_hasFocus);
}

// Puts out every stone, then spreads the light breadth first from the start stone. The walk has no
// wait in it, so no frame shows it half done; only success waits, for the animation.
engine::Routine StoneElevator::Check() {
    for (const auto& piece : _elevator) {
        if (piece) {
            piece->Light(false);
        }
    }
    std::deque<engine::Ref<StoneElevatorItem>> queue;
    std::vector<const StoneElevatorItem*> visited;
    const auto isVisited = [&](const StoneElevatorItem& piece) {
        return std::ranges::find(visited, &piece) != visited.end();
    };
    // The light comes from below: unless the start stone is open downwards, the queue stays empty
    // and everything stays dark.
    if (_startPoint && Has(_startPoint->Direction(), {0, -1})) {
        queue.push_back(_startPoint);
    }
    while (!queue.empty()) {
        const auto piece = queue.front();
        queue.pop_front();
        if (!piece) {
            continue;
        }
        piece->Light(true);
        for (const engine::Vec2i& d : piece->Direction()) {
            const auto next = Find(piece->Position() + d);
            // Both sides must be open: light leaves (0, 0) by (1, 0) only if the stone at (1, 0)
            // opens to (-1, 0). Skipping visited stones ends the walk where openings form a ring.
            if (next && Has(next->Direction(), -d) && !isVisited(*next)) {
                queue.push_back(next);
            }
        }
        visited.push_back(piece.Get());
    }
    // Cleared only after the walk, because Light reads the mark during it.
    for (const auto& piece : _elevator) {
        if (piece) {
            piece->IsSelect = false;
        }
    }
    const bool allLit =
        std::ranges::all_of(_password, [](const auto& piece) { return piece && piece->IsLight(); });
    if (!allLit) {
        co_return;
    }
    const auto animator = Owner().GetComponent<engine::Animator>();
    {
        // A close in the middle of the lift's rise would lose the success.
        const engine::ScopeExit input = GameState::HoldInput();
        PlayState(animator, "success");
        co_await GameUtil::WaitAnimationEnd(animator, "success");
    }
    EndPuzzle(*this, kEnding);
    CloseWithoutEvt(false);
}

// The lock stone is shown if it was placed earlier, or is placed now if the player holds the item.
// A _requireItem of 0 asks for no item, so that branch is not taken.
void StoneElevator::OnLoaded() {
    LittleGamePanel::OnLoaded();
    const auto lockAnimator = _lockItem ? _lockItem->Owner().GetComponent<engine::Animator>()
                                        : engine::Ref<engine::Animator>();
    if (_isUnLock) {
        if (_lockItem) {
            _lockItem->Owner().SetActive(true);
        }
        PlayState(lockAnimator, "open_def");
    } else if (_requireItem != 0 && GameManager::Instance().GetItemCount(_requireItem) >= 1) {
        GameManager::Instance().GainItemCount(_requireItem, -1);
        // The item is taken and the flag set before the save is asked for, so that the two change
        // together.
        _isUnLock = true;
        if (_lockItem) {
            _lockItem->Owner().SetActive(true);
        }
        PlayState(lockAnimator, "open");
        GameManager::Instance().AutoSaveWorld(kUnlockSavePoint);
    }
    // Lights the grid as it stands on opening, before any press; no stone is marked by a press
    // yet, so this is normally silent.
    StartRoutine(Check());
}

std::span<const SavedField> StoneElevator::SavedFields() const {
    // Static, because the returned span refers to the array after the call. The stones' angles are
    // not in this list.
    static constexpr SavedField kFields[] = {
        SavedField::Of<&StoneElevator::_isUnLock>("_isUnLock"),
    };
    return kFields;
}

}  // namespace game
