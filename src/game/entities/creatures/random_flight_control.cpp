/*
 * Flies a bird along a sampled Bezier path with a small state machine that Update steps each
 * frame. RandomCurve places the wayPoint transforms, either between two points or after a design
 * that can be mirrored, and SamplePath copies the resulting curve into linePointList. FlyUp walks
 * that list forwards through lineItem, FlyDown walks it backwards. A rest on the ground lasts
 * until SetPositionState is called, while RestHigh ends a high rest by itself once time is up and
 * the bird is safe. Test_BirdsControl passes calls on to a list of flights.
 */
#include "game/entities/creatures/random_flight_control.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "game/entities/creatures/bird_action_control.h"

namespace game {

namespace {

using FlightState = Test_RandomFlightControl::BirdPositionState;

// The tilt where _SpeedCurve gives 1; a factor of 0.5 makes it 12.5.
constexpr float kTilt = 25.0f;
constexpr float kReached = 0.0004f;

void SetLocalX(engine::Transform& transform, float x) {
    engine::Vec3 at = transform.LocalPosition();
    at.x = x;
    transform.SetLocalPosition(at);
}

}  // namespace

void DescribeEnum(engine::Enum<Test_RandomFlightControl::BirdFlyKind>& type) {
    type.Sequence({"flyAway", "PointRandom", "PointCirculate", "PointBack"});
}

void DescribeEnum(engine::Enum<Test_RandomFlightControl::BirdPositionState>& type) {
    type.Sequence({"GroundRest", "FlyUP", "HighPlatformRest", "FlyDown"});
}

void Test_RandomFlightControl::Describe(engine::Type<Test_RandomFlightControl>& type) {
    type.Field("wayPointSet", &Test_RandomFlightControl::wayPointSet)
        .Field("wayPoint", &Test_RandomFlightControl::wayPoint)
        .Field("pointCount", &Test_RandomFlightControl::pointCount)
        .Field("_birdFlyKind", &Test_RandomFlightControl::_birdFlyKind)
        .Field("player", &Test_RandomFlightControl::player)
        .Field("pointControlSet", &Test_RandomFlightControl::pointControlSet)
        .Field("pointControl", &Test_RandomFlightControl::pointControl)
        .Field("borderCenter", &Test_RandomFlightControl::borderCenter)
        .Field("IsRecurrence", &Test_RandomFlightControl::IsRecurrence)
        .Field("UpTime", &Test_RandomFlightControl::UpTime)
        .Field("_birdActionControl", &Test_RandomFlightControl::_birdActionControl)
        .Field("DeviationLevel", &Test_RandomFlightControl::DeviationLevel)
        .Field("_RestTimeSet", &Test_RandomFlightControl::_RestTimeSet)
        .Field("_FlySpeed", &Test_RandomFlightControl::_FlySpeed)
        .Field("_SpeedCurve", &Test_RandomFlightControl::_SpeedCurve)
        .Method("RandomCurve", &Test_RandomFlightControl::RandomCurve)
        .Method("EndRegression", &Test_RandomFlightControl::EndRegression);
}

// Blends neighbouring points again and again (de Casteljau) until one is left, with the by-value
// copy as scratch space. For x values 0, 10, 20 and t 0.5 the first pass gives 5 and 15, the
// second 10. The check for an empty list has to come first, as size() - 1 is unsigned and would
// wrap around.
engine::Vec3 Test_RandomFlightControl::Bezier(std::vector<engine::Vec3> points, float t) {
    if (points.empty()) {
        return {};
    }
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = points[i] + (points[i + 1] - points[i]) * t;
        }
    }
    return points.front();
}

void Test_RandomFlightControl::Awake() {
    if (!_birdActionControl) {
        _birdActionControl = Owner().GetComponent<BirdActionControl>();
    }
    // Point 0 is left out, so the start of the path keeps its place in the scene.
    for (int i = 1; i < WorkingCount(); ++i) {
        if (wayPoint[i] && wayPointSet[i]) {
            wayPoint[i]->SetPosition(
                wayPointSet[i]->Position() +
                engine::Vec3(engine::RandomRange(-DeviationLevel, DeviationLevel), 0.0f, 0.0f));
        }
    }
    const int last = DesignCount() - 1;
    // The first flight of these kinds goes to the last point. For PointBack with two points that
    // is point 1, which FlyUp treats as the high one.
    if (_birdFlyKind == BirdFlyKind::PointCirculate || _birdFlyKind == BirdFlyKind::PointBack) {
        NextPoint = std::max(last, 0);
    } else if (_birdFlyKind == BirdFlyKind::PointRandom) {
        // One point alone leaves nowhere else to go.
        NextPoint = DesignCount() > 1 ? engine::RandomRange(1, DesignCount()) : 0;
    }
    // Gives Update a path even before the first RandomCurve call.
    SamplePath();
}

