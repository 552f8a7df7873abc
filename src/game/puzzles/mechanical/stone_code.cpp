/*
 * Runs a sliding-stone puzzle in which a chosen stone travels along a track to a free neighbouring
 * slot. Slots and stones are matched by position alone, so no table of who stands where has to be
 * kept in step. A click reaches MoveBtn, which picks the free slot and starts MoveRoutine; that
 * slides the stone, refreshes the slots and ends in CheckSuccess. When the stones are right,
 * SuccessRoutine plays the opening and ends the puzzle. _opening keeps that from starting twice,
 * and PutStonesBack clears it when moved stones are reset for a new opening.
 */
#include "game/puzzles/mechanical/stone_code.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/waypoint_path.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/mechanical/stone_code_btn.h"
#include "game/puzzles/mechanical/stone_code_slot.h"
#include "game/puzzles/mechanical/stone_code_track.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

/// The animation layer of the wall's opening.
constexpr int kSuccessLayer = 1;
// A fixed wait in seconds; SuccessRoutine does not ask the animator whether the clip has ended, so
// a change to the clip's length needs a change here too.
constexpr float kSuccessSeconds = 4.0f;
/// The second layer's state before it opens.
constexpr std::string_view kShutState = "shut";

// Tests x and y separately, so the reach is a square, and a difference of exactly kStandsOn is
// already too far. Depth is ignored: stones keep their own z as they move and need not share the
// slot's.
bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < S03_StoneCode::kStandsOn &&
           std::abs(a.y - b.y) < S03_StoneCode::kStandsOn;
}

engine::Vec3 PlaceOf(const engine::Component& component) {
    return component.Owner().GetTransform().Position();
}

}  // namespace

void S03_StoneCode::SlotPath::Describe(engine::Type<SlotPath>& type) {
    type.Field("_a", &SlotPath::_a).Field("_b", &SlotPath::_b).Field("_path", &SlotPath::_path);
}

void S03_StoneCode::Describe(engine::Type<S03_StoneCode>& type) {
    type.Base<LittleGamePanel>()
        .Field("_slotPaths", &S03_StoneCode::_slotPaths)
        .Field("_slots", &S03_StoneCode::_slots)
        .Field("_btns", &S03_StoneCode::_btns)
        .Field("_uiNavigation", &S03_StoneCode::_uiNavigation)
        .Field("_success", &S03_StoneCode::_success)
        .Field("_shortSound", &S03_StoneCode::_shortSound)
        .Field("_longSound", &S03_StoneCode::_longSound)
        .Field("_curveSound", &S03_StoneCode::_curveSound)
        .Method("MoveBtn", &S03_StoneCode::MoveBtn)
        .Check(&S03_StoneCode::FindMistakes);
}

std::vector<std::string> S03_StoneCode::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_slots.empty() || _btns.empty()) {
        mistakes.emplace_back("a stone code needs _slots and _btns");
    }
    // A stone moves only into an empty slot, so at least one must be left over: 8 stones on 8
    // slots is reported, 7 on 8 is not.
    if (_btns.size() >= _slots.size() && !_slots.empty()) {
        mistakes.push_back(fmt::format("{} stones fill all {} slots, so none can ever move",
                                       _btns.size(), _slots.size()));
    }
    // The numbers in these messages count from 0, so "_slots 2" is the third entry.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) {
            mistakes.push_back(fmt::format("_slots {} names no slot", i));
        }
    }
    for (std::size_t i = 0; i < _btns.size(); ++i) {
        if (!_btns[i]) {
            mistakes.push_back(fmt::format("_btns {} names no stone", i));
        }
    }
    for (std::size_t i = 0; i < _slotPaths.size(); ++i) {
        const SlotPath& path = _slotPaths[i];
        if (!path._a || !path._b || !path._path) {
            mistakes.push_back(fmt::format("_slotPaths {} lacks _a, _b or _path", i));
        }
    }
    if (!_uiNavigation) {
        mistakes.emplace_back("_uiNavigation is not set, so no stone can be chosen by the keys");
    }
    return mistakes;
}

void S03_StoneCode::OnCreate() {
    LittleGamePanel::OnCreate();
    _startPlaces.clear();
    for (const auto& stone : _btns) {
        // An unset stone still gets an entry, so that _startPlaces and _btns stay matched by index
        // for PutStonesBack.
        _startPlaces.push_back(stone ? stone->Owner().GetTransform().LocalPosition()
                                     : engine::Vec3(0.0f));
        if (stone) {
            stone->OnClick.Connect(*this, [this, stone] { MoveBtn(stone); });
        }
    }
    // Gives the slots their first look, before a stone has been moved.
    CheckSuccess();
}

void S03_StoneCode::OnLoaded() {
    // A panel closed with its animation is kept, stones and all; the next opening starts again.
    PutStonesBack();
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
    LittleGamePanel::OnLoaded();
}

