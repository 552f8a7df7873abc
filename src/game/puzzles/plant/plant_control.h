#pragma once

#include <vector>

#include "engine/object/routine.h"
#include "game/core/base_mono.h"

namespace engine {
template <class E>
class Enum;
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Plant_PlantingBox;

/// One plant in a planting box. It shows one growth stage at a time, fades in when planted and
/// out when dug up, and is harvested either once, when it goes, or again and again, when it falls
/// back to an earlier stage. Nothing moves it on from stage to stage but `SwitchStage`.
class PlantControl final : public BaseMono {
public:
    enum class S_HarvestKind { SingleHarvest, RepeatHarvest };

    struct S_GrowStage {
        static void Describe(engine::Type<S_GrowStage>& type);

        engine::Ref<engine::SceneObject> StageObject;
        engine::Ref<engine::Animator> _mainanim;
        std::vector<engine::Ref<engine::SpriteRenderer>> _plantSprite;
        int GorwDays = 0;
    };

    struct S_Product {
        static void Describe(engine::Type<S_Product>& type);

        int ProductId = 0;
        float BaseProductWeight = 0.0f;
    };

    static void Describe(engine::Type<PlantControl>& type);

    /// Shows that stage, fully opaque.
    void SwitchStage(int index);
    /// From the first stage, fading in.
    void Plant();
    /// False, and nothing happens, unless the last stage is shown.
    bool TryHarvest();
    void SingleHarvest();
    void RepeatHarvest();
    void Shovel();
    void TouchPlant();

    void SetPlantingBox(engine::Ref<Plant_PlantingBox> box) { plant_PlantingBox = box; }
    int Stage() const { return m_Stage; }
    int StageCount() const { return static_cast<int>(GrowStage.size()); }
    S_HarvestKind HarvestKind() const { return _harvestKind; }

private:
    void Start() override;

    bool IsStage(int index) const { return index >= 0 && index < StageCount(); }
    void SetStageAlpha(int index, float alpha);
    void ClearBox();
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine HarvestAway();
    engine::Routine HarvestAgain();
    engine::Routine Touch();

    int SeedId = 0;
    engine::Ref<Plant_PlantingBox> plant_PlantingBox;
    std::vector<S_GrowStage> GrowStage;
    std::vector<S_Product> Product;
    S_HarvestKind _harvestKind = S_HarvestKind::SingleHarvest;  ///< "HarvestKind".
    int RegressStage = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> DisappearFruit;
    int m_Stage = 0;
    int m_StageDays = 0;
    float HarvestTime = 1.0f;
    float DisappearTime = 0.5f;
    bool _isOpaque = false;  ///< The shown stage is switched to, not fading.
};

void DescribeEnum(engine::Enum<PlantControl::S_HarvestKind>& type);

}  // namespace game
