#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"

namespace game {

/// Sits beside the brain, and has it cut again once a dialogue's or a temporary camera has blended
/// the view back.
class CamreaController final : public engine::Component {
public:
    static void Describe(engine::Type<CamreaController>& type);

    /// Any time above 0 means one frame, in which the blend back begins.
    void restoreCut(float time);
    void StopCut() { _cut.Stop(); }

    /// The seconds of a blend, by the horizontal distance that it covers.
    const engine::Curve& DialogueCameraTime() const { return _DialogueCameraTime; }

private:
    engine::Routine Cut(bool waitsAFrame);

    engine::RoutineHandle _cut;
    engine::Curve _DialogueCameraTime;
};

}  // namespace game
