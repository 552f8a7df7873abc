/*
 * Runs the box as two stages held in the panel state, door shut and door open, with a link mode
 * inside the second. Clicks and keys start short routines that swap a wire for its ghost and back,
 * and each swap ends in RefreshState, which works out from world positions alone which batteries
 * are joined. The circuit rules see only indices into `_batteries` and `_lines`, so the order of
 * these two lists carries meaning throughout. `_isLinkMode` and `_editLine` are shared by all the
 * link steps. Wire positions are restored in OnInitState and collected again in OnSaving.
 */
#include "game/puzzles/mechanical/safety_switch.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_shapes.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/mechanical/circuit_rules.h"
#include "game/puzzles/mechanical/safety_switch_parts.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

// Save and Load must use the same key: with another one, positions in existing saves would no
// longer be found.
constexpr std::string_view kSavePointsKey = "_savePoints";

using Rows = std::vector<std::vector<engine::Ref<S05_SafetySwitchBatteryLine>>>;

engine::Vec3 PositionOf(const engine::Component& component) {
    return component.Owner().GetTransform().Position();
}

// An unset transform gives the origin, so callers get a usable position and no null access.
engine::Vec3 PositionOf(const engine::Ref<engine::Transform>& transform) {
    return transform ? transform->Position() : engine::Vec3{};
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// `_savePoints` is left out here because it belongs to a player's save: it travels through Save
// and Load.
void S05_SafetySwitch::Describe(engine::Type<S05_SafetySwitch>& type) {
    type.Base<LittleGamePanel>()
        .Field("_door", &S05_SafetySwitch::_door)
        .Field("_doorAnimator", &S05_SafetySwitch::_doorAnimator)
        .Field("_openDoor", &S05_SafetySwitch::_openDoor)
        .Field("_putBackButton", &S05_SafetySwitch::_putBackButton)
        .Field("_groups", &S05_SafetySwitch::_groups)
        .Field("_lines", &S05_SafetySwitch::_lines)
        .Field("_batteries", &S05_SafetySwitch::_batteries)
        .Field("_btnMap", &S05_SafetySwitch::_btnMap)
        .Field("_batteryMap", &S05_SafetySwitch::_batteryMap)
        .Field("_defLink", &S05_SafetySwitch::_defLink)
        .Field("_successAni", &S05_SafetySwitch::_successAni)
        .Field("_needItem", &S05_SafetySwitch::_needItem)
        .Field("_dialog1", &S05_SafetySwitch::_dialog1)
        .Field("_dialog2", &S05_SafetySwitch::_dialog2)
        .Field("_dialog3", &S05_SafetySwitch::_dialog3)
        .Field("_onSecondStage", &S05_SafetySwitch::_onSecondStage)
        .Field("Operation_01", &S05_SafetySwitch::Operation_01)
        .Field("Operation_02", &S05_SafetySwitch::Operation_02)
        .Field("_tips", &S05_SafetySwitch::_tips)
        .Method("RefreshState", &S05_SafetySwitch::RefreshState)
        .Method("CancelLinkMode", &S05_SafetySwitch::CancelLinkMode)
        .Method("FocusFirstBtn", &S05_SafetySwitch::FocusFirstBtn)
        .Check(&S05_SafetySwitch::FindMistakes);
}

// Gathers every mistake it finds before returning, so one check can report several at once. The
// routines below use many of these references without testing them again.
std::vector<std::string> S05_SafetySwitch::FindMistakes() const {
    std::vector<std::string> mistakes;
    // The first battery is the source and the last the goal. With a single battery both would be
    // the same one.
    if (_batteries.size() < 2) {
        mistakes.push_back("_batteries needs a source and a goal, at least two batteries");
    }
    if (_lines.empty()) {
        mistakes.push_back("_lines has no wire");
    }
    if (_groups.empty()) {
        mistakes.push_back("_groups has no group of contact points");
    }
    if (!_btnMap || !_batteryMap) {
        mistakes.push_back(
            "_btnMap and _batteryMap, the navigations of wires and batteries, are "
            "both needed");
    }
    if (!_openDoor) {
        mistakes.push_back("_openDoor, the control that opens the door, is not set");
    }
    if (_needItem == 0) {
        mistakes.push_back("_needItem, the item that moving a wire needs, is not set");
    }
    // UpdateLine sends the ghost to either contact, depending on the wire being moved, so a
    // battery needs both.
    for (const auto& battery : _batteries) {
        if (battery && (!battery->Up() || !battery->Down())) {
            mistakes.push_back(
                fmt::format("the battery '{}' needs both _up and _down", battery->Owner().Name()));
        }
    }
    // RefreshState finds a wire's contact points through its two ends, and Lift uses the ghost
    // without a null test.
    for (const auto& line : _lines) {
        if (line && (!line->Left() || !line->Right() || !line->Line())) {
            mistakes.push_back(
                fmt::format("the wire '{}' needs its _left and _right ends and its ghost _line",
                            line->Owner().Name()));
        }
    }
    return mistakes;
}

// Null groups and points are dropped, so RefreshState can use each entry directly. The order
// matters too: the point search there returns an index into this list.
std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> S05_SafetySwitch::AllPoints() const {
    std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> points;
    for (const auto& group : _groups) {
        if (!group) {
            continue;
        }
        for (const auto& point : group->Points) {
            if (point) {
                points.push_back(point);
            }
        }
    }
    return points;
}

// Connects the controls once per instance. The door starts OpenDoor, the put-back button
// CancelLinkMode, and a picked wire StartLinkMode.
void S05_SafetySwitch::OnCreate() {
    LittleGamePanel::OnCreate();
    if (_openDoor) {
        _openDoor->OnClickEvt.Connect(*this, [this] {
            // The state changes only after the door's animation, so `_openingDoor` has to stop a
            // second click from starting the routine again in the meantime.
            if (IsState(kDoorClosed) && !_openingDoor) {
                StartRoutine(OpenDoor());
            }
        });
    }
    if (_putBackButton) {
        _putBackButton->OnClickEvt.Connect(*this, [this] {
            if (GameState::IsEnabledInput()) {
                CancelLinkMode();
            }
        });
    }
    for (const auto& line : _lines) {
        if (line) {
            line->OnClick.Connect(*this, [this](engine::Ref<S05_SafetySwitchBatteryLine> picked) {
                StartLinkMode(std::move(picked));
            });
        }
    }
    // Both navigations begin switched off. Later they take turns: the wires' one is enabled once
    // the door is open, the batteries' one only while a wire is lifted.
    for (const auto& navigation : {_btnMap, _batteryMap}) {
        if (navigation) {
            navigation->DisableFocusSelect(/*autoClear=*/false);
        }
    }
    PlayState(_defLink, "open");
    StartRoutine(FirstRefresh());
}

// RefreshState measures world positions, so the wires and contact points must be in place by the
// time this wait ends.
engine::Routine S05_SafetySwitch::FirstRefresh() {
    co_await engine::WaitSeconds(kFirstRefresh);
    RefreshState();
}

// Puts the wires back by list index, in world space. Reordering `_lines` would therefore hand
// saved positions to the wrong wires.
void S05_SafetySwitch::OnInitState() {
    LittleGamePanel::OnInitState();
    if (_savePoints) {
        // The lists may differ in length. With 3 saved positions and 5 wires, the first 3 wires
        // are moved and the other 2 stay where they are; surplus saved positions are ignored.
        const std::size_t count = std::min(_savePoints->size(), _lines.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (_lines[i]) {
                _lines[i]->Owner().GetTransform().SetPosition((*_savePoints)[i]);
            }
        }
    }
    // A box that was already opened shows no door and plays no opening animation, but its wires
    // still have to be made selectable.
    if (IsState(kDoorOpen)) {
        SetShown(_door, false);
        if (_btnMap) {
            _btnMap->EnableFocusSelect();
        }
    }
}

// OnKey moves the focus and selects by itself, so the key routing is told to do neither.
void S05_SafetySwitch::OnLoaded() {
    RouteKeys(*this, _btnMap,
              {.move = NavigationKeys::MoveFocus::None,
               .trigger = NavigationKeys::Select::None,
               .tab = false},
              [this](const KeyEventData& key) { return OnKey(key); });
    LittleGamePanel::OnLoaded();
    // A panel closed with its animation is kept, and its animators begin again from their first
    // states when it is shown again: what is charged lights again, and nothing else changes.
    if (std::exchange(_shownBefore, true)) {
        for (const auto& battery : _batteries) {
            battery->ShowCharge();
        }
        PlayState(_defLink, "open");
    }
}

// Returns whether the key is claimed by the box. Esc is claimed only in link mode, where it
// cancels the move; otherwise it is left for others.
bool S05_SafetySwitch::OnKey(const KeyEventData& key) {
    const bool ours = key.KeyId == KeyType::Move || key.KeyId == KeyType::E ||
                      (key.KeyId == KeyType::Esc && _isLinkMode);
    // A claimed key stays claimed in its other states too, but acts only when it goes down.
    if (!ours || key.KeyState != KeyState::Down) {
        return ours;
    }
    if (key.KeyId == KeyType::Esc) {
        CancelLinkMode();
        return true;
    }
    if (!IsState(kDoorOpen) || !_btnMap || !_batteryMap) {
        // The door's own control takes the confirm key while it is shut.
        return key.KeyId == KeyType::Move;
    }
    // The confirm key goes to whichever navigation is in use: batteries while a wire is lifted,
    // wires otherwise.
    if (key.KeyId == KeyType::E) {
        (_isLinkMode ? _batteryMap : _btnMap)->SelectFocus(/*direct=*/false);
        return true;
    }
    if (_isLinkMode) {
        _batteryMap->UseDirectionFocus(key.Value2);
        return true;
    }
    // Nothing focused, or something that is no wire, gives no starting place for a step, so the
    // first press only brings the focus to the first wire.
    const auto focused = _btnMap->CurrentFocusItem().As<S05_SafetySwitchBatteryLine>();
    if (!focused) {
        FocusFirstBtn();
        return true;
    }
    // At an edge there may be no next wire; the focus then stays where it is.
    if (const auto next = GetNextLine(focused, key.Value2, GetLines())) {
        _btnMap->FocusItem(next);
    }
    return true;
}

// Reached through the SetState call in OpenDoor. Only the change to the open door needs work: the
// wires become selectable and the first one gets the focus.
void S05_SafetySwitch::OnStateChanged(int state) {
    LittleGamePanel::OnStateChanged(state);
    if (state != kDoorOpen) {
        return;
    }
    if (_btnMap) {
        _btnMap->EnableFocusSelect();
    }
    if (_batteryMap) {
        _batteryMap->DisableFocusSelect(/*autoClear=*/false);
    }
    FocusFirstBtn();
}

// The two hints follow `_isLinkMode` every frame, so the code that changes the flag need not touch
// them. Before the door is open they are left as they are.
void S05_SafetySwitch::Update() {
    LittleGamePanel::Update();
    if (IsState(kDoorOpen)) {
        SetShown(Operation_02, _isLinkMode);
        SetShown(Operation_01, !_isLinkMode);
    }
}

// Only the count is looked at; moving a wire does not use the item up.
bool S05_SafetySwitch::HasNeedItem() const {
    return GameManager::Instance().GetItemCount(_needItem) > 0;
}

engine::Routine S05_SafetySwitch::OpenDoor() {
    _openingDoor = true;
    // Cleared by the scope exit, so the flag falls however the routine ends and the door control
    // can work again.
    const engine::ScopeExit opened([this] { _openingDoor = false; });
    // This action list has to finish before the input is held and the door begins to move.
    co_await _onSecondStage.YieldDoAction();
    {
        // The hold ends with this inner block, so the input is released before a dialogue starts.
        const engine::ScopeExit input = GameState::HoldInput();
        co_await PlayStateSync(_doorAnimator, "open");
        SetShown(_door, false);
        SetState(kDoorOpen);
    }
    // `_dialog2` is for a player who already has the item, `_dialog1` for one who does not. A zero
    // id means no dialogue.
    const int dialogue = HasNeedItem() ? _dialog2 : _dialog1;
    if (dialogue != 0) {
        DialogueManager::Instance().StartDialogue(dialogue);
    }
}

void S05_SafetySwitch::StartLinkMode(engine::Ref<S05_SafetySwitchBatteryLine> line) {
    if (!line) {
        return;
    }
    if (!HasNeedItem()) {
        // Unselected again, so that choosing it once more says so once more.
        if (_btnMap) {
            _btnMap->UnselectItem(line, /*andUnFocus=*/false);
        }
        if (_dialog3 != 0) {
            DialogueManager::Instance().StartDialogue(_dialog3);
        }
        return;
    }
    // Comes after the item test, so a player without the item gets the dialogue whatever the mode.
    if (_isLinkMode) {
        return;
    }
    // Set before the routine starts, so a second pick is ignored and Close refuses from this
    // moment on.
    _isLinkMode = true;
    StartRoutine(Lift(std::move(line)));
}

void S05_SafetySwitch::SetSelectObjs(bool shown) {
    for (const auto& battery : _batteries) {
        if (battery) {
            SetShown(battery->SelectObj(), shown);
        }
    }
}

// Hides the wire and shows its ghost at the wire's left end, then hands the focus over to the
// batteries. The wire itself keeps its position, which is what lets PutBack restore it by simply
// showing it again.
engine::Routine S05_SafetySwitch::Lift(engine::Ref<S05_SafetySwitchBatteryLine> line) {
    const engine::ScopeExit input = GameState::HoldInput();
    _editLine = line;
    const engine::Ref<S05_SafetySwitchBatteryVirtualLine> ghost = line->Line();
    line->Owner().SetActive(false);
    ghost->Owner().SetActive(true);
    ghost->SetPosition(PositionOf(line->Left()));
    ghost->Play("up");
    _btnMap->DisableFocusSelect(/*autoClear=*/true);
    _batteryMap->EnableFocusSelect();
    SetSelectObjs(true);
    // Must follow the hiding of the wire: it then counts as inactive and the charge is spread
    // without it. This call also renews `LinkLeft`, which is read next.
    RefreshState();
    // The battery at the wire's left end gets the focus first, so the choice starts from the
    // wire's old place. If that end touches no point, no battery is focused here.
    if (line->LinkLeft) {
        _batteryMap->FocusItem(line->LinkLeft->Battery());
    }
    // The input stays held until the lift is over, as the hold lives as long as this routine.
    co_await engine::WaitSeconds(kLift);
}

// An upper wire goes to the battery's upper contact and a lower wire to its lower one, so a move
// never changes a wire's kind. Outside link mode a battery's focus moves nothing.
void S05_SafetySwitch::UpdateLine(engine::Ref<S05_SafetySwitchBattery> battery) {
    if (!_isLinkMode || !_editLine || !battery) {
        return;
    }
    _editLine->SetVirtualLinePoint(_editLine->IsUp() ? battery->Up() : battery->Down());
}

void S05_SafetySwitch::EndLinkMode() {
    if (!_isLinkMode || !_editLine) {
        return;
    }
    // The overlap is tested before anything changes. Link mode stays on after the tip, so the
    // player can pick another place or cancel.
    if (_editLine->Line()->IsCollider) {
        PlayState(_tips, "open");
        return;
    }
    // Cleared first, so that a repeated confirm or cancel does nothing while the routine runs.
    // `_editLine` must remain set, since the routine still reads it.
    _isLinkMode = false;
    StartRoutine(PutDown());
}

// Commits the move: the real wire takes over the ghost's position once the ghost has played its
// way down.
engine::Routine S05_SafetySwitch::PutDown() {
    // A copy is needed because `_editLine` is cleared before the wire gets the focus at the end.
    const engine::Ref<S05_SafetySwitchBatteryLine> line = _editLine;
    const engine::Ref<S05_SafetySwitchBatteryVirtualLine> ghost = line->Line();
    {
        const engine::ScopeExit input = GameState::HoldInput();
        co_await PlayStateSync(ghost->Animator(), "down");
        ghost->Owner().SetActive(false);
        line->Owner().SetActive(true);
        line->Owner().GetTransform().SetPosition(PositionOf(*ghost));
        _btnMap->EnableFocusSelect();
        _batteryMap->DisableFocusSelect(/*autoClear=*/true);
        SetSelectObjs(false);
    }
    _editLine = nullptr;
    // The wire must be active and in its new place by now, or it would be missing from the
    // circuit. This is also the call that can find the puzzle solved.
    RefreshState();
    _btnMap->FocusItem(line);
}

void S05_SafetySwitch::CancelLinkMode() {
    if (!_isLinkMode || !_editLine) {
        return;
    }
    _isLinkMode = false;
    StartRoutine(PutBack());
}

// Mirrors PutDown, except that the wire's transform is not written: it never left its place.
engine::Routine S05_SafetySwitch::PutBack() {
    const engine::Ref<S05_SafetySwitchBatteryLine> line = _editLine;
    const engine::Ref<S05_SafetySwitchBatteryVirtualLine> ghost = line->Line();
    {
        const engine::ScopeExit input = GameState::HoldInput();
        // The ghost may stand at another battery, so it returns to the wire's left end before the
        // animation plays; otherwise it would land in the wrong spot.
        ghost->SetPosition(PositionOf(line->Left()));
        co_await PlayStateSync(ghost->Animator(), "down");
        ghost->Owner().SetActive(false);
        line->Owner().SetActive(true);
        _btnMap->EnableFocusSelect();
        _batteryMap->DisableFocusSelect(/*autoClear=*/true);
    }
    SetSelectObjs(false);
    _editLine = nullptr;
    RefreshState();
    _btnMap->FocusItem(line);
}

// Rebuilds all links from scratch in three steps: turn world positions into battery and wire
// indices, let the circuit rules spread the charge, then write the result back to the batteries
// and the wires' effects. It must run after every change to a wire's position or active state.
void S05_SafetySwitch::RefreshState() {
    const std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> points = AllPoints();
    std::vector<engine::Vec3> pointPositions;
    for (const auto& point : points) {
        pointPositions.push_back(point->Position());
    }
    // A battery that is null or not in `_batteries` has no index, and a link to it is left out.
    const auto indexOf =
        [this](const engine::Ref<S05_SafetySwitchBattery>& battery) -> std::optional<std::size_t> {
        const auto found = std::ranges::find(_batteries, battery);
        if (!battery || found == _batteries.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - _batteries.begin());
    };
    // When several points are near enough, the first in AllPoints order is taken.
    const auto pointUnder = [&](const engine::Ref<engine::Transform>& marker)
        -> engine::Ref<S05_SafetySwitchBatteryPoint> {
        if (!marker) {
            return nullptr;
        }
        const auto found = circuit::FirstPointNear(pointPositions, marker->Position());
        return found ? points[*found] : nullptr;
    };

    std::vector<circuit::Battery> batteries;
    for (const auto& battery : _batteries) {
        // The results below are appended, so without clearing, links from earlier refreshes would
        // pile up.
        battery->LinkTarget.clear();
        battery->LinkLine.clear();
        circuit::Battery rules{.isBad = battery->IsBad(), .isInvert = battery->IsInvert()};
        for (const auto& linked : battery->DefLink()) {
            if (const auto index = indexOf(linked)) {
                rules.defLink.push_back(*index);
            }
        }
        batteries.push_back(std::move(rules));
    }
    std::vector<circuit::Line> lines;
    for (const auto& line : _lines) {
        line->LinkLeft = pointUnder(line->Left());
        line->LinkRight = pointUnder(line->Right());
        circuit::Line rules{.active = line->Owner().IsActiveInHierarchy()};
        // Both indices are set together or not at all: a wire with only one end on a point is
        // passed on with neither.
        if (line->LinkLeft && line->LinkRight) {
            rules.left = indexOf(line->LinkLeft->Battery());
            rules.right = indexOf(line->LinkRight->Battery());
        }
        lines.push_back(rules);
    }

    // The result's arrays run parallel to the two inputs: entry 2 of `charged` belongs to
    // `_batteries[2]`, and entry 2 of `looks` to `_lines[2]`.
    const circuit::Charge charge = circuit::SpreadCharge(batteries, lines);
    for (std::size_t b = 0; b < _batteries.size(); ++b) {
        for (const std::size_t target : charge.linkTarget[b]) {
            _batteries[b]->LinkTarget.push_back(_batteries[target]);
        }
        for (const std::size_t line : charge.linkLine[b]) {
            _batteries[b]->LinkLine.push_back(_lines[line]);
        }
        if (charge.charged[b]) {
            _batteries[b]->PlayCharge();
        } else {
            _batteries[b]->StopCharge();
        }
    }
    for (std::size_t l = 0; l < _lines.size(); ++l) {
        const engine::Ref<engine::SceneObject> effect = _lines[l]->Eff();
        if (!effect) {
            continue;
        }
        switch (charge.looks[l]) {
            case circuit::LineLook::Hidden:
                effect->SetActive(false);
                break;
            case circuit::LineLook::Lit:
            case circuit::LineLook::Mirrored: {
                effect->SetActive(true);
                // The scale is written for both looks, because an effect mirrored earlier keeps x
                // = -1 until it is set back to 1.
                const float x = charge.looks[l] == circuit::LineLook::Mirrored ? -1.0f : 1.0f;
                effect->GetTransform().SetLocalScale(engine::Vec3(x, 1.0f, 1.0f));
                break;
            }
            // The effect keeps both its visibility and its scale from the refresh before.
            case circuit::LineLook::Kept:
                break;
        }
    }
    // Tested last, once the loop above has updated the goal battery. Refreshes can come while the
    // success animation runs, and `_succeeding` keeps them from starting it twice.
    if (!_batteries.empty() && _batteries.back()->IsCharge() && !_succeeding) {
        StartRoutine(SuccessRoutine());
    }
}

engine::Routine S05_SafetySwitch::SuccessRoutine() {
    _succeeding = true;
    const engine::ScopeExit done([this] { _succeeding = false; });
    {
        const engine::ScopeExit input = GameState::HoldInput();
        // The puzzle ends only after this animation, and after the block has released the input.
        co_await PlayStateSync(_successAni, "right");
    }
    EndPuzzle(*this, kEnding);
}

// Built anew from the current positions at each call, since a moved wire may now belong to another
// row. The rules return indices, which are turned back into wires here.
Rows S05_SafetySwitch::GetLines() const {
    std::vector<engine::Vec3> positions;
    for (const auto& line : _lines) {
        positions.push_back(PositionOf(*line));
    }
    Rows rows;
    for (const auto& row : circuit::LineRows(positions)) {
        auto& lines = rows.emplace_back();
        for (const std::size_t line : row) {
            lines.push_back(_lines[line]);
        }
    }
    return rows;
}

// The third wire of the top row gives (2, 0): x counts along the row, y counts the rows.
engine::Vec2i S05_SafetySwitch::GetLineLayerPos(
    const Rows& rows, const engine::Ref<S05_SafetySwitchBatteryLine>& line) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto found = std::ranges::find(rows[r], line);
        if (found != rows[r].end()) {
            return {static_cast<int>(found - rows[r].begin()), static_cast<int>(r)};
        }
    }
    return {-1, -1};
}

