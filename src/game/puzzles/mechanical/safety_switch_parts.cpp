/*
 * Runs the moving parts of a battery-and-wire puzzle: contact points, batteries, wires and the
 * ghost that previews a wire's new place. Points add themselves to their group on waking, and the
 * ghost searches the panel's points and wires by position. Focusing a battery calls the panel's
 * UpdateLine, and selecting one calls its EndLinkMode. SetVirtualLinePoint moves a wire's ghost
 * from point to point, and after each move UpdateState records the points under its ends and any
 * overlap. The ghost's animation waits for its next Update. A wire must have woken, and so set
 * SrcLine, before its ghost can detect overlaps.
 */
#include "game/puzzles/mechanical/safety_switch_parts.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_shapes.h"
#include "game/core/sound/sound_player.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/mechanical/circuit_rules.h"
#include "game/puzzles/mechanical/safety_switch.h"

namespace game {

namespace {

/// The battery animators' layer for the focus.
constexpr int kFocusLayer = 1;
/// The ghost's layer for its fitting look.
constexpr int kFitLayer = 1;

engine::Vec3 PositionOf(const engine::Ref<engine::Transform>& transform) {
    return transform ? transform->Position() : engine::Vec3{};
}

/// The first point of the box, by group and then point order, under `marker`.
engine::Ref<S05_SafetySwitchBatteryPoint> PointUnder(const S05_SafetySwitch& panel,
                                                     const engine::Ref<engine::Transform>& marker) {
    if (!marker) {
        return nullptr;
    }
    const std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> points = panel.AllPoints();
    std::vector<engine::Vec3> positions;
    positions.reserve(points.size());
    for (const auto& point : points) {
        positions.push_back(point->Position());
    }
    // The index found in `positions` is used on `points`, so both lists must keep the same order
    // and length. The optional is tested, not its value, so index 0 counts as a find.
    const std::optional<std::size_t> found =
        circuit::FirstPointNear(positions, marker->Position(), circuit::kTouching);
    return found ? points[*found] : nullptr;
}

std::string NameOf(const engine::Ref<S05_SafetySwitchBatteryPoint>& point) {
    return point ? point->Owner().Name() : "null";
}

}  // namespace

void S05_SafetySwitchBatteryGroup::Describe(engine::Type<S05_SafetySwitchBatteryGroup>& type) {
    (void)type;
}

void S05_SafetySwitchBatteryPoint::Describe(engine::Type<S05_SafetySwitchBatteryPoint>& type) {
    type.Field("_group", &S05_SafetySwitchBatteryPoint::_group)
        .Field("_up", &S05_SafetySwitchBatteryPoint::_up)
        .Field("_down", &S05_SafetySwitchBatteryPoint::_down)
        .Field("_left", &S05_SafetySwitchBatteryPoint::_left)
        .Field("_right", &S05_SafetySwitchBatteryPoint::_right);
}

// A point with no _group adds itself nowhere, so a search through the groups' Points does not meet
// it.
void S05_SafetySwitchBatteryPoint::Awake() {
    if (_group) {
        _group->Points.push_back(*this);
    }
}

engine::Ref<S05_SafetySwitchBattery> S05_SafetySwitchBatteryPoint::Battery() {
    // Only a battery that was found is kept; after a miss the next call searches the parents
    // again.
    if (!_battery) {
        _battery = Owner().GetComponentInParent<S05_SafetySwitchBattery>();
    }
    return _battery;
}

bool S05_SafetySwitchBatteryPoint::IsUp() {
    const engine::Ref<S05_SafetySwitchBattery> battery = Battery();
    // Compares identity, not position. A point with no battery above it answers false, the same as
    // a lower point.
    return battery && battery->Up().Get() == this;
}

engine::Vec3 S05_SafetySwitchBatteryPoint::Position() const {
    return Owner().GetTransform().Position();
}

void S05_SafetySwitchBattery::Describe(engine::Type<S05_SafetySwitchBattery>& type) {
    type.Base<UINavigationItem>()
        .Field("_isBad", &S05_SafetySwitchBattery::_isBad)
        .Field("_up", &S05_SafetySwitchBattery::_up)
        .Field("_down", &S05_SafetySwitchBattery::_down)
        .Field("_batteryAnimator", &S05_SafetySwitchBattery::_batteryAnimator)
        .Field("_defLink", &S05_SafetySwitchBattery::_defLink)
        .Field("_isInvert", &S05_SafetySwitchBattery::_isInvert)
        .Field("_selectObj", &S05_SafetySwitchBattery::_selectObj)
        .Field("_linkAnimator", &S05_SafetySwitchBattery::_linkAnimator);
}

S05_SafetySwitchBattery::S05_SafetySwitchBattery() {
    // A place that was refused can be chosen again, and says so again.
    SetRepeatTriggerSelected(true);
}

void S05_SafetySwitchBattery::Awake() {
    UINavigationItem::Awake();
    _safetySwitch = Owner().GetComponentInParent<S05_SafetySwitch>();
}

// The flag makes a repeated call do nothing, so a refresh that charges an already lit battery does
// not start "open" again. StopCharge mirrors this: a battery that was not charged plays no
// "close".
void S05_SafetySwitchBattery::PlayCharge() {
    if (_isCharge) {
        return;
    }
    _isCharge = true;
    PlayState(_batteryAnimator, "open", 0);
    PlayState(_linkAnimator, "open");
}

void S05_SafetySwitchBattery::StopCharge() {
    if (!_isCharge) {
        return;
    }
    _isCharge = false;
    PlayState(_batteryAnimator, "close", 0);
    PlayState(_linkAnimator, "close");
}

// Goes round the guard in PlayCharge, which would return early here because _isCharge is still
// true. The flag itself is left alone.
void S05_SafetySwitchBattery::ShowCharge() {
    if (_isCharge) {
        PlayState(_batteryAnimator, "open", 0);
        PlayState(_linkAnimator, "open");
    }
}

void S05_SafetySwitchBattery::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    // Losing the selection is ignored; only a choice ends the link mode.
    if (select && _safetySwitch) {
        _safetySwitch->EndLinkMode();
    }
}

