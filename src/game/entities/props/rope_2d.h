#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A rope that hangs from a point, simulated by Verlet steps, and that the focused role pushes
/// aside as it walks through. A rope that is still swinging takes no push.
class Rope2D final : public engine::Component {
public:
    struct RopeSegment {
        engine::Vec2 posNow;
        engine::Vec2 posNow2;  ///< Where it was at the last test of motion.
        engine::Vec2 posOld;   ///< Where it was a step earlier.
    };

    static void Describe(engine::Type<Rope2D>& type);

    const std::vector<RopeSegment>& Segments() const { return ropeSegments; }
    bool IsSimulating() const { return _isSimulating; }

    /// One fixed step: falls, keeps its lengths, and tests whether it moves.
    void Simulate(float seconds);
    /// Moves the points within `radius` of `center`, and their neighbours by less.
    void AreaPush(float radius, engine::Vec2 center, engine::Vec2 push);

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    int PointCount() const;
    void ApplyConstraint();
    void PushFrom(int point, engine::Vec2 push);
    void Draw();
    void FollowRole();
    std::string FindMistake() const;

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLenSetting = 0.1f;
    float ropeSegLen = 0.1f;
    int segmentLengthSetting = 35;
    int segmentLength = 35;
    float lineWidth = 0.05f;
    float _force = 0.1f;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    engine::Vec3 _center{};
    float _radius = 0.0f;
    bool _isSimulating = false;
    engine::Vec3 _lastMousePos{};
    float _cooldown = 0.0f;
    bool _hasRolePosition = false;  ///< `_lastMousePos` has been taken from a role.
};

}  // namespace game
