#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
class UiImage;
}  // namespace engine

namespace game {

/// The bar of a puzzle's own quest. It fills along `_Curve` with input held shut, and once full
/// it plays its completion and says so, once for good.
class TemQuestPercentage final : public engine::Component {
public:
    static void Describe(engine::Type<TemQuestPercentage>& type);

    void RefreshProgressFast(float target);
    void Open();
    /// Shows it full, as a puzzle that was solved before is opened again.
    void CloseDef();
    void RefreshProgress(float target);

    float NowPercent = 0.0f;

private:
    void SetFill(float value);
    engine::Routine Fill(float from, float target);

    engine::Ref<engine::Animator> _Anim;
    engine::Curve _Curve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::UiImage> Per;
};

}  // namespace game
