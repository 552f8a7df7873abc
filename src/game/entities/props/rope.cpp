/*
 * Describes the stored settings of a rope to the engine, and lets a single node of a rope come
 * apart. The node looks up its hinge in Start, and Disconnect later switches that hinge off and
 * spawns an effect at the break.
 */
#include "game/entities/props/rope.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void DescribeEnum(engine::Enum<Rope::SegmentSelectionMode>& type) {
    // The names follow the order of the enumerators; keep the two in step when adding a mode.
    type.Sequence({"RoundRobin", "Random"});
}

void DescribeEnum(engine::Enum<Rope::LineOverflowMode>& type) {
    type.Sequence({"Round", "Shrink", "Extend"});
}

void Rope::Describe(engine::Type<Rope>& type) {
    type.Field("SegmentPrefabs", &Rope::SegmentPrefabs)
        .Field("SegmentsMode", &Rope::SegmentsMode)
        .Field("OverflowMode", &Rope::OverflowMode)
        .Field("useBendLimit", &Rope::useBendLimit)
        .Field("bendLimit", &Rope::bendLimit)
        .Field("HangFirstSegment", &Rope::HangFirstSegment)
        .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
        .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
        .Field("HangLastSegment", &Rope::HangLastSegment)
        .Field("overlapFactor", &Rope::overlapFactor)
        .Field("nodes", &Rope::nodes)
        .Field("WithPhysics", &Rope::WithPhysics);
}

void RopeNodeCrackControl::Describe(engine::Type<RopeNodeCrackControl>& type) {
    type.Field("_RoteCrackParticle", &RopeNodeCrackControl::_RoteCrackParticle)
        .Field("CrackPoint", &RopeNodeCrackControl::CrackPoint)
        .Method("Disconnect", &RopeNodeCrackControl::Disconnect);
}

void RopeNodeCrackControl::Start() {
    // The hinge must sit on the same object as this component. Until this has run, Disconnect
    // finds no hinge and does nothing.
    _HingeJoint2D = Owner().GetComponent<engine::HingeJoint>();
}

void RopeNodeCrackControl::Disconnect() {
    if (!_HingeJoint2D) {
        return;
    }
    // The hinge is switched off and not removed, so the reference to it remains good.
    _HingeJoint2D->SetEnabled(false);
    // The effect needs both its template and a point to appear at; lacking either, the rope parts
    // without one.
    if (const auto effect = _RoteCrackParticle.Get(); effect && CrackPoint) {
        engine::Instantiate(effect->Root(), CrackPoint->Position(), 0.0f, &CrackPoint->Owner());
    }
}

}  // namespace game