engine::Ref<S05_SafetySwitchBatteryLine> S05_SafetySwitch::GetLineFromPos(const Rows& rows,
                                                                          engine::Vec2i position) {
    // The row is checked before the column, because the column's limit is read from that row. With
    // rows of 3 and 2 wires, (2, 0) is the third wire of the first row, while (2, 1) gives none.
    if (position.y < 0 || position.y >= std::ssize(rows) || position.x < 0 ||
        position.x >= std::ssize(rows[position.y])) {
        return nullptr;
    }
    return rows[position.y][position.x];
}

// Translates wires to their places in `_lines`, lets the rules take the step and translates back.
// Every wire in `rows` must come from `_lines`, or its index would lie past the end.
engine::Ref<S05_SafetySwitchBatteryLine> S05_SafetySwitch::GetNextLine(
    const engine::Ref<S05_SafetySwitchBatteryLine>& line, engine::Vec2 direction,
    const Rows& rows) const {
    // The rules walk indices; the rows here hold the same wires in the same places.
    std::vector<std::vector<std::size_t>> indices;
    std::optional<std::size_t> from;
    for (const auto& row : rows) {
        auto& places = indices.emplace_back();
        for (const auto& member : row) {
            places.push_back(
                static_cast<std::size_t>(std::ranges::find(_lines, member) - _lines.begin()));
            if (member == line) {
                from = places.back();
            }
        }
    }
    // A wire that is in no row has no neighbours to step to.
    if (!from) {
        return nullptr;
    }
    const auto next = circuit::NextLine(indices, *from, direction);
    return next ? _lines[*next] : nullptr;
}

