#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class HingeJoint;
class SpriteRenderer;
class Template;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// The settings of a rope of jointed segments, as the level's author laid it out. It does nothing
/// in play: the segments are objects of the level.
class Rope final : public engine::Component {
public:
    enum class SegmentSelectionMode { RoundRobin, Random };
    enum class LineOverflowMode { Round, Shrink, Extend };

    static void Describe(engine::Type<Rope>& type);

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> SegmentPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    engine::Vec2 FirstSegmentConnectionAnchor{};
    engine::Vec2 LastSegmentConnectionAnchor{};
    bool HangLastSegment = false;
    float overlapFactor = 0.0f;
    std::vector<engine::Vec3> nodes{{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
    bool WithPhysics = true;
};

/// Where a jointed rope can part: `Disconnect` frees the node's hinge and shows the break.
class RopeNodeCrackControl final : public engine::Component {
public:
    static void Describe(engine::Type<RopeNodeCrackControl>& type);

    void Disconnect();

private:
    void Start() override;

    engine::Ref<engine::HingeJoint> _HingeJoint2D;
    engine::Asset<engine::Template> _RoteCrackParticle;
    engine::Ref<engine::Transform> CrackPoint;
};

void DescribeEnum(engine::Enum<Rope::SegmentSelectionMode>& type);
void DescribeEnum(engine::Enum<Rope::LineOverflowMode>& type);

}  // namespace game
