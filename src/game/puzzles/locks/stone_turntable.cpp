/*
 * Runs a lock of numbered stones whose links between slots define two rings, a row and a column. A
 * button or key starts a routine that claims _isPlaying, animates the stones, hands each slot's
 * Item on along the links, and then awaits OnMoveEnd. That step starts the stones' open or close
 * animations, compares the slots with _password and, on a match, ends the puzzle and closes the
 * panel. _isPlaying stays set through all of this, so moves, mode changes and outside closes are
 * refused until the routine ends. Item is the record that the answer is judged by; the parent
 * objects are brought into line with it after each move.
 */
#include "game/puzzles/locks/stone_turntable.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/types/enum.h"
#include "engine/ui/controls/button.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/kit/animator_play.h"

namespace game {

namespace {

constexpr float kArcSeconds = 0.5f;
// Outlasts kArcSeconds and kSlideSeconds by 0.1 s, so that the stones have arrived before their
// slots are reassigned. Lengthen it along with either of them. A move that does not solve the
// table holds input for about 0.6 + 0.2 = 0.8 s.
constexpr float kMoveSeconds = 0.6f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBeforeCheck = 0.2f;
constexpr std::string_view kHighlight = "Hight";

using Slot = engine::Ref<StoneTurntableItem>;
using Link = engine::Ref<StoneTurntableItem> (StoneTurntableItem::*)() const;

/// The stone's number, from its name; -1 for a name that is no number, which no answer has.
int NumberOf(const engine::SceneObject& stone) {
    const std::string& name = stone.Name();
    int number = -1;
    // Only the leading digits are read: "12a" counts as 12. On an error from_chars gives no value,
    // hence the explicit -1.
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc{}) {
        return -1;
    }
    return number;
}

// Drops the depth, so that radii and directions are measured in the plane of the table even when a
// slot and its centre differ in z.
engine::Vec3 PlaneOf(engine::Vec3 point) {
    return {point.x, point.y, 0.0f};
}

void SetHighlight(const engine::Ref<engine::SceneObject>& stone, bool shown) {
    if (!stone) {
        return;
    }
    if (const auto highlight = stone->Find(kHighlight)) {
        highlight->SetActive(shown);
    }
}

/// Moves a stone through an arc round a centre, from its slot's place by `step` degrees.
engine::Routine Arc(engine::Ref<engine::SceneObject> stone, engine::Vec3 center,
                    engine::Vec3 direction, float radius, float step) {
    // The frame is awaited before the first step, and the clamp makes the last step land exactly
    // on the full angle however long that frame was. With 0.25 s remaining, t is 0.5 and a 30
    // degree turn stands at 15.
    float remaining = kArcSeconds;
    do {
        co_await engine::NextFrame();
        remaining -= MainGame::DeltaTime();
        const float t = std::clamp(1.0f - remaining / kArcSeconds, 0.0f, 1.0f);
        // The stone may have been destroyed during the wait, so it is tested again after each
        // frame.
        if (!stone) {
            co_return;
        }
        const engine::Vec3 place = center + StoneTurntable::RotateZ(direction, step * t) * radius;
        // Depth is taken from the stone itself, since RotateZ returns a z of zero and the centre
        // was flattened too.
        const float z = stone->GetTransform().Position().z;
        stone->GetTransform().SetPosition({place.x, place.y, z});
    } while (remaining > 0.0f);
}

// Makes the hierarchy follow Item. Keeping the world pose leaves the stone where its animation
// brought it; an empty slot is passed over.
void Reparent(const Slot& slot) {
    if (slot && slot->Item) {
        slot->Item->SetParent(engine::Ref<engine::SceneObject>(slot->Owner()),
                              engine::KeepPose::World);
    }
}

}  // namespace

/// A shift of the column or the row: the buffer slot that a copy of the far end's stone comes
/// into, the one that the stone sliding off goes to, and the links that lead from one to the
/// other and back.
struct StoneTurntable::Shift {
    Slot start;
    Slot end;
    Link forward;
    Link back;
    // The world axis that the stones slide along: x for the row, y for the column. The other
    // coordinates are left alone.
    bool alongX;
};

void DescribeEnum(engine::Enum<StoneTurntable::Mode>& type) {
    type.Value("InsideRotate", StoneTurntable::Mode::InsideRotate)
        .Value("OutsideRotate", StoneTurntable::Mode::OutsideRotate)
        .Value("Vertical", StoneTurntable::Mode::Vertical)
        .Value("Horizontal", StoneTurntable::Mode::Horizontal);
}

