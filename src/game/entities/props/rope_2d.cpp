/*
 * Simulates a hanging rope as a row of points and draws it as a line. Each fixed step lets the
 * points fall and carry on with their speed, then pulls neighbours back to the set spacing many
 * times over. Each frame draws the result and turns the movement of the focused role into a push
 * on nearby points. Speed isn't stored: it is the gap between a point's present and previous
 * place, so whatever moves posNow alone also sets the point swinging. The flag for motion, set at
 * the end of a step, decides whether the next push is taken.
 */
#include "game/entities/props/rope_2d.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/role_controller.h"

namespace game {

namespace {

// One pass mends a pair by disturbing its neighbour, so it takes many for the whole rope to come
// near its lengths. More passes make it stiffer and cost more.
constexpr int kConstraintPasses = 30;
constexpr int kReach = 20;  ///< Neighbours that a push moves on each side.
constexpr float kGravity = -1.8f;
// The distance per step above which a point counts as moving.
constexpr float kStill = 0.001f;

}  // namespace

void Rope2D::Describe(engine::Type<Rope2D>& type) {
    type.Field("lineRenderer", &Rope2D::lineRenderer)
        .Field("ropeSegLenSetting", &Rope2D::ropeSegLenSetting)
        .Field("segmentLengthSetting", &Rope2D::segmentLengthSetting)
        .Field("lineWidth", &Rope2D::lineWidth)
        .Field("_force", &Rope2D::_force)
        .Field("_startPoint", &Rope2D::_startPoint)
        .Field("_endPoint", &Rope2D::_endPoint)
        .Field("_cooldown", &Rope2D::_cooldown)
        .Check(&Rope2D::FindMistake);
}

void Rope2D::Start() {
    constexpr int kSettlingSteps = 10;
    if (!lineRenderer) {
        lineRenderer = Owner().GetComponent<engine::LineRenderer>();
    }
    // The working values are copied from the settings here, so a later change to a setting has no
    // effect on a rope already laid out.
    segmentLength = segmentLengthSetting;
    ropeSegLen = ropeSegLenSetting;
    ropeSegments.clear();
    const engine::Vec2 top = _startPoint ? engine::Vec2(_startPoint->Position())
                                         : engine::Vec2(GetTransform().Position());
    for (int i = 0; i < PointCount(); ++i) {
        // Laid straight down from the top: 35 points spaced 0.1 apart end 3.4 below it.
        const engine::Vec2 at = top - engine::Vec2(0.0f, static_cast<float>(i) * ropeSegLen);
        // All three places are equal, so the rope starts without speed.
        ropeSegments.push_back({at, at, at});
    }
    // A few steps run before the first frame, so the rope is first seen partly settled, and
    // already drawn toward its end point if it has one.
    for (int i = 0; i < kSettlingSteps; ++i) {
        Simulate(engine::Time::kFixedDelta);
    }
}

void Rope2D::FixedUpdate() {
    const float step = engine::Time::Delta();
    // Pushes are refused until this has run down from its set value.
    if (_cooldown > 0.0f) {
        _cooldown -= step;
    }
    Simulate(step);
}

void Rope2D::Update() {
    Draw();
    FollowRole();
}

/// A count below 1 in the template makes a rope with no points, which does nothing.
int Rope2D::PointCount() const {
    return std::max(segmentLength, 0);
}

void Rope2D::Simulate(float seconds) {
    // Starts at 1, since the first point is the one the rope hangs from and must not fall.
    for (std::size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& point = ropeSegments[i];
        // The fall grows with the step, not with its square: the rope is meant to hang lightly.
        const engine::Vec2 next =
            point.posNow + (point.posNow - point.posOld) + engine::Vec2(0.0f, kGravity * seconds);
        point.posOld = point.posNow;
        point.posNow = next;
    }
    for (int pass = 0; pass < kConstraintPasses; ++pass) {
        ApplyConstraint();
    }
    // Measured after the lengths are mended: a hanging point falls and is pulled back within one
    // step, and that must not count as motion.
    _isSimulating = std::ranges::any_of(ropeSegments, [](const RopeSegment& point) {
        return engine::Distance(point.posNow, point.posNow2) > kStill;
    });
    for (RopeSegment& point : ropeSegments) {
        point.posNow2 = point.posNow;
    }
}

void Rope2D::ApplyConstraint() {
    if (ropeSegments.empty()) {
        return;
    }
    // The ends are pinned before the pairs are mended, so the corrections spread from where the
    // anchors are now and the rope follows an anchor that moves.
    if (_startPoint) {
        ropeSegments.front().posNow = _startPoint->Position();
    }
    if (_endPoint) {
        ropeSegments.back().posNow = _endPoint->Position();
    }
    const int last = static_cast<int>(ropeSegments.size()) - 1;
    for (int i = 0; i < last; ++i) {
        RopeSegment& upper = ropeSegments[i];
        RopeSegment& lower = ropeSegments[i + 1];
        const float distance = engine::Distance(upper.posNow, lower.posNow);
        // The direction below carries the sign: a pair too far apart is drawn together, one too
        // close is pushed apart. At a length of 0.1, points 0.16 apart have an error of 0.06, and
        // a free pair closes it by 0.03 from either side.
        const float error = std::abs(distance - ropeSegLen);
        engine::Vec2 direction{};
        if (distance > ropeSegLen) {
            direction = engine::Normalized(upper.posNow - lower.posNow);
        } else if (distance < ropeSegLen) {
            direction = engine::Normalized(lower.posNow - upper.posNow);
        }
        const engine::Vec2 change = direction * error;
        // The pinned first point can't give way, so the second takes the whole correction.
        if (i == 0 && _startPoint) {
            lower.posNow += change;
        } else if (_endPoint && i + 1 == last) {
            // The last point is pinned here, so just the upper one moves, by half; later passes
            // close what is left.
            upper.posNow -= change * 0.5f;
        } else {
            upper.posNow -= change * 0.5f;
            lower.posNow += change * 0.5f;
        }
    }
}

void Rope2D::AreaPush(float radius, engine::Vec2 center, engine::Vec2 push) {
    // A swinging rope refuses pushes, or a role walking through would add speed on each frame and
    // whip it up.
    if (_cooldown > 0.0f || _isSimulating) {
        return;
    }
    for (int k = 0; k < static_cast<int>(ropeSegments.size()); ++k) {
        if (engine::Distance(ropeSegments[k].posNow, center) <= radius) {
            // Points within the radius each spread the push to their neighbours, so in the middle
            // of the area the shifts add up.
            PushFrom(k, push);
        }
    }
}

void Rope2D::PushFrom(int point, engine::Vec2 push) {
    const int count = static_cast<int>(ropeSegments.size());
    ropeSegments[point].posNow += push;
    engine::Vec2 share = push;
    // Stops before point 0, the one the rope hangs from. The share is halved after it is used: a
    // push of 0.08 moves the nearest neighbour by 0.08, the next by 0.04, then 0.02.
    for (int i = point - 1; i > 0 && point - i <= kReach; --i) {
        ropeSegments[i].posNow += share;
        share *= 0.5f;
    }
    share = push;
    for (int i = point + 1; i < count && i - point <= kReach; ++i) {
        ropeSegments[i].posNow += share;
        share *= 0.5f;
    }
}

void Rope2D::Draw() {
    if (!lineRenderer) {
        return;
    }
    std::vector<engine::Vec2> points;
    points.reserve(ropeSegments.size());
    for (const RopeSegment& point : ropeSegments) {
        points.push_back(point.posNow);
    }
    // The points are world positions, so the line must not add its own object's transform.
    lineRenderer->SetWorldSpace(true);
    lineRenderer->SetWidths(lineWidth, lineWidth);
    lineRenderer->SetPoints(points);
}

void Rope2D::FollowRole() {
    const auto role = RoleController::Instance();
    if (!role) {
        return;
    }
    const engine::Vec3 position = role->GetTransform().Position();
    // The first sight of a role only marks where it is, lest it push with all its way from 0.
    if (!std::exchange(_hasRolePosition, true)) {
        _lastMousePos = position;
        return;
    }
    if (position == _lastMousePos) {
        return;
    }
    const auto body = role->PhysicCom ? role->PhysicCom->Collider() : nullptr;
    if (body) {
        const engine::Rect bounds = body->Bounds();
        _center = engine::Vec3(bounds.Center(), 0.0f);
        // Half the height of the body, so the area spans it from head to foot around its centre.
        _radius = bounds.Size().y / 2.0f;
        const engine::Vec2 push =
            engine::Vec2(position - _lastMousePos) * engine::Time::Delta() * _force;
        AreaPush(_radius, _center, push);
    }
    // Brought up to date even when the push was refused, so that movement isn't saved up and
    // released in one jerk.
    _lastMousePos = position;
}

std::string Rope2D::FindMistake() const {
    return _startPoint ? "" : "a rope needs its _startPoint, the point that it hangs from";
}

}  // namespace game