void S03_StoneCode::PutStonesBack() {
    bool moved = false;
    for (std::size_t i = 0; i < _btns.size() && i < _startPlaces.size(); ++i) {
        if (_btns[i] && _btns[i]->Owner().GetTransform().LocalPosition() != _startPlaces[i]) {
            _btns[i]->Owner().GetTransform().SetLocalPosition(_startPlaces[i]);
            moved = true;
        }
    }
    // With no stone moved, as on a first opening, the selection, the opening animation and the
    // slots are left untouched.
    if (!moved) {
        return;
    }
    if (_uiNavigation) {
        _uiNavigation->UnselectItem();
    }
    // Clearing the flag lets the wall be solved again; without it CheckSuccess would return early.
    // The opening's layer also has to go back to shut, as nothing else here resets it.
    if (_opening) {
        _opening = false;
        PlayState(_success, kShutState, kSuccessLayer);
    }
    Refresh();
}

void S03_StoneCode::OnKey(const KeyEventData& key) {
    if (key.KeyState != KeyState::Down || !_uiNavigation) {
        return;
    }
    if (key.KeyId == KeyType::Trigger) {
        _uiNavigation->SelectFocus(/*direct=*/false);
    } else if (key.KeyId == KeyType::Move) {
        // With nothing in focus, the first move key only brings up a focus and its direction is
        // not used. Later presses step from the focused stone.
        if (_uiNavigation->CurrentFocusItem()) {
            FocusNext(key.Value2);
        } else {
            FocusFirst();
        }
    }
}

// Returns the first match in list order, or null for a place between slots, such as that of a
// stone in the middle of its slide.
engine::Ref<S03_StoneCodeSlot> S03_StoneCode::GetSlot(engine::Vec3 position) const {
    for (const auto& slot : _slots) {
        if (slot && Near(PlaceOf(*slot), position)) {
            return slot;
        }
    }
    return nullptr;
}

engine::Ref<S03_StoneCodeBtn> S03_StoneCode::GetBtn(engine::Vec3 position) const {
    for (const auto& stone : _btns) {
        if (stone && Near(PlaceOf(*stone), position)) {
            return stone;
        }
    }
    return nullptr;
}

engine::Ref<S03_StoneCodeSlot> S03_StoneCode::FinEmptySlot(
    const engine::Ref<S03_StoneCodeSlot>& slot) const {
    if (!slot) {
        return nullptr;
    }
    // The order of the slot's links decides: if two neighbours are free, the stone goes to the one
    // listed first.
    for (const auto& link : slot->GetChild()) {
        if (link && !GetBtn(PlaceOf(*link))) {
            return link;
        }
    }
    return nullptr;
}

// One entry serves both directions. A track stored from A to B also answers for B to A, with
// `backwards` set to true. When null is returned `backwards` is not written. The pointer leads
// into _slotPaths and holds only while that list is unchanged.
const S03_StoneCode::SlotPath* S03_StoneCode::FindPath(const engine::Ref<S03_StoneCodeSlot>& a,
                                                       const engine::Ref<S03_StoneCodeSlot>& b,
                                                       bool& backwards) const {
    for (const SlotPath& path : _slotPaths) {
        if (path._a == a && path._b == b) {
            backwards = false;
            return &path;
        }
        if (path._a == b && path._b == a) {
            backwards = true;
            return &path;
        }
    }
    return nullptr;
}

float S03_StoneCode::PathLength(const engine::Ref<S03_StoneCodeSlot>& a,
                                const engine::Ref<S03_StoneCodeSlot>& b) const {
    bool backwards = false;
    const SlotPath* path = FindPath(a, b, backwards);
    // A missing track counts as length 0, which makes MoveRoutine's travel time 0 as well.
    if (!path || !path->_path) {
        return 0.0f;
    }
    return StoneCodeTrackLength(path->_path->CurvedPoints());
}

engine::Vec3 S03_StoneCode::Lerp(const engine::Ref<S03_StoneCodeSlot>& a,
                                 const engine::Ref<S03_StoneCodeSlot>& b, float t) const {
    bool backwards = false;
    const SlotPath* path = FindPath(a, b, backwards);
    if (!path || !path->_path) {
        return engine::Vec3(0.0f);
    }
    return StoneCodeTrackPoint(path->_path->CurvedPoints(), t, backwards);
}

void S03_StoneCode::MoveBtn(engine::Ref<S03_StoneCodeBtn> stone) {
    if (!stone) {
        return;
    }
    // A stone that stands on no slot gives a null `from`, which FinEmptySlot passes on as null, so
    // both failures meet in the one test below.
    const auto from = GetSlot(PlaceOf(*stone));
    const auto to = FinEmptySlot(from);
    if (!from || !to) {
        // Nowhere to go: the choice ends here, so that the stone can be chosen again.
        if (_uiNavigation && _uiNavigation->CurrentSelectItem() == stone) {
            // Keeps the focus on the stone, so that the keys can go on from it.
            _uiNavigation->UnselectItem(stone, /*andUnFocus=*/false);
        }
        return;
    }
    StartRoutine(MoveRoutine(stone, from, to));
}