void Test_RandomFlightControl::Start() {
    _uptime = UpTime;
}

int Test_RandomFlightControl::DesignCount() const {
    return static_cast<int>(wayPointSet.size());
}

/// The working points that have a design point; the others are left where they are.
int Test_RandomFlightControl::WorkingCount() const {
    return static_cast<int>(std::min(wayPoint.size(), wayPointSet.size()));
}

void Test_RandomFlightControl::MoveControlsTo(engine::Vec3 position) {
    if (pointControlSet) {
        pointControlSet->SetPosition(position);
    }
    if (pointControl) {
        pointControl->SetPosition(position);
    }
}

// In the point modes IsRight has no effect. Sampling comes last because the path is a copy of
// world positions: control points moved later do not bend it until it is sampled again. The flight
// state is left as it is.
void Test_RandomFlightControl::RandomCurve(bool IsRight) {
    if (IsPointMode()) {
        LayPointPath();
    } else {
        LayFlyAway(IsRight);
    }
    SamplePath();
}

// Runs after the destination has been read, so NextPoint then names the flight after this one.
// PointCirculate with 4 points starts at 3 and goes on to 0, 1, 2. PointBack is not advanced here;
// FlyUp and RestHigh switch it.
void Test_RandomFlightControl::AdvanceNextPoint() {
    const int count = DesignCount();
    if (count < 2) {
        return;  // Drawing "another" point among one would never end.
    }
    switch (_birdFlyKind) {
        case BirdFlyKind::PointRandom: {
            const int current = NextPoint;
            while (NextPoint == current) {
                NextPoint = engine::RandomRange(0, count);
            }
            break;
        }
        case BirdFlyKind::PointCirculate:
            NextPoint = (NextPoint + 1) % count;
            break;
        default:
            break;
    }
}

void Test_RandomFlightControl::LayPointPath() {
    // Without a usable design point, the previous FixedEndpoint is the destination again.
    if (NextPoint >= 0 && NextPoint < DesignCount() && wayPointSet[NextPoint]) {
        FixedEndpoint = wayPointSet[NextPoint]->Position();
    }
    AdvanceNextPoint();
    const int count = static_cast<int>(wayPoint.size());
    const engine::Vec3 from = player ? player->Position() : GetTransform().Position();
    const engine::Vec3 to(FixedEndpoint, 0.0f);
    for (int j = 0; j < count; ++j) {
        if (!wayPoint[j]) {
            continue;
        }
        // Five control points get the shares 0, 0.25, 0.5, 0.75 and 1, an even row from the bird
        // to its destination. A single one gets 0, which avoids dividing by 0.
        const float share =
            count > 1 ? static_cast<float>(j) / static_cast<float>(count - 1) : 0.0f;
        wayPoint[j]->SetPosition(engine::Vec3(engine::Vec2(from + (to - from) * share), 0.0f));
        // Both ends stay exact, so the path starts at the bird and its last point is the
        // destination that FlyUp snaps to.
        if (j >= 1 && j <= count - 2) {
            SetLocalX(*wayPoint[j], wayPoint[j]->LocalPosition().x +
                                        engine::RandomRange(-DeviationLevel, DeviationLevel));
        }
    }
}

// Starts from the design positions, not the current ones, so jitter does not pile up from flight
// to flight. LastIsRight lets RestHigh lay the way home on the same side.
void Test_RandomFlightControl::LayFlyAway(bool IsRight) {
    LastIsRight = IsRight;
    const int count = WorkingCount();
    for (int j = 0; j < count; ++j) {
        if (!wayPoint[j] || !wayPointSet[j]) {
            continue;
        }
        const engine::Vec3 design = wayPointSet[j]->LocalPosition();
        float x = design.x;
        // Point 1 is jittered to one side only. With design x 4 and DeviationLevel 8 it falls in 4
        // to 12 for a flight to the right and -12 to -4 to the left; later points range over -4 to
        // 12 or -12 to 4.
        if (j == 1) {
            x = IsRight ? design.x + engine::RandomRange(0.0f, DeviationLevel)
                        : engine::RandomRange(-DeviationLevel, 0.0f) - design.x;
        } else if (j > 1) {
            const float jitter = engine::RandomRange(-DeviationLevel, DeviationLevel);
            x = IsRight ? design.x + jitter : jitter - design.x;
        }
        wayPoint[j]->SetLocalPosition(engine::Vec3(x, design.y, 0.0f));
    }
    // Undoes mirroring and jitter for the last point, so flights to either side end at the same
    // local position.
    if (IsRecurrence && count > 0 && wayPoint[count - 1] && wayPointSet[count - 1]) {
        wayPoint[count - 1]->SetLocalPosition(wayPointSet[count - 1]->LocalPosition());
    }
}