// Item is not described here, because Awake derives it from the slot's first child.
void StoneTurntableItem::Describe(engine::Type<StoneTurntableItem>& type) {
    type.Base<BaseMono>()
        .Field("_rotateRight", &StoneTurntableItem::_rotateRight)
        .Field("_rotateLeft", &StoneTurntableItem::_rotateLeft)
        .Field("_up", &StoneTurntableItem::_up)
        .Field("_down", &StoneTurntableItem::_down)
        .Field("_left", &StoneTurntableItem::_left)
        .Field("_right", &StoneTurntableItem::_right)
        .Field("_center", &StoneTurntableItem::_center);
}

void StoneTurntableItem::Awake() {
    BaseMono::Awake();
    // A slot without children starts empty, which the moves allow for.
    if (Owner().ChildCount() > 0) {
        Item = engine::Ref<engine::SceneObject>(Owner().Child(0));
    }
}

void StoneTurntable::Data::Describe(engine::Type<Data>& type) {
    type.Field("_item", &Data::_item).Field("_id", &Data::_id);
}

void StoneTurntable::Describe(engine::Type<StoneTurntable>& type) {
    type.Base<LittleGamePanel>()
        .Field("_outCircle", &StoneTurntable::_outCircle)
        .Field("_inCircle", &StoneTurntable::_inCircle)
        .Field("_horizontal", &StoneTurntable::_horizontal)
        .Field("_vertical", &StoneTurntable::_vertical)
        .Field("_verticalStart", &StoneTurntable::_verticalStart)
        .Field("_verticalEnd", &StoneTurntable::_verticalEnd)
        .Field("_horizontalStart", &StoneTurntable::_horizontalStart)
        .Field("_horizontalEnd", &StoneTurntable::_horizontalEnd)
        .Field("_rotateLeftBtn", &StoneTurntable::_rotateLeftBtn)
        .Field("_rotateRightBtn", &StoneTurntable::_rotateRightBtn)
        .Field("_rotateInsideLeftBtn", &StoneTurntable::_rotateInsideLeftBtn)
        .Field("_rotateInsideRightBtn", &StoneTurntable::_rotateInsideRightBtn)
        .Field("_upBtn", &StoneTurntable::_upBtn)
        .Field("_downBtn", &StoneTurntable::_downBtn)
        .Field("_leftBtn", &StoneTurntable::_leftBtn)
        .Field("_rightBtn", &StoneTurntable::_rightBtn)
        .Field("_tabBtn", &StoneTurntable::_tabBtn)
        .Field("_insideObj", &StoneTurntable::_insideObj)
        .Field("_outsideObj", &StoneTurntable::_outsideObj)
        .Field("_verticalObj", &StoneTurntable::_verticalObj)
        .Field("_horizontalObj", &StoneTurntable::_horizontalObj)
        .Field("_password", &StoneTurntable::_password)
        .Method("Init", &StoneTurntable::Init)
        .Check(&StoneTurntable::FindMistakes);
}

