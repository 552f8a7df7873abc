/*
 * Puts the sliding-block board on screen and turns keys and drags into slides. Init makes the
 * blocks and registers them with the navigation in code order, and later lookups between an item
 * and a block code rest on that order. A key or a drag ends up in MoveCheck, which changes the
 * board first, then has ToMove start the tween and MoveRoutine, which waits, plays the sound and
 * calls CheckSuccess. When the seam is clear, SuccessRoutine hands the blocks to the doors, plays
 * the opening and ends the puzzle. `_StopControl` shuts out input during a slide, while `_opening`
 * and `finish` mark the stages of the end.
 */
#include "game/puzzles/mechanical/cabinet_hrd.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

namespace {

using Direction = CabinetBoard::Direction;
using Shape = CabinetBoard::Shape;

/// The first cell's place inside the board object, by column and by row.
constexpr std::array<float, CabinetBoard::kSize> kColumnX = {-210.0f, -70.0f, 71.0f, 211.5f};
// Row 0 is the top one, so y falls as the row grows. The columns are not spaced evenly (140, 141
// and 140.5 apart), which is why positions are looked up here and not built by adding kCellPitch.
constexpr std::array<float, CabinetBoard::kSize> kRowY = {214.0f, 74.0f, -66.0f, -206.0f};
constexpr int kBlockTemplates = 4;
/// From one cell to the next, in the board's pixels; a drag slides once it has gone half of it.
constexpr float kCellPitch = 140.0f;

// Names the animator trigger that MoveCheck fires when a block cannot go that way. `next` is a
// focus order and not a slide, so it has no trigger.
std::string_view RefusalOf(Direction direction) {
    switch (direction) {
        case Direction::left:
            return "left";
        case Direction::right:
            return "right";
        case Direction::up:
            return "up";
        case Direction::down:
            return "down";
        case Direction::next:
            break;
    }
    return "";
}

}  // namespace

void CabinetHRD::Describe(engine::Type<CabinetHRD>& type) {
    type.Base<LittleGamePanel>()
        .Field("MoveTime", &CabinetHRD::MoveTime)
        .Field("Icon", &CabinetHRD::Icon)
        .Field("L", &CabinetHRD::L)
        .Field("R", &CabinetHRD::R)
        .Field("InitCheck", &CabinetHRD::InitCheck)
        .Field("_moveSound_short", &CabinetHRD::_moveSound_short)
        .Field("_moveSound_long", &CabinetHRD::_moveSound_long)
        .Check(&CabinetHRD::FindMistakes);
}

// Gathers the faults of the setup in one list and does not stop at the first, so that a single
// check reports them together. An empty list means that none was found.
std::vector<std::string> CabinetHRD::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (InitCheck.size() != kBlockTemplates) {
        mistakes.push_back(
            fmt::format("InitCheck needs {} block templates (single, pair, three, tall), has {}",
                        kBlockTemplates, InitCheck.size()));
    }
    for (std::size_t i = 0; i < InitCheck.size(); ++i) {
        if (!InitCheck[i]) {
            mistakes.push_back(fmt::format("InitCheck {} names no block", i));
        } else if (!InitCheck[i]->GetComponent<UINavigationItem>()) {
            mistakes.push_back(
                fmt::format("InitCheck {} ({}) has no navigation item", i, InitCheck[i]->Name()));
        }
    }
    if (!Icon) {
        mistakes.emplace_back("Icon is not set, so the blocks have no board to stand on");
    }
    if (MoveTime <= 0.0f) {
        mistakes.push_back(fmt::format("MoveTime {} is not a length of time", MoveTime));
    }
    return mistakes;
}

void CabinetHRD::OnCreate() {
    LittleGamePanel::OnCreate();
    Init();
}

