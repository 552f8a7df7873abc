#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class BirdActionControl;

/// The flight of a bird: a curve through control points, jittered anew before every flight, that
/// leads it away and back home, or from one of its points to another.
class Test_RandomFlightControl final : public engine::Component {
public:
    enum class BirdFlyKind { flyAway, PointRandom, PointCirculate, PointBack };
    enum class BirdPositionState { GroundRest, FlyUP, HighPlatformRest, FlyDown };

    static void Describe(engine::Type<Test_RandomFlightControl>& type);

    /// Lays the control points for a flight and samples its path. `IsRight` leads a flight away
    /// to the right.
    void RandomCurve(bool IsRight);
    void EndRegression(bool IsRight) { RandomCurve(IsRight); }

    /// A point on the Bezier curve of those control points.
    static engine::Vec3 Bezier(std::vector<engine::Vec3> points, float t);

    BirdFlyKind FlyKind() const { return _birdFlyKind; }
    BirdPositionState PositionState() const { return _birdstate; }
    void SetPositionState(BirdPositionState state) { _birdstate = state; }
    bool IsTakingOff() const { return _uptime > 0.0f; }
    const std::vector<engine::Vec3>& Path() const { return linePointList; }
    void SetDeviationLevel(float level) { DeviationLevel = level; }
    void MoveControlsTo(engine::Vec3 position);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    int DesignCount() const;
    int WorkingCount() const;
    bool IsPointMode() const { return _birdFlyKind != BirdFlyKind::flyAway; }
    void AdvanceNextPoint();
    void LayPointPath();
    void LayFlyAway(bool IsRight);
    void SamplePath();

    void FlyUp();
    void FlyDown();
    void RestHigh();
    /// Tilts it by the curve at its progress; returns the curve's factor.
    float Tilt(float sign);
    /// Whether it has reached path point `lineItem`.
    bool FlyTowardsPoint(float factor);
    void Land();

    std::vector<engine::Ref<engine::Transform>> wayPointSet;
    std::vector<engine::Ref<engine::Transform>> wayPoint;
    int pointCount = 100;
    std::vector<engine::Vec3> linePointList;
    BirdFlyKind _birdFlyKind = BirdFlyKind::flyAway;
    engine::Ref<engine::Transform> player;
    bool isMove = false;
    float _resttime = 1.0f;
    int lineItem = 1;
    engine::Ref<engine::Transform> pointControlSet;
    engine::Ref<engine::Transform> pointControl;
    engine::Ref<engine::Transform> borderCenter;
    bool IsRecurrence = true;
    engine::Vec2 FixedEndpoint{};
    float UpTime = 0.27f;
    float _uptime = 0.27f;
    engine::Ref<BirdActionControl> _birdActionControl;
    bool LastIsRight = false;
    float DeviationLevel = 8.0f;
    float _RestTimeSet = 1.0f;
    float _FlySpeed = 2.5f;
    engine::Curve _SpeedCurve = engine::Curve::Constant(1.0f);
    BirdPositionState _birdstate = BirdPositionState::GroundRest;
    int NextPoint = 0;
};

/// Sends a flock's flights at once.
class Test_BirdsControl final : public engine::Component {
public:
    static void Describe(engine::Type<Test_BirdsControl>& type);

    void RandomCurve();
    void EndRegression();
    void SetDeviationLevel();

private:
    std::vector<engine::Ref<Test_RandomFlightControl>> RandomFlightControl;
    float DeviationLevel = 8.0f;
};

void DescribeEnum(engine::Enum<Test_RandomFlightControl::BirdFlyKind>& type);
void DescribeEnum(engine::Enum<Test_RandomFlightControl::BirdPositionState>& type);

}  // namespace game