std::vector<std::string> StoneTurntable::FindMistakes() const {
    std::vector<std::string> mistakes;
    // Takes as many steps along one link as the list has slots and must land on the first slot
    // again. A missing link turns the walk into null, which then fails the comparison.
    const auto ringCloses = [](const std::vector<Slot>& ring, Link next) {
        if (ring.empty() || !ring[0]) {
            return false;
        }
        Slot slot = ring[0];
        for (std::size_t i = 0; i < ring.size(); ++i) {
            slot = slot ? ((*slot).*next)() : nullptr;
        }
        return slot == ring[0];
    };
    for (const auto& [ring, name] :
         {std::pair{&_outCircle, "_outCircle"}, std::pair{&_inCircle, "_inCircle"}}) {
        if (!ringCloses(*ring, &StoneTurntableItem::RotateRight) ||
            !ringCloses(*ring, &StoneTurntableItem::RotateLeft)) {
            mistakes.push_back(
                fmt::format("{}'s links do not lead round its {} slots and back to the first", name,
                            ring->size()));
        }
        for (std::size_t i = 0; i < ring->size(); ++i) {
            if (!(*ring)[i]) {
                mistakes.push_back(
                    fmt::format("slot {} of {} names no StoneTurntableItem", i, name));
            } else if (!(*ring)[i]->Center()) {
                mistakes.push_back(fmt::format("slot {} of {} has no _center", i, name));
            }
        }
    }
    // Follows one link from start to end, and the end must have no further link, because ShiftLine
    // stops at a missing link and not at a named slot. The limit of 64 steps lets links that run
    // in a circle fail instead of looping for ever.
    const auto lineEnds = [](const Slot& start, const Slot& end, Link next) {
        Slot slot = start;
        for (int i = 0; slot && i < 64; ++i) {
            if (slot == end) {
                return !((*slot).*next)();
            }
            slot = ((*slot).*next)();
        }
        return false;
    };
    if (!lineEnds(_horizontalStart, _horizontalEnd, &StoneTurntableItem::Right) ||
        !lineEnds(_horizontalEnd, _horizontalStart, &StoneTurntableItem::Left)) {
        mistakes.emplace_back(
            "the row does not run from _horizontalStart to _horizontalEnd and back");
    }
    if (!lineEnds(_verticalStart, _verticalEnd, &StoneTurntableItem::Down) ||
        !lineEnds(_verticalEnd, _verticalStart, &StoneTurntableItem::Up)) {
        mistakes.emplace_back(
            "the column does not run from _verticalStart to _verticalEnd and back");
    }
    if (_password.empty()) {
        mistakes.emplace_back("_password names no slot");
    }
    for (const Data& entry : _password) {
        if (!entry._item) {
            mistakes.push_back(
                fmt::format("an entry of _password (for {}) has no _item", entry._id));
        }
    }
    // Empty slots are fine; a stone whose name gives no number could never match an entry, so it
    // is reported by name.
    for (const Slot& slot : Slots()) {
        if (slot->Item && NumberOf(*slot->Item) < 0) {
            mistakes.push_back(
                fmt::format("the stone '{}' is not named by a number", slot->Item->Name()));
        }
    }
    return mistakes;
}

void StoneTurntable::OnCreate() {
    LittleGamePanel::OnCreate();
    // Stones that the template already puts in their right slots open at once, before any move.
    CheckFill();
    // Pointers to the moves are kept, not routines, because each click needs a fresh routine.
    const std::pair<engine::Ref<engine::Button>, engine::Routine (StoneTurntable::*)()> moves[] = {
        {_upBtn, &StoneTurntable::MoveUp},
        {_downBtn, &StoneTurntable::MoveDown},
        {_leftBtn, &StoneTurntable::MoveLeft},
        {_rightBtn, &StoneTurntable::MoveRight},
    };
    for (const auto& [button, move] : moves) {
        if (button) {
            button->clicked.Connect(*this, [this, move] { StartMove(move); });
        }
    }
    // The second value picks the outer ring, the third is the isLeft handed on, where true turns
    // counter-clockwise.
    const std::tuple<engine::Ref<engine::Button>, bool, bool> turns[] = {
        {_rotateLeftBtn, /*outer=*/true, /*isLeft=*/false},
        {_rotateRightBtn, true, true},
        {_rotateInsideLeftBtn, false, false},
        {_rotateInsideRightBtn, false, true},
    };
    for (const auto& [button, outer, isLeft] : turns) {
        if (button) {
            button->clicked.Connect(*this, [this, outer, isLeft] {
                StartRoutine(outer ? RotateOutCircle(isLeft) : RotateInCircle(isLeft));
            });
        }
    }
    if (_tabBtn) {
        _tabBtn->clicked.Connect(*this, [this] { NextMode(); });
    }
    UpdateMode();
}

void StoneTurntable::OnEnable() {
    LittleGamePanel::OnEnable();
    RegisterUIEvent([this](const KeyEventData& key) {
        // Only the press counts, so releasing a key does not make a second move.
        if (key.KeyState != KeyState::Down) {
            return;
        }
        if (key.KeyId == KeyType::ShowQuest) {
            NextMode();
            return;
        }
        if (key.KeyId != KeyType::Move) {
            return;
        }
        // The direction acts on the line of the current mode alone, and the axis across that line
        // is ignored: in Vertical, a pure left or right press does nothing.
        const engine::Vec2 dir = key.Value2;
        switch (_mode) {
            case Mode::InsideRotate:
                if (dir.x != 0.0f) {
                    StartRoutine(RotateInCircle(/*isLeft=*/dir.x > 0.0f));
                }
                break;
            case Mode::OutsideRotate:
                // The outer ring turns the other way round for the same key.
                if (dir.x != 0.0f) {
                    StartRoutine(RotateOutCircle(/*isLeft=*/dir.x < 0.0f));
                }
                break;
            case Mode::Vertical:
                if (dir.y != 0.0f) {
                    StartMove(dir.y > 0.0f ? &StoneTurntable::MoveUp : &StoneTurntable::MoveDown);
                }
                break;
            case Mode::Horizontal:
                if (dir.x != 0.0f) {
                    StartMove(dir.x > 0.0f ? &StoneTurntable::MoveRight
                                           : &StoneTurntable::MoveLeft);
                }
                break;
        }
    });
}