engine::Routine S03_StoneCode::MoveRoutine(engine::Ref<S03_StoneCodeBtn> stone,
                                           engine::Ref<S03_StoneCodeSlot> from,
                                           engine::Ref<S03_StoneCodeSlot> to) {
    {
        // The hold lasts for the inner block, so input is released before CheckSuccess, and also
        // when the stone is gone and the routine returns early.
        const engine::ScopeExit input = GameState::HoldInput();
        const float length = PathLength(from, to);
        // The limits belong to the longer class: a length of exactly kShortTrack plays _longSound,
        // and one of exactly kLongTrack plays _curveSound.
        GameUtil::PlaySoundInstance(length < kShortTrack  ? _shortSound
                                    : length < kLongTrack ? _longSound
                                                          : _curveSound);
        const float seconds = kSecondsPerLength * length;
        // Time is added before the point is taken, so the stone moves in the first frame and the
        // last step reaches the end or goes past it. With 0.5 seconds to travel and frames of 0.2,
        // t runs 0.4, 0.8, 1.2, and that last value is passed on as it is. A length of 0 skips the
        // loop, and with it the division by zero.
        for (float elapsed = 0.0f; elapsed < seconds;) {
            elapsed += engine::Time::Delta();
            // The stone may have been destroyed during the wait for the frame, so it is tested
            // again before each use.
            if (!stone) {
                co_return;
            }
            engine::Transform& transform = stone->Owner().GetTransform();
            const engine::Vec3 point = Lerp(from, to, elapsed / seconds);
            transform.SetPosition({point.x, point.y, transform.Position().z});
            // Run on every step, so that a slot loses its success state as soon as the stone has
            // left it, not when the slide ends.
            Refresh();
            co_await engine::NextFrame();
        }
        // Unselecting lets the same stone be chosen again, and focusing it afterwards makes the
        // keys continue from its new slot.
        if (_uiNavigation && stone) {
            _uiNavigation->UnselectItem();
            _uiNavigation->FocusItem(stone);
        }
    }
    CheckSuccess();
}

void S03_StoneCode::Refresh() {
    for (const auto& slot : _slots) {
        if (!slot) {
            continue;
        }
        const auto stone = GetBtn(PlaceOf(*slot));
        // An empty slot is never in the success state, which is why CheckSuccess has to look for a
        // stone before it reads that state.
        slot->SetSuccessState(stone && stone->Pwd() == slot->SlotPwd());
    }
}

void S03_StoneCode::CheckSuccess() {
    Refresh();
    // Only slots with a stone on them count. With 7 stones on 8 slots, the 7 taken slots must
    // match and the empty one is passed over.
    for (const auto& slot : _slots) {
        if (slot && GetBtn(PlaceOf(*slot)) && !slot->successState()) {
            return;
        }
    }
    if (_opening) {
        return;
    }
    _opening = true;
    StartRoutine(SuccessRoutine());
}

// Input is held while the opening plays and released before EndPuzzle is called.
engine::Routine S03_StoneCode::SuccessRoutine() {
    {
        if (_uiNavigation) {
            _uiNavigation->UnFocusItem();
        }
        const engine::ScopeExit input = GameState::HoldInput();
        SetState(kSolvedState);
        PlayState(_success, "success", kSuccessLayer);
        co_await GameUtil::WaitForSeconds(kSuccessSeconds);
    }
    EndPuzzle(*this, kEnding);
}

void S03_StoneCode::FocusFirst() {
    if (!_uiNavigation) {
        return;
    }
    engine::Ref<S03_StoneCodeBtn> highest;
    for (const auto& stone : _btns) {
        // The strict comparison keeps the stone listed first when two share the greatest height.
        if (stone && (!highest || PlaceOf(*stone).y > PlaceOf(*highest).y)) {
            highest = stone;
        }
    }
    if (highest) {
        _uiNavigation->FocusItem(highest);
    }
}

// Steps from slot to slot, not from stone to stone: the focused item's place gives its slot, and
// that slot names the next one in the pressed direction. If the next slot holds no stone, the
// focus stays where it is.
void S03_StoneCode::FocusNext(engine::Vec2 direction) {
    if (!_uiNavigation) {
        return;
    }
    const auto focused = _uiNavigation->CurrentFocusItem();
    if (!focused) {
        return;
    }
    const auto slot = GetSlot(PlaceOf(*focused));
    if (!slot) {
        return;
    }
    const auto next = slot->GetSlot(GameUtil::ConvertVectorToDir(direction), *this);
    if (!next) {
        return;
    }
    if (const auto stone = GetBtn(PlaceOf(*next))) {
        _uiNavigation->FocusItem(stone);
    }
}

}  // namespace game