// Takes t in steps of 1 / pointCount and adds the last control point itself in place of t = 1. A
// pointCount of 100 gives 101 entries; 0 leaves just the end point. Empty references are skipped,
// which gives a curve of lower degree.
void Test_RandomFlightControl::SamplePath() {
    std::vector<engine::Vec3> controls;
    for (const auto& point : wayPoint) {
        if (point) {
            controls.push_back(point->Position());
        }
    }
    linePointList.clear();
    if (controls.empty()) {
        return;
    }
    const int samples = std::max(pointCount, 0);
    for (int i = 0; i < samples; ++i) {
        linePointList.push_back(
            Bezier(controls, static_cast<float>(i) / static_cast<float>(samples)));
    }
    linePointList.push_back(controls.back());
    isMove = true;
}

void Test_RandomFlightControl::Update() {
    if (!isMove || !player || linePointList.empty()) {
        return;
    }
    switch (_birdstate) {
        case FlightState::FlyUP:
            FlyUp();
            break;
        case FlightState::FlyDown:
            FlyDown();
            break;
        case FlightState::HighPlatformRest:
            RestHigh();
            break;
        case FlightState::GroundRest:
            break;
    }
}

// Needs a lineItem inside the list, which both callers clamp first. Entry 50 of 101 reads the
// curve at about 0.495; on the way down the curve is read backwards. The returned factor also
// scales the speed, so the bird does not advance where the curve is 0.
float Test_RandomFlightControl::Tilt(float sign) {
    const float progress = static_cast<float>(lineItem) / static_cast<float>(linePointList.size());
    const float factor = _SpeedCurve.Evaluate(progress);
    player->SetLocalAngle(factor * kTilt * sign);
    return factor;
}

// Moves in the plane and keeps z. One call deals with one sample, so 101 entries take at least 101
// frames however high _FlySpeed is, and a larger pointCount can slow a flight.
bool Test_RandomFlightControl::FlyTowardsPoint(float factor) {
    const engine::Vec3 target = linePointList[lineItem];
    const engine::Vec2 now =
        engine::MoveTowards(engine::Vec2(player->Position()), engine::Vec2(target),
                            engine::Time::Delta() * _FlySpeed * factor);
    player->SetPosition(engine::Vec3(now, player->Position().z));
    return engine::Distance(now, engine::Vec2(target)) < kReached;
}

void Test_RandomFlightControl::FlyUp() {
    // A path laid since the last frame may be shorter than the one lineItem was counting in.
    lineItem = std::clamp(lineItem, 0, static_cast<int>(linePointList.size()) - 1);
    const engine::Vec3 target = linePointList[lineItem];
    const bool isUp = !(target.y < player->Position().y);
    // Climbing, which includes level flight, and sinking tilt opposite ways, and the sign turns
    // over with the x scale because that mirrors the bird.
    const float sign =
        player->LocalScale().x > 0.0f ? (isUp ? -1.0f : 1.0f) : (isUp ? 1.0f : -1.0f);
    const float factor = Tilt(sign);
    // The take-off holds the bird in place, untilted, and turns it towards its target; the flight
    // itself leaves the facing alone. With 0.27 to wait and frames of 0.1 it lasts three frames:
    // 0.17, 0.07, -0.03.
    if (_uptime > 0.0f) {
        player->SetLocalAngle(0.0f);
        _uptime -= engine::Time::Delta();
        engine::Vec3 scale = player->LocalScale();
        scale.x = target.x > player->Position().x ? -1.0f : 1.0f;
        player->SetLocalScale(scale);
        return;
    }
    if (!FlyTowardsPoint(factor)) {
        return;
    }
    if (++lineItem < static_cast<int>(linePointList.size())) {
        return;
    }
    _uptime = UpTime;
    if (IsPointMode()) {
        _resttime = _RestTimeSet;
        lineItem = 0;
        // NextPoint still names the point just reached, as PointBack is not advanced when its path
        // is laid. Point 1 means a high rest; any other means the ground, with point 1 as the next
        // destination.
        if (_birdFlyKind == BirdFlyKind::PointBack && NextPoint == 1) {
            _birdstate = FlightState::HighPlatformRest;
            if (_birdActionControl) {
                _birdActionControl->SetInHighPoint(true);
            }
        } else {
            if (_birdFlyKind == BirdFlyKind::PointBack) {
                NextPoint = 1;
            }
            if (_birdActionControl) {
                _birdActionControl->SetInHighPoint(false);
            }
            _birdstate = FlightState::GroundRest;
        }
        if (_birdActionControl) {
            _birdActionControl->Alight();
        }
        if (!wayPoint.empty() && wayPoint.back()) {
            player->SetPosition(wayPoint.back()->Position());
        }
    } else {
        if (_birdActionControl) {
            _birdActionControl->SetInHighPoint(true);
        }
        _birdstate = FlightState::HighPlatformRest;
        _resttime = _RestTimeSet;
    }
    Land();
}