void StoneTurntable::Close(bool useAnimation) {
    // A move ends with the stones in their new slots; cut short, it would leave the table
    // half turned and never free again.
    if (_isPlaying && !_solved) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

void StoneTurntable::StartMove(engine::Routine (StoneTurntable::*move)()) {
    StartRoutine((this->*move)());
}

// Steps through the enum's values 0, 1, 2, 3 and back to 0, so a new mode has to keep them
// consecutive, and the wrap has to test for the last one.
void StoneTurntable::NextMode() {
    if (_isPlaying) {
        return;
    }
    _mode = _mode == Mode::Horizontal ? Mode::InsideRotate
                                      : static_cast<Mode>(static_cast<int>(_mode) + 1);
    UpdateMode();
}

// Gathered from the panel's hierarchy at each call, so it does not depend on a slot being named in
// one of the four lines.
std::vector<Slot> StoneTurntable::Slots() const {
    return Owner().GetComponentsInChildren<StoneTurntableItem>();
}

void StoneTurntable::UpdateMode() {
    if (_isPlaying) {
        return;
    }
    const std::pair<engine::Ref<engine::SceneObject>, Mode> groups[] = {
        {_insideObj, Mode::InsideRotate},
        {_outsideObj, Mode::OutsideRotate},
        {_verticalObj, Mode::Vertical},
        {_horizontalObj, Mode::Horizontal},
    };
    for (const auto& [group, mode] : groups) {
        if (group) {
            group->SetActive(mode == _mode);
        }
    }
    // All highlights go off before the chosen line's go on. The lines share slots, so switching
    // them line by line could darken a stone that the new line needs lit.
    for (const Slot& slot : Slots()) {
        SetHighlight(slot->Item, false);
    }
    const std::vector<Slot>& line = _mode == Mode::InsideRotate    ? _inCircle
                                    : _mode == Mode::OutsideRotate ? _outCircle
                                    : _mode == Mode::Vertical      ? _vertical
                                                                   : _horizontal;
    for (const Slot& slot : line) {
        if (slot) {
            SetHighlight(slot->Item, true);
        }
    }
}

// Takes degrees, positive for counter-clockwise: (0, 1) turned by 90 becomes (-1, 0), and by -90
// becomes (1, 0). The z of the input is dropped.
engine::Vec3 StoneTurntable::RotateZ(engine::Vec3 direction, float angle) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {direction.x * cos - direction.y * sin, direction.x * sin + direction.y * cos, 0.0f};
}

void StoneTurntable::Init() {
    // Each slot keeps its own distance from the centre and its depth; only its angle is set, -90
    // degrees for each index. Slot 0 is thus up, 1 right, 2 down and 3 left, which is clockwise
    // order.
    for (std::size_t i = 0; i < _inCircle.size(); ++i) {
        const Slot& slot = _inCircle[i];
        if (!slot || !slot->Center()) {
            continue;
        }
        engine::Transform& transform = slot->GetTransform();
        const engine::Vec3 center = PlaneOf(slot->Center()->GetTransform().Position());
        const float radius = engine::Length(PlaneOf(transform.Position()) - center);
        const engine::Vec3 place =
            center + RotateZ({0.0f, 1.0f, 0.0f}, -90.0f * static_cast<float>(i)) * radius;
        transform.SetPosition({place.x, place.y, transform.Position().z});
    }
}

engine::Routine StoneTurntable::RotateOutCircle(bool isLeft) {
    return Rotate(_outCircle, kOuterStep, isLeft);
}

engine::Routine StoneTurntable::RotateInCircle(bool isLeft) {
    return Rotate(_inCircle, kInnerStep, isLeft);
}