// Builds the blocks from their templates and gives the focus to a first one. It needs both the
// navigation and Icon, and logs an error and makes no block without them.
void CabinetHRD::Init() {
    _navigation = Owner().GetComponent<UINavigation>();
    _Animator = Owner().GetComponent<engine::Animator>();
    // Sized before the early return below, so that code - 1 is a valid index from here on. A block
    // that was not made stays null, and MoveCheck, ToMove and SuccessRoutine test for that.
    _UseCheck.assign(static_cast<std::size_t>(_CheckNumber), nullptr);
    _CheckAnimator.assign(static_cast<std::size_t>(_CheckNumber), nullptr);
    if (!_navigation || !Icon) {
        Log::Error("the cabinet has no navigation or no Icon to hold its blocks", this);
        return;
    }
    std::vector<UINavigation::Item> items = _navigation->NavigationItems();
    // Codes must go up one by one: GetItem and GetItemCode take a block's place in the navigation
    // list, plus one, as its code.
    for (int code = 1; code <= _CheckNumber; ++code) {
        // Shape numbers start at 1 and the templates at 0, hence kind - 1: a Pair (2) is made from
        // InitCheck[1]. Kind 0 is a code that has no cell on the board.
        const auto kind = static_cast<std::size_t>(P_Checkerboard.ShapeOf(code));
        if (kind == 0 || kind > InitCheck.size() || !InitCheck[kind - 1]) {
            continue;
        }
        engine::SceneObject& block = engine::Instantiate(*InitCheck[kind - 1], Icon);
        block.SetName(fmt::format("Block{}", code));
        block.SetActive(true);
        const auto first = P_Checkerboard.FirstCell(code);
        block.GetTransform().SetLocalPosition(engine::Vec2(GetX(first.column), GetY(first.row)));
        const auto index = static_cast<std::size_t>(code - 1);
        _UseCheck[index] = block.GetComponent<engine::RectTransform>();
        _CheckAnimator[index] = block.GetComponent<engine::Animator>();
        items.push_back(block.GetComponent<UINavigationItem>());
    }
    _navigation->SetNavigationItems(std::move(items));
    if (!_navigation->CurrentFocusItem()) {
        if (const auto first = FindNextFocus(nullptr, _direction::next)) {
            _navigation->FocusItem(first);
        }
    }
}

void CabinetHRD::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // The bus calls its newest listener first, so the control keys are heard before a slide.
    AddGlobalEvent(
        EventList::UIKeyEvent,
        EventCallback::Of<KeyEventData>([this](const KeyEventData& key) { OnSlideKey(key); }));
    // The two listeners share the Move key without clashing: OnControlKey leaves it alone while a
    // block is selected, and OnSlideKey acts only when one is.
    AddGlobalEvent(
        EventList::UIKeyEvent,
        EventCallback::Of<KeyEventData>([this](const KeyEventData& key) { OnControlKey(key); }));
}

// Climbs from the object that was hit to the direct child of Icon, since the pointer may land on a
// part deep inside a block. A child that is not in the navigation list gives null, as does a hit
// outside Icon.
engine::Ref<UINavigationItem> CabinetHRD::BlockUnder(const engine::UiPointerEvent& event) const {
    if (!Icon || !_navigation) {
        return nullptr;
    }
    for (engine::Ref<engine::SceneObject> at = event.hit; at; at = at->Parent()) {
        if (at->Parent() == Icon) {
            const auto item = at->GetComponent<UINavigationItem>();
            return GetItemCode(item) > 0 ? item : nullptr;
        }
    }
    return nullptr;
}

void CabinetHRD::OnGrab(engine::UiPointerEvent& event) {
    // Null when Icon or the navigation is missing, so a set `_dragged` is also what makes the uses
    // of both below valid.
    _dragged = BlockUnder(event);
    // On a phone the press itself takes the block, a frame later; a drag from it still lets go.
    _dragTook = _dragged && _navigation->CurrentSelectItem() != _dragged;
    if (_dragged) {
        _dragFrom = event.LocalPosition(*Icon);
    }
}

void CabinetHRD::OnBeginDrag(engine::UiPointerEvent& event) {
    (void)event;
    if (!_dragged || KeysHeld()) {
        // Forgetting the block here drops the whole drag, so it does not come to life halfway when
        // the hold on input ends.
        _dragged = nullptr;
        return;
    }
    if (_navigation->CurrentSelectItem() != _dragged) {
        _navigation->FocusItem(_dragged);
        _navigation->SelectItem(_dragged);
    }
}

