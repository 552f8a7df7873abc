#pragma once

#include <string>
#include <vector>

#include "engine/object/routine.h"
#include "game/core/base_mono.h"
#include "game/world/plant_bag.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlantControl;
class PlantSystemPlayer;
class PlayerController;

/// The plant game's bag, in the current world; null without one.
PlantBag* CurrentPlantBag();

/// What a tile's rule fires: a small piece of the level with a state number that the rules test.
class PlantBoxAction : public BaseMono {
public:
    static void Describe(engine::Type<PlantBoxAction>& type);

    /// Does nothing here.
    virtual void ToAction(int code);

    int BoxState = 0;

protected:
    void Start() override;
    /// Plays a state of the role with its facing, while input waits for it.
    void PlayRole(std::string baseName) const;

    engine::Ref<engine::Animator> _MainAnimator;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<PlantSystemPlayer> _plantSystemPlayer;
};

/// A bed of soil: planted with a seed in hand, watered, harvested, dug up or touched.
class Plant_PlantingBox final : public PlantBoxAction {
public:
    enum Action { kPlant = 1, kHarvest = 2, kShovel = 3, kWater = 4, kTouch = 5 };
    static constexpr int kEmpty = 0;
    static constexpr int kPlanted = 1;

    static void Describe(engine::Type<Plant_PlantingBox>& type);

    void ToAction(int code) override;
    /// The plant has gone: the box is empty again.
    void ClearPlant();
    void SwitchState(int state) { BoxState = state; }

    engine::Ref<PlantControl> Plant() const { return _plantControl; }
    float Moisture() const;

private:
    engine::Routine Act(int code);
    void PlantHeldSeed();
    engine::Routine Water();

    std::vector<std::string> StateIntroduce{"0——无物品种植", "1——有物品种植"};
    std::vector<std::string> ActionIntroduce{"1——种植", "2——收获", "3——铲除", "4——浇水",
                                             "5——其他（抚摸）"};
    std::vector<int> SeedSubType;
    engine::Ref<engine::Transform> _plantPosition;
    engine::Ref<engine::SpriteRenderer> Moist;
    engine::Ref<engine::SceneObject> _plantMain;
    engine::Ref<PlantControl> _plantControl;
    int m_wettability = 0;
};

/// A water pipe: turned on and off, or run into the watering can in hand to fill it.
class Plant_WaterPipe final : public PlantBoxAction {
public:
    enum Action { kToggle = 1, kFill = 2 };
    /// The pipe shuts itself when the role walks farther off than this.
    static constexpr float kReach = 2.0f;
    static constexpr float kFillSeconds = 2.0f;

    static void Describe(engine::Type<Plant_WaterPipe>& type);

    void ToAction(int code) override;
    bool IsRunning() const { return OpenWater; }

private:
    void Update() override;
    void Shut();
    void PlayPipe(std::string_view state) const;
    engine::Routine Fill();

    std::vector<std::string> StateIntroduce{"0——通用状态，无影响"};
    std::vector<std::string> Introduce{"1——开关水管", "2——打开水管+水壶接水"};
    bool OpenWater = false;
};

/// A bag of items lying on the ground. What the plant bag has no room for stays in it.
class Plant_ItemGain final : public PlantBoxAction {
public:
    static constexpr int kPickUp = 1;

    static void Describe(engine::Type<Plant_ItemGain>& type);

    void ToAction(int code) override;
    void ChangeItem() {}
    void AddItem(const PlantItemData& item) { _items.push_back(item); }
    const std::vector<PlantItemData>& Items() const { return _items; }

private:
    std::vector<std::string> StateIntroduce{"1——捡拾物品"};
    std::vector<PlantItemData> _items;  ///< "PlantItemData".
    bool OneTime = true;
    int _newId = -1;
    int _newNumber = 1;
};

}  // namespace game