// The ring is taken by value because the routine goes on using it after its waits. A step must
// equal the angle between neighbouring slots: the outer 30 degrees suit twelve even slots, the
// inner 90 suit four.
engine::Routine StoneTurntable::Rotate(std::vector<Slot> ring, float step, bool isLeft) {
    // The busy test sits here and not in the callers, so a click during a move starts a routine
    // that ends without effect.
    if (_isPlaying || ring.empty() || !ring[0]) {
        co_return;
    }
    _isPlaying = true;
    // Frees the table on every way out of the routine. The panel may be gone by then, so it is
    // reached through a reference that is tested first.
    const engine::ScopeExit playing([self = engine::Ref(*this)] {
        if (self) {
            self->_isPlaying = false;
        }
    });
    for (const Slot& slot : ring) {
        // An empty slot has nothing to animate, but it still takes part in the handover below, so
        // gaps travel round with the stones.
        if (!slot || !slot->Item || !slot->Center()) {
            continue;
        }
        const engine::Vec3 center = PlaneOf(slot->Center()->GetTransform().Position());
        const engine::Vec3 offset = PlaneOf(slot->GetTransform().Position()) - center;
        // One routine for each stone lets them all move at once. The arc is measured from the
        // slot's place, not from the stone's.
        StartRoutine(Arc(slot->Item, center, engine::Normalized(offset), engine::Length(offset),
                         isLeft ? step : -step));
    }
    co_await engine::WaitSeconds(kMoveSeconds);

    // Each slot takes the stone of the neighbour behind it in the turn's direction.
    const Link behind = isLeft ? &StoneTurntableItem::RotateRight : &StoneTurntableItem::RotateLeft;
    // The walk below goes from slot to slot by `behind`, so the neighbour ahead of the first slot
    // is the one it reaches last.
    const Link ahead = isLeft ? &StoneTurntableItem::RotateLeft : &StoneTurntableItem::RotateRight;
    const Slot first = ring[0];
    const Slot last = ((*first).*ahead)();
    // Saved first, because the loop's first step overwrites it. In a ring A, B, C, D linked by
    // RotateRight, a left turn gives A the stone of B, B that of C and C that of D; D then gets
    // this saved stone of A.
    const engine::Ref<engine::SceneObject> firstStone = first->Item;
    Slot slot = first;
    for (std::size_t i = 0; slot && slot != last && i < ring.size(); ++i) {
        const Slot next = ((*slot).*behind)();
        slot->Item = next ? next->Item : nullptr;
        slot = next;
    }
    if (last) {
        last->Item = firstStone;
    }
    for (const Slot& each : ring) {
        Reparent(each);
    }
    // Awaited while `playing` is still in scope, so no new move can start during the check or the
    // opening.
    co_await OnMoveEnd();
}

engine::Routine StoneTurntable::MoveUp() {
    // Moving up enters at _verticalEnd, the lower buffer, and leaves at _verticalStart; MoveDown
    // uses the same two slots and links exchanged.
    return ShiftLine({_verticalEnd, _verticalStart, &StoneTurntableItem::Up,
                      &StoneTurntableItem::Down, /*alongX=*/false});
}

engine::Routine StoneTurntable::MoveDown() {
    return ShiftLine({_verticalStart, _verticalEnd, &StoneTurntableItem::Down,
                      &StoneTurntableItem::Up, /*alongX=*/false});
}

engine::Routine StoneTurntable::MoveLeft() {
    return ShiftLine({_horizontalEnd, _horizontalStart, &StoneTurntableItem::Left,
                      &StoneTurntableItem::Right, /*alongX=*/true});
}

engine::Routine StoneTurntable::MoveRight() {
    return ShiftLine({_horizontalStart, _horizontalEnd, &StoneTurntableItem::Right,
                      &StoneTurntableItem::Left, /*alongX=*/true});
}