void CabinetHRD::OnDrag(engine::UiPointerEvent& event) {
    // While a slide runs the pointer may go on; the block catches up once it has landed.
    if (!_dragged || !Icon || KeysHeld()) {
        return;
    }
    const engine::Vec2 at = event.LocalPosition(*Icon);
    const engine::Vec2 way = at - _dragFrom;
    // Half of 140 is 70: a pointer 69 away from the anchor on its longer axis does nothing yet,
    // and one 70 away slides the block.
    if (std::max(std::abs(way.x), std::abs(way.y)) < kCellPitch / 2.0f) {
        return;
    }
    // The longer axis decides, and a tie goes sideways, so one event asks for one slide at most.
    const bool sideways = std::abs(way.x) >= std::abs(way.y);
    const _direction direction = sideways ? (way.x > 0.0f ? _direction::right : _direction::left)
                                          : (way.y > 0.0f ? _direction::up : _direction::down);
    const int code = CodeOf(_dragged);
    // MoveCheck returns nothing, so the first cell before and after the call tells whether the
    // block moved.
    const auto before = P_Checkerboard.FirstCell(code);
    MoveCheck(code, direction);
    if (P_Checkerboard.FirstCell(code) == before) {
        _dragFrom = at;  // refused: another push of half a cell knocks again
        return;
    }
    const float step = sideways ? (way.x > 0.0f ? kCellPitch : -kCellPitch)
                                : (way.y > 0.0f ? kCellPitch : -kCellPitch);
    // The anchor goes on by a full cell and not to the pointer, so the distance left over still
    // counts. After a slide right at 90, the pointer is at -50 from the new anchor, too little to
    // slide back; the next slide right comes at 210 from the old one.
    _dragFrom += sideways ? engine::Vec2(step, 0.0f) : engine::Vec2(0.0f, step);
}

void CabinetHRD::OnEndDrag(engine::UiPointerEvent& event) {
    (void)event;
    // Lets go only of a block that this drag took: one selected before the press stays selected.
    // Once `finish` is set, the selection has already been cleared by SuccessRoutine.
    if (_dragged && _dragTook && _navigation && !finish &&
        _navigation->CurrentSelectItem() == _dragged) {
        _navigation->UnselectItem(_dragged, /*andUnFocus=*/false);
        _navigation->FocusItem(_dragged);
    }
    _dragged = nullptr;
    _dragTook = false;
}

// Input is shut out either for the whole game or by this cabinet alone, while a slide or the
// opening runs.
bool CabinetHRD::KeysHeld() const {
    return !GameState::IsEnabledInput() || _StopControl;
}

// Turns the -1 of an unknown item into 0, the board's code for no block.
int CabinetHRD::CodeOf(const engine::Ref<UINavigationItem>& item) const {
    const int code = GetItemCode(item);
    return code < 0 ? 0 : code;
}

int CabinetHRD::SelectedCode() const {
    return _navigation ? CodeOf(_navigation->CurrentSelectItem()) : 0;
}

// Handles focus and selection: E takes the focused block or lets go of the selected one, and Tab
// and Move shift the focus only while nothing is selected.
void CabinetHRD::OnControlKey(const KeyEventData& key) {
    if (KeysHeld() || !_navigation || key.KeyState != KeyState::Down) {
        return;
    }
    const auto selected = _navigation->CurrentSelectItem();
    if (key.KeyId == KeyType::E) {
        if (!selected) {
            _navigation->SelectFocus(/*direct=*/false);
        } else {
            _navigation->UnselectItem(selected, /*andUnFocus=*/false);
            _navigation->FocusItem(selected);
        }
        return;
    }
    if (selected) {
        return;
    }
    const auto focused = _navigation->CurrentFocusItem();
    if (key.KeyId == KeyType::Tab) {
        if (const auto next = FindNextFocus(focused, _direction::next)) {
            _navigation->FocusItem(next);
        }
        return;
    }
    if (key.KeyId != KeyType::Move) {
        return;
    }
    if (!focused) {
        if (const auto first = FindNextFocus(nullptr, _direction::next)) {
            _navigation->FocusItem(first);
        }
        return;
    }
    const engine::Vec2 value = key.Value2;
    if (value.x == 0.0f && value.y == 0.0f) {
        return;
    }
    // Sideways wins on a diagonal, so (1, 1) moves the focus right. A focus move takes a single
    // direction, unlike a slide.
    const _direction direction = value.x != 0.0f
                                     ? (value.x > 0.0f ? _direction::right : _direction::left)
                                     : (value.y > 0.0f ? _direction::up : _direction::down);
    if (const auto next = FindNextFocus(focused, direction)) {
        _navigation->FocusItem(next);
    }
}