void S05_SafetySwitchBattery::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    if (focus) {
        // Only gaining the focus moves the ghost. Losing it changes the battery's look and leaves
        // the ghost where it was.
        if (_safetySwitch) {
            _safetySwitch->UpdateLine(*this);
        }
        // The focus look has its own layer, so it does not replace the charge state that
        // PlayCharge and StopCharge set on layer 0.
        PlayState(_batteryAnimator, "hight", kFocusLayer);
    } else {
        PlayState(_batteryAnimator, "def", kFocusLayer);
    }
}

void S05_SafetySwitchBatteryVirtualLine::Describe(
    engine::Type<S05_SafetySwitchBatteryVirtualLine>& type) {
    type.Base<BaseMono>()
        .Field("_left", &S05_SafetySwitchBatteryVirtualLine::_left)
        .Field("_right", &S05_SafetySwitchBatteryVirtualLine::_right);
}

void S05_SafetySwitchBatteryVirtualLine::Awake() {
    BaseMono::Awake();
    _safetySwitch = Owner().GetComponentInParent<S05_SafetySwitch>();
    _animator = Owner().GetComponent<engine::Animator>();
    // Measured once, from the left end to the ghost's own origin, and added back by SetPosition.
    // With the ghost at x = 5 and _left at x = 3 the offset is 2, so SetPosition with x = 10 puts
    // the origin at 12 and the left end at 10. This holds as long as _left moves with the ghost
    // and the ghost is not scaled or turned later.
    _offset = Owner().GetTransform().Position() - PositionOf(_left);
}

void S05_SafetySwitchBatteryVirtualLine::Update() {
    // UpdateState can run several times in one frame while SetVirtualLinePoint tries places. The
    // flag folds those calls into one animation, chosen from the last result.
    if (!_updateAnimation) {
        return;
    }
    _updateAnimation = false;
    PlayState(_animator, IsCollider ? "wrong" : "wrong_def", kFitLayer);
}

void S05_SafetySwitchBatteryVirtualLine::SetPosition(engine::Vec3 p) {
    Owner().GetTransform().SetPosition(p + _offset);
}

// Works from where the ghost stands now, so SetPosition has to come first. The links are cleared
// before the search, so that without a panel they do not keep points from an earlier place.
void S05_SafetySwitchBatteryVirtualLine::UpdateState() {
    IsCollider = CheckVirtualLineCollider();
    LinkLeft = nullptr;
    LinkRight = nullptr;
    if (_safetySwitch) {
        LinkLeft = PointUnder(*_safetySwitch, _left);
        LinkRight = PointUnder(*_safetySwitch, _right);
    }
    engine::LogInfo("{}:{}:{}", IsCollider, NameOf(LinkLeft), NameOf(LinkRight));
    _updateAnimation = true;
}

void S05_SafetySwitchBatteryVirtualLine::Play(const std::string& name) {
    PlayState(_animator, name);
}

// A yes-or-no test with its own tolerance, kNearPoint, where UpdateState uses kTouching. It leaves
// LinkLeft and LinkRight as they are.
bool S05_SafetySwitchBatteryVirtualLine::CheckVirtualLinePoint() const {
    if (!_safetySwitch || !_left || !_right) {
        return false;
    }
    std::vector<engine::Vec3> positions;
    for (const auto& point : _safetySwitch->AllPoints()) {
        positions.push_back(point->Position());
    }
    return circuit::FirstPointNear(positions, _left->Position(), circuit::kNearPoint) &&
           circuit::FirstPointNear(positions, _right->Position(), circuit::kNearPoint);
}

