/*
 * Runs the life of one plant as a set of stage objects, of which `SwitchStage` shows one and hides
 * the one before. `Start` collects the sprites of each stage and makes them transparent, and the
 * routines then change alpha over several frames. Planting fades the first stage in. Digging up
 * and a single harvest empty the planting box and destroy the plant, while a repeated harvest
 * returns it to `RegressStage`. `_isOpaque` tells `Start` whether a stage switched to earlier has
 * to be shown again.
 */
#include "game/puzzles/plant/plant_control.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_util.h"
#include "game/puzzles/plant/plant_box_actions.h"

namespace game {

void DescribeEnum(engine::Enum<PlantControl::S_HarvestKind>& type) {
    type.Sequence({"SingleHarvest", "RepeatHarvest"});
}

void PlantControl::S_GrowStage::Describe(engine::Type<S_GrowStage>& type) {
    type.Field("StageObject", &S_GrowStage::StageObject)
        .Field("_mainanim", &S_GrowStage::_mainanim)
        .Field("_plantSprite", &S_GrowStage::_plantSprite)
        .Field("GorwDays", &S_GrowStage::GorwDays);
}

void PlantControl::S_Product::Describe(engine::Type<S_Product>& type) {
    type.Field("ProductId", &S_Product::ProductId)
        .Field("BaseProductWeight", &S_Product::BaseProductWeight);
}

void PlantControl::Describe(engine::Type<PlantControl>& type) {
    type.Field("SeedId", &PlantControl::SeedId)
        .Field("plant_PlantingBox", &PlantControl::plant_PlantingBox)
        .Field("GrowStage", &PlantControl::GrowStage)
        .Field("Product", &PlantControl::Product)
        .Field("HarvestKind", &PlantControl::_harvestKind)
        .Field("RegressStage", &PlantControl::RegressStage)
        .Field("DisappearFruit", &PlantControl::DisappearFruit)
        .Field("m_Stage", &PlantControl::m_Stage)
        .Field("m_StageDays", &PlantControl::m_StageDays)
        .Field("HarvestTime", &PlantControl::HarvestTime)
        .Field("DisappearTime", &PlantControl::DisappearTime)
        .Method("Plant", &PlantControl::Plant)
        .Method("SwitchStage", &PlantControl::SwitchStage)
        .Method("SingleHarvest", &PlantControl::SingleHarvest)
        .Method("RepeatHarvest", &PlantControl::RepeatHarvest)
        .Method("Shovel", &PlantControl::Shovel)
        .Method("TouchPlant", &PlantControl::TouchPlant);
}

void PlantControl::Start() {
    for (S_GrowStage& stage : GrowStage) {
        if (!stage.StageObject) {
            continue;
        }
        stage._mainanim = stage.StageObject->GetComponent<engine::Animator>();
        // Inactive children are included because the stages not shown may be switched off, and
        // their sprites must be known before they appear.
        stage._plantSprite = stage.StageObject->GetComponentsInChildren<engine::SpriteRenderer>(
            engine::Inactive::Include);
        for (const auto& sprite : stage._plantSprite) {
            sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        }
    }
    // A stage switched to before the plant started must not vanish with the others.
    if (_isOpaque && IsStage(m_Stage)) {
        SetStageAlpha(m_Stage, 1.0f);
    }
}

// An index out of range changes nothing. The old stage is switched off before the new one is
// switched on, so switching to the current stage still leaves it active.
void PlantControl::SwitchStage(int index) {
    if (!IsStage(index)) {
        return;
    }
    if (IsStage(m_Stage) && GrowStage[m_Stage].StageObject) {
        GrowStage[m_Stage].StageObject->SetActive(false);
    }
    m_Stage = index;
    if (GrowStage[index].StageObject) {
        GrowStage[index].StageObject->SetActive(true);
    }
    // Every stage is made transparent when the plant starts, and only the first one fades in.
    _isOpaque = true;
    SetStageAlpha(index, 1.0f);
}

// Does not check `index`, so callers test it with `IsStage` first. Before `Start` has collected
// the sprites the list may be empty, and then this has no effect.
void PlantControl::SetStageAlpha(int index, float alpha) {
    for (const auto& sprite : GrowStage[index]._plantSprite) {
        if (sprite) {
            sprite->SetAlpha(alpha);
        }
    }
}

// The order matters: `FadeIn` takes its stage from `m_Stage`, and it must clear the `_isOpaque`
// that `SwitchStage` sets.
void PlantControl::Plant() {
    SwitchStage(0);
    StartRoutine(FadeIn());
}

bool PlantControl::TryHarvest() {
    // With three stages only stage 2 can be harvested. A plant without stages is refused outright.
    if (GrowStage.empty() || m_Stage != StageCount() - 1) {
        return false;
    }
    if (_harvestKind == S_HarvestKind::RepeatHarvest) {
        RepeatHarvest();
    } else {
        SingleHarvest();
    }
    return true;
}

void PlantControl::SingleHarvest() {
    StartRoutine(HarvestAway());
}

void PlantControl::RepeatHarvest() {
    StartRoutine(HarvestAgain());
}

void PlantControl::Shovel() {
    StartRoutine(FadeOut());
}

void PlantControl::TouchPlant() {
    StartRoutine(Touch());
}

// A plant that was never given a box simply skips this.
void PlantControl::ClearBox() {
    if (plant_PlantingBox) {
        plant_PlantingBox->ClearPlant();
    }
}

engine::Routine PlantControl::FadeIn() {
    // The stage is remembered, so a switch during the fade does not pull the new stage into it.
    const int stage = m_Stage;
    // Tells a `Start` that runs after this to leave the stage transparent, as the fade sets its
    // alpha from here.
    _isOpaque = false;
    for (float alpha = 0.0f; alpha < 1.0f; alpha += engine::Time::Delta() / DisappearTime) {
        if (IsStage(stage)) {
            SetStageAlpha(stage, alpha);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PlantControl::FadeOut() {
    // Each frame takes off its share of `DisappearTime`: at 0.5 seconds, a frame of 0.125 lowers
    // alpha by 0.25, so the plant goes after four frames. Unlike `FadeIn`, this follows `m_Stage`
    // if it changes on the way.
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= engine::Time::Delta() / DisappearTime) {
        if (IsStage(m_Stage)) {
            SetStageAlpha(m_Stage, alpha);
        }
        co_await engine::NextFrame();
    }
    // The box is emptied first, while this plant still exists, so it can take a new seed.
    ClearBox();
    engine::Destroy(Owner());
}

engine::Routine PlantControl::HarvestAway() {
    // The plant stays in view and the box stays occupied for `HarvestTime`; only then do both
    // change.
    co_await GameUtil::WaitForSeconds(HarvestTime);
    ClearBox();
    engine::Destroy(Owner());
}

engine::Routine PlantControl::HarvestAgain() {
    co_await GameUtil::WaitForSeconds(HarvestTime);
    // The stage comes back fully opaque, with no fade. A `RegressStage` out of range leaves the
    // plant at the stage it has.
    SwitchStage(RegressStage);
}

engine::Routine PlantControl::Touch() {
    // A stage without an animator ignores the touch.
    if (IsStage(m_Stage) && GrowStage[m_Stage]._mainanim) {
        GrowStage[m_Stage]._mainanim->Play("p1");
    }
    co_await engine::NextFrame();
}

}  // namespace game