void CabinetHRD::OnSlideKey(const KeyEventData& key) {
    if (KeysHeld() || key.KeyState != KeyState::Down || key.KeyId != KeyType::Move) {
        return;
    }
    const int code = SelectedCode();
    if (code == 0) {
        return;
    }
    // Both tests run, so a diagonal slides the block twice when both cells are free.
    if (key.Value2.x > 0.0f) {
        MoveCheck(code, _direction::right);
    } else if (key.Value2.x < 0.0f) {
        MoveCheck(code, _direction::left);
    }
    // KeysHeld was tested once, at the top, so the slide just started does not block this one. It
    // is tried on the board as the first slide left it: (1, 1) goes right, then up from the new
    // column.
    if (key.Value2.y > 0.0f) {
        MoveCheck(code, _direction::up);
    } else if (key.Value2.y < 0.0f) {
        MoveCheck(code, _direction::down);
    }
}

// The single way in for a slide, from keys and drags alike. Codes outside 1 to 7 are dropped
// before they can index the block lists.
void CabinetHRD::MoveCheck(int code, _direction direction) {
    if (code < 1 || code > _CheckNumber) {
        return;
    }
    const auto index = static_cast<std::size_t>(code - 1);
    if (!P_Checkerboard.CanSlide(code, direction)) {
        if (_CheckAnimator[index]) {
            _CheckAnimator[index]->SetTrigger(RefusalOf(direction));
        }
        return;
    }
    const Shape shape = P_Checkerboard.ShapeOf(code);
    // The board changes at once and the picture follows, so anything that reads the board during
    // the tween sees the block already in its new cells.
    P_Checkerboard.Slide(code, direction);
    const auto first = P_Checkerboard.FirstCell(code);
    ToMove(code - 1, direction, first.row, first.column, shape);
}

void CabinetHRD::ToMove(int index, _direction direction, int row, int column, Shape shape) {
    const auto& block = _UseCheck[static_cast<std::size_t>(index)];
    if (block) {
        engine::Transform& transform = block->Owner().GetTransform();
        const engine::Vec3 at = transform.LocalPosition();
        const bool sideways = direction == _direction::left || direction == _direction::right;
        // The target along the slide comes from the tables by the block's first cell, so small
        // errors do not add up over many slides.
        const engine::Vec2 to =
            sideways ? engine::Vec2(GetX(column), at.y) : engine::Vec2(at.x, GetY(row));
        engine::TweenLocalPosition(transform, to,
                                   {.seconds = MoveTime, .ease = engine::Ease::InCubic});
    }
    // Started even when the block has no object, so the sound and the test for success still
    // follow the change on the board.
    StartRoutine(MoveRoutine(shape));
}

// Spans one slide: it shuts out input for MoveTime, the length given to the tween, and tests for
// success only after that. The unscaled wait does not depend on the game's time scale.
engine::Routine CabinetHRD::MoveRoutine(Shape shape) {
    _StopControl = true;
    co_await engine::WaitSecondsUnscaled(MoveTime);
    GameUtil::PlaySoundInstance(shape == Shape::Single ? _moveSound_short : _moveSound_long);
    // Cleared before CheckSuccess, because SuccessRoutine sets it again and clearing it afterwards
    // could undo that.
    _StopControl = false;
    CheckSuccess();
}

void CabinetHRD::CheckSuccess() {
    // A diagonal slide ends two slides at once; the second finds the cabinet opening.
    if (_opening || !CheckCheck()) {
        return;
    }
    _opening = true;
    StartRoutine(SuccessRoutine());
}