// Say a row is S, a, b, E, where S and E are the buffers, a holds 1 and b holds 2. Moving right
// puts a copy of 2 in S and slides everything one slot on: the copy to a, 1 to b and the old 2 to
// E. The old 2 is then destroyed, leaving a with 2 and b with 1.
engine::Routine StoneTurntable::ShiftLine(Shift shift) {
    if (_isPlaying || !shift.start || !shift.end) {
        co_return;
    }
    _isPlaying = true;
    const engine::ScopeExit playing([self = engine::Ref(*this)] {
        if (self) {
            self->_isPlaying = false;
        }
    });

    // The far end's stone comes back in at the near end, under the same number.
    const Slot farEnd = ((*shift.end).*shift.back)();
    if (farEnd && farEnd->Item) {
        engine::SceneObject& copy = engine::Instantiate(
            *farEnd->Item, engine::Ref<engine::SceneObject>(shift.start->Owner()));
        // The number is read from the name, so the copy needs the same name to count in the
        // answer.
        copy.SetName(farEnd->Item->Name());
        copy.GetTransform().SetLocalPosition(engine::Vec2(0.0f, 0.0f));
        shift.start->Item = engine::Ref<engine::SceneObject>(copy);
    }
    for (Slot slot = shift.start; slot;) {
        const Slot next = ((*slot).*shift.forward)();
        if (!next) {
            break;
        }
        if (const auto stone = slot->Item) {
            // Each stone slides to the place of the next slot, while Item stays unchanged until
            // the slides are over. The end buffer has no next slot, so the loop stops there.
            const engine::Vec3 to = next->GetTransform().Position();
            const bool alongX = shift.alongX;
            engine::Tween(
                *stone,
                [stone, alongX] {
                    const engine::Vec3 at = stone->GetTransform().Position();
                    return alongX ? at.x : at.y;
                },
                [stone, alongX](float value) {
                    engine::Vec3 at = stone->GetTransform().Position();
                    (alongX ? at.x : at.y) = value;
                    stone->GetTransform().SetPosition(at);
                },
                alongX ? to.x : to.y, {.seconds = kSlideSeconds, .ease = engine::Ease::Linear});
        }
        slot = next;
    }
    co_await engine::WaitSeconds(kMoveSeconds);

    // Works back from the end so that each slot reads its neighbour before that neighbour is
    // overwritten. Going forward would spread the first stone along the whole line.
    for (Slot slot = shift.end; slot;) {
        const Slot previous = ((*slot).*shift.back)();
        if (!previous) {
            break;
        }
        slot->Item = previous->Item;
        Reparent(slot);
        slot = previous;
    }
    // The start buffer's stone now belongs to the slot after it, so this second reference is
    // dropped. Both buffers are empty again for the next move.
    shift.start->Item = nullptr;
    if (const auto off = std::exchange(shift.end->Item, nullptr)) {
        engine::Destroy(off);
    }
    co_await OnMoveEnd();
}

engine::Routine StoneTurntable::OnMoveEnd() {
    // Comes before the pause, so the stones begin to open or close while the answer is still to be
    // tested.
    CheckFill();
    co_await engine::WaitSeconds(kBeforeCheck);
    if (!CheckSuccess()) {
        co_return;
    }
    const engine::Ref<engine::Animator> panel = Owner().GetComponent<engine::Animator>();
    PlayState(panel, "success");
    for (const auto& button : {_downBtn, _rightBtn, _rotateLeftBtn, _rotateRightBtn}) {
        if (button) {
            PlayState(button->Owner().GetComponent<engine::Animator>(), "close");
        }
    }
    // Without an animator there is no opening to wait for, and the panel closes straight away.
    if (panel) {
        co_await GameUtil::WaitAnimationEnd(panel, "success");
    }
    // Has to be set before the close: the move that awaits this routine still holds _isPlaying,
    // and Close would refuse otherwise.
    _solved = true;
    EndPuzzle(*this, kEnding);
    Close(/*useAnimation=*/false);
}

void StoneTurntable::CheckFill() {
    for (const Slot& slot : Slots()) {
        const auto stone = slot->Item;
        const auto animator = stone ? stone->GetComponent<engine::Animator>() : nullptr;
        if (!animator) {
            continue;
        }
        const int number = NumberOf(*stone);
        // Slot and number must match in the same entry. If an entry pairs slot A with 5, stone 5
        // is correct in A and wrong in any slot that no entry pairs with 5.
        const bool correct = std::ranges::any_of(_password, [&](const Data& entry) {
            return entry._item == slot && entry._id == number;
        });
        // Animations start only from a resting state, so a stone that is already open is not
        // opened again, and one in mid-animation is left to finish.
        if (correct && (animator->IsInState("close_idle") || animator->IsInState("New State"))) {
            animator->Play("open");
        } else if (!correct && animator->IsInState("open_idle")) {
            animator->Play("close");
        }
    }
}

// Only the slots named in _password matter; the other stones may lie anywhere. It reads Item and
// not the animations, so a stone without an animator counts too. With no entries at all the result
// is true, and FindMistakes reports such a template.
bool StoneTurntable::CheckSuccess() const {
    for (const Data& entry : _password) {
        const auto stone = entry._item ? entry._item->Item : nullptr;
        if (!stone || NumberOf(*stone) != entry._id) {
            return false;
        }
    }
    return true;
}

}  // namespace game