// Has no take-off pause. The path is used up when lineItem drops below 0, not at the list's size.
void Test_RandomFlightControl::FlyDown() {
    lineItem = std::clamp(lineItem, 0, static_cast<int>(linePointList.size()) - 1);
    const float factor = Tilt(player->LocalScale().x > 0.0f ? 1.0f : -1.0f);
    if (!FlyTowardsPoint(factor)) {
        return;
    }
    if (--lineItem >= 0) {
        return;
    }
    _birdstate = FlightState::GroundRest;
    _resttime = _RestTimeSet;
    lineItem = 0;
    if (_birdActionControl) {
        _birdActionControl->Alight();
    }
    // Has to precede Land, which copies the bird's position to borderCenter.
    player->SetPosition(GetTransform().Position());
    Land();
}

// The rest time may run out long before the bird leaves, since it also waits for IsSafeNow.
// Without a _birdActionControl it stays up.
void Test_RandomFlightControl::RestHigh() {
    _resttime -= engine::Time::Delta();
    if (_birdActionControl && _birdActionControl->IsHighPointStatic()) {
        player->SetLocalAngle(0.0f);
    }
    if (_resttime > 0.0f || !_birdActionControl || !_birdActionControl->IsSafeNow()) {
        return;
    }
    _birdActionControl->SetInHighPoint(false);
    if (IsPointMode()) {
        // Set before RandomCurve, which reads it as the destination.
        NextPoint = 0;
        RandomCurve(true);
        _birdstate = FlightState::FlyUP;
        _birdActionControl->StartFlying();
    } else {
        _birdstate = FlightState::FlyDown;
        // The controls are moved first because RandomCurve samples world positions, and lineItem
        // is set last because it depends on the length of the new path.
        MoveControlsTo(GetTransform().Position());
        RandomCurve(LastIsRight);
        _birdActionControl->StartFlying();
        lineItem = static_cast<int>(linePointList.size()) - 1;
    }
}

/// Where it comes down is where it walks next.
void Test_RandomFlightControl::Land() {
    if (borderCenter) {
        borderCenter->SetPosition(player->Position());
    }
    player->SetLocalAngle(0.0f);
}

void Test_BirdsControl::Describe(engine::Type<Test_BirdsControl>& type) {
    type.Field("RandomFlightControl", &Test_BirdsControl::RandomFlightControl)
        .Field("DeviationLevel", &Test_BirdsControl::DeviationLevel)
        .Method("RandomCurve", &Test_BirdsControl::RandomCurve)
        .Method("EndRegression", &Test_BirdsControl::EndRegression)
        .Method("SetDeviationLevel", &Test_BirdsControl::SetDeviationLevel);
}

// Lays paths to the right for the whole list without starting a flight; empty entries are skipped.
void Test_BirdsControl::RandomCurve() {
    for (const auto& flight : RandomFlightControl) {
        if (flight) {
            flight->RandomCurve(true);
        }
    }
}

void Test_BirdsControl::EndRegression() {
    RandomCurve();
}

// Existing paths keep their shape; the new level counts from the next time each flight is laid.
void Test_BirdsControl::SetDeviationLevel() {
    for (const auto& flight : RandomFlightControl) {
        if (flight) {
            flight->SetDeviationLevel(DeviationLevel);
        }
    }
}

}  // namespace game