engine::Routine CabinetHRD::SuccessRoutine() {
    {
        // The inner braces bound this hold: it ends once the animation is over and before
        // EndPuzzle. Close does nothing while input is disabled, so the hold must not last into
        // the ending.
        const engine::ScopeExit input = GameState::HoldInput(*this);
        // Goes by cells, so a block of three is given its door three times. The result is the same
        // each time, since an open board has no block on both sides of the seam.
        for (int row = 0; row < CabinetBoard::kSize; ++row) {
            for (int column = 0; column < CabinetBoard::kSize; ++column) {
                const int code = P_Checkerboard.At(row, column);
                if (code == 0) {
                    continue;
                }
                const auto& block = _UseCheck[static_cast<std::size_t>(code - 1)];
                if (!L || !R) {
                    Log::Error("未绑定L与R", this);
                } else if (block) {
                    const bool left = P_Checkerboard.SideOf(row, column) == 1;
                    block->Owner().SetParent(left ? L : R);
                }
            }
        }
        if (_navigation) {
            // A copy of the list, so the loop does not depend on what disabling an item does to
            // the navigation's own one.
            const auto items = _navigation->NavigationItems();
            for (auto item = items.rbegin(); item != items.rend(); ++item) {
                if (*item) {
                    (*item)->SetEnabled(false);
                }
                _navigation->UnFocusItem();
            }
            _navigation->UnselectItem();
        }
        _StopControl = true;
        // From here on Close no longer stops to let go of a block, and the end of a drag leaves
        // the navigation alone.
        finish = true;
        // Set before the wait, so the opened state does not depend on the animation running to its
        // end.
        SetState(kOpenedState);
        PlayState(_Animator, "success");
        if (_Animator) {
            co_await GameUtil::WaitAnimationEnd(_Animator, "success");
        }
    }
    EndPuzzle(*this, kEnding);
}

// Works in two steps while a block is selected: the first call only lets go of it and keeps the
// focus there, and the next one closes the panel.
void CabinetHRD::Close(bool useAnimation) {
    (void)useAnimation;
    if (!GameState::IsEnabledInput()) {
        return;
    }
    if (_navigation && !finish) {
        if (const auto selected = _navigation->CurrentSelectItem()) {
            _navigation->UnselectItem(selected, /*andUnFocus=*/false);
            _navigation->FocusItem(selected);
            return;
        }
    }
    LittleGamePanel::Close(false);
}

// Translates between items and codes around the board's own search. Null means that the focus
// should stay, as when the board finds 0, and also covers an item that is not in the list, which
// is logged.
engine::Ref<UINavigationItem> CabinetHRD::FindNextFocus(engine::Ref<UINavigationItem> item,
                                                        _direction direction) const {
    int code = 0;
    if (item) {
        code = GetItemCode(item);
        if (code < 0) {
            Log::Error("获取错误", this);
            return nullptr;
        }
    }
    const int found = P_Checkerboard.FindNextFocus(code, direction);
    const int index = GetItem(found);
    if (index < 0 || !_navigation) {
        return nullptr;
    }
    return _navigation->NavigationItems()[static_cast<std::size_t>(index)];
}

// The upper bound is the list's real length, so FindNextFocus can index with any result that is
// not negative. With seven items, code 3 gives 2 and code 8 gives -1.
int CabinetHRD::GetItem(int code) const {
    if (code <= 0 || !_navigation ||
        static_cast<std::size_t>(code) > _navigation->NavigationItems().size()) {
        return -1;
    }
    return code - 1;
}

// Compares by identity, not by name. The third item in the list gives 3, and a null or unlisted
// one gives -1.
int CabinetHRD::GetItemCode(const engine::Ref<UINavigationItem>& item) const {
    if (!item || !_navigation) {
        return -1;
    }
    const auto& items = _navigation->NavigationItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Get() == item.Get()) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

// A result of 0 stands for the first block as well as for no selection; SelectedCode tells the two
// apart, with 1 and 0.
int CabinetHRD::GetSelectItemCode() const {
    const int code = _navigation ? GetItemCode(_navigation->CurrentSelectItem()) : -1;
    return code < 0 ? 0 : code - 1;
}

// A column off the board gives 0, the middle of the board object, and not a read past the table.
// FirstCell returns -1 for a block that is on no cell, so such a value can occur.
float CabinetHRD::GetX(int column) {
    return column >= 0 && column < CabinetBoard::kSize ? kColumnX[static_cast<std::size_t>(column)]
                                                       : 0.0f;
}

float CabinetHRD::GetY(int row) {
    return row >= 0 && row < CabinetBoard::kSize ? kRowY[static_cast<std::size_t>(row)] : 0.0f;
}

void CabinetHRD::Display() const {
    Log::Info(P_Checkerboard.ToString(), this);
}

}  // namespace game