// The place (0, 0) is the leftmost wire of the top row.
void S05_SafetySwitch::FocusFirstBtn() {
    const Rows rows = GetLines();
    if (_btnMap && !rows.empty()) {
        _btnMap->FocusItem(GetLineFromPos(rows, {0, 0}));
    }
}

// Refused while a wire is lifted, since the real wire is hidden then and only its ghost shows. The
// move has to be finished or cancelled first.
void S05_SafetySwitch::Close(bool useAnimation) {
    if (_isLinkMode) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

// Takes the positions in `_lines` order, which is how OnInitState hands them out again. A lifted
// wire is recorded at its old place, because only PutDown moves it.
void S05_SafetySwitch::OnSaving() {
    LittleGamePanel::OnSaving();
    std::vector<engine::Vec3> points;
    for (const auto& line : _lines) {
        points.push_back(PositionOf(*line));
    }
    _savePoints = std::move(points);
}

void S05_SafetySwitch::Save(CommonData& data) {
    LittleGamePanel::Save(data);
    // Nothing is written until positions have been kept once, so a missing key means that the
    // wires were never recorded.
    if (_savePoints) {
        data.SetValue(kSavePointsKey, *_savePoints);
    }
}

void S05_SafetySwitch::Load(const CommonData& data) {
    LittleGamePanel::Load(data);
    // Without the key `_savePoints` stays as it is; if it is empty, OnInitState leaves the wires
    // where they were placed.
    if (data.GetObject(kSavePointsKey)) {
        _savePoints = data.GetValue<std::vector<engine::Vec3>>(kSavePointsKey);
    }
}

}  // namespace game