namespace {

// The position is passed apart from the wire, so that a wire's box can be measured where its ghost
// stands as well as where the wire itself lies. The size, offset and scale always come from the
// wire.
engine::Rect FootprintAt(const S05_SafetySwitchBatteryLine& line, engine::Vec3 position) {
    const engine::Ref<engine::BoxCollider> box = line.BoxCollider();
    if (!box) {
        return engine::Rect::FromCenter(engine::Vec2(position), {});
    }
    const engine::Vec3 scale = line.Owner().GetTransform().WorldScale();
    return circuit::Footprint(engine::Vec2(position), box->Size(), box->Offset(),
                              engine::Vec2(scale));
}

}  // namespace

bool S05_SafetySwitchBatteryVirtualLine::CheckVirtualLineCollider() const {
    if (!_safetySwitch || !SrcLine || !SrcLine->BoxCollider()) {
        return false;
    }
    const engine::Rect moved = FootprintAt(*SrcLine, Owner().GetTransform().Position());
    for (const engine::Ref<S05_SafetySwitchBatteryLine>& other : _safetySwitch->Lines()) {
        // The moved wire is still among Lines() while its ghost is out, so it must be skipped or
        // the ghost would collide with the wire's old place. Wires of the other kind may cross it
        // freely.
        if (!other || other == SrcLine || other->IsUp() != SrcLine->IsUp() ||
            !other->BoxCollider()) {
            continue;
        }
        if (moved.Overlaps(FootprintAt(*other, other->Owner().GetTransform().Position()))) {
            return true;
        }
    }
    return false;
}

void S05_SafetySwitchBatteryLine::Describe(engine::Type<S05_SafetySwitchBatteryLine>& type) {
    type.Base<UINavigationItem>()
        .Field("_left", &S05_SafetySwitchBatteryLine::_left)
        .Field("_right", &S05_SafetySwitchBatteryLine::_right)
        .Field("_line", &S05_SafetySwitchBatteryLine::_line)
        .Field("_eff", &S05_SafetySwitchBatteryLine::_eff)
        .Field("_isUp", &S05_SafetySwitchBatteryLine::_isUp);
}

void S05_SafetySwitchBatteryLine::Awake() {
    UINavigationItem::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
    _boxCollider = Owner().GetComponent<engine::BoxCollider>();
    SP = Owner().GetComponent<SoundPlayer>();
    _safetySwitch = Owner().GetComponentInParent<S05_SafetySwitch>();
    // Gives the ghost its way back to the wire. Until this runs CheckVirtualLineCollider has no
    // box to measure and answers false.
    if (_line) {
        _line->SrcLine = *this;
    }
}

void S05_SafetySwitchBatteryLine::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    if (select) {
        OnClick.Emit(*this);
    }
}

void S05_SafetySwitchBatteryLine::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    PlayState(_animator, focus ? "hight" : "def");
    if (focus && SP) {
        SP->PlayInstance(kHoverSound);
    }
}

void S05_SafetySwitchBatteryLine::SetVirtualLinePoint(
    engine::Ref<S05_SafetySwitchBatteryPoint> point) {
    if (!_line || !point) {
        return;
    }
    // The walk goes by index into the points met so far, so that a chain of left neighbours
    // that comes round on itself ends at its first repeat.
    std::vector<engine::Ref<S05_SafetySwitchBatteryPoint>> met{point};
    // Returns the index of the left neighbour, adding it to `met` if it is new. If A's left is B
    // and B's left is A, step 0 adds B and returns 1, and step 1 returns 0, an index already
    // visited, which marks the loop.
    const auto leftOf = [&met](std::size_t at) -> std::optional<std::size_t> {
        const engine::Ref<S05_SafetySwitchBatteryPoint> left = met[at]->Left();
        if (!left) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < met.size(); ++i) {
            if (met[i] == left) {
                return i;
            }
        }
        met.push_back(left);
        return met.size() - 1;
    };
    // Tries a place by really moving the ghost there, so the ghost keeps the position, links and
    // overlap result of the last place tried. An overlap does not rule a place out: it still fits,
    // and the ghost shows "wrong" there.
    const auto fits = [&](std::size_t at) {
        _line->SetPosition(met[at]->Position());
        _line->UpdateState();
        return _line->LinkLeft && _line->LinkRight;
    };
    circuit::WalkLeft(0, leftOf, fits);
}

}  // namespace game
