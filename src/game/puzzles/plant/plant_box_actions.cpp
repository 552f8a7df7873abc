/*
 * Carries out the numbered actions that tiles fire on planting boxes, water pipes and bags on the
 * ground. Each kind overrides `ToAction`, changes the plant bag of the current world and plays an
 * animation on the role or on itself. Actions that take time run as routines. The base's `Start`
 * finds the role, and through it the component that knows the item in hand, so planting depends on
 * it having run. A planting box creates its plant and hands itself over, and the plant calls
 * `ClearPlant` when it goes.
 */
#include "game/puzzles/plant/plant_box_actions.h"

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/puzzles/plant/plant_control.h"
#include "game/puzzles/plant/plant_game_control.h"
#include "game/puzzles/plant/plant_system_player.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

/// The wet soil shows in full from here.
constexpr float kSoaked = 0.99f;
/// How fast the wet soil darkens, in alpha a second.
constexpr float kSoakRate = 3.0f;
// Seconds between pouring and the first darkening of the soil.
constexpr float kSoakDelay = 0.3f;

}  // namespace

void Plant_WaterPipe::PlayPipe(std::string_view state) const {
    if (_MainAnimator) {
        _MainAnimator->Play(state);
    }
}

// The world is held only during this call, so the pointer does not keep the bag alive. Ask again
// after a wait, as `Fill` does, rather than carry the pointer across it.
PlantBag* CurrentPlantBag() {
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    return world ? &world->Bag() : nullptr;
}

// The base

void PlantBoxAction::Describe(engine::Type<PlantBoxAction>& type) {
    type.Field("_MainAnimator", &PlantBoxAction::_MainAnimator)
        .Field("_playerController", &PlantBoxAction::_playerController)
        .Field("_plantSystemPlayer", &PlantBoxAction::_plantSystemPlayer)
        .Field("BoxState", &PlantBoxAction::BoxState)
        .Method("ToAction", &PlantBoxAction::ToAction);
}

// Without a `PlantGameControl` in the scene both player references stay as they were. If they are
// null, `PlayRole` does nothing and `PlantHeldSeed` takes the item in hand to be 0.
void PlantBoxAction::Start() {
    _MainAnimator = Owner().GetComponent<engine::Animator>();
    if (const auto control = engine::FindComponent<PlantGameControl>()) {
        _playerController = control->Player();
    }
    if (_playerController) {
        _plantSystemPlayer = _playerController->Owner().GetComponent<PlantSystemPlayer>();
    }
}

void PlantBoxAction::ToAction(int) {}

void PlantBoxAction::PlayRole(std::string baseName) const {
    if (_playerController) {
        _playerController->SetAnimation(std::move(baseName), -1.0f);
    }
}

// The planting box

void Plant_PlantingBox::Describe(engine::Type<Plant_PlantingBox>& type) {
    type.Base<PlantBoxAction>()
        .Field("StateIntroduce", &Plant_PlantingBox::StateIntroduce)
        .Field("ActionIntroduce", &Plant_PlantingBox::ActionIntroduce)
        .Field("SeedSubType", &Plant_PlantingBox::SeedSubType)
        .Field("_plantPosition", &Plant_PlantingBox::_plantPosition)
        .Field("Moist", &Plant_PlantingBox::Moist)
        .Field("_plantMain", &Plant_PlantingBox::_plantMain)
        .Field("_plantControl", &Plant_PlantingBox::_plantControl)
        .Field("m_wettability", &Plant_PlantingBox::m_wettability)
        .Method("ClearPlant", &Plant_PlantingBox::ClearPlant)
        .Method("SwitchState", &Plant_PlantingBox::SwitchState);
}

void Plant_PlantingBox::ToAction(int code) {
    StartRoutine(Act(code));
}

// The alpha of the wet soil sprite doubles as the moisture: 0 is dry, and watering raises it to at
// least `kSoaked`. A box without that sprite reads as dry.
float Plant_PlantingBox::Moisture() const {
    return Moist ? Moist->Alpha() : 0.0f;
}

// Called by the plant just before it destroys itself, so that no reference to it stays here and
// the state number reads empty again. The soil keeps its moisture.
void Plant_PlantingBox::ClearPlant() {
    BoxState = kEmpty;
    _plantMain = nullptr;
    _plantControl = nullptr;
}

// Harvesting and digging up need a plant and log an error without one. The last wait gives each
// action at least one frame, and watering is awaited so that this routine lasts until the soil is
// soaked.
engine::Routine Plant_PlantingBox::Act(int code) {
    switch (code) {
        case kPlant:
            PlantHeldSeed();
            PlayRole("check");
            break;
        case kHarvest:
            if (_plantControl) {
                _plantControl->TryHarvest();
                PlayRole("check");
            } else {
                Log::Error("错误，无植物无法收获");
            }
            break;
        case kShovel:
            if (_plantControl) {
                _plantControl->Shovel();
                PlayRole("shovel");
            } else {
                Log::Error("错误，无植物无法铲除");
            }
            break;
        case kWater:
            PlayRole("water");
            co_await Water();
            break;
        case kTouch:
            PlayRole("knotty");
            break;
        default:
            break;
    }
    co_await engine::NextFrame();
}

// Checks everything that can fail before it takes the seed: the bag must hold it, its relation row
// must name a prefab, and the prefab must be created. A return on the way leaves the bag and
// `BoxState` unchanged.
void Plant_PlantingBox::PlantHeldSeed() {
    const int seed = _plantSystemPlayer ? _plantSystemPlayer->NowHandheldItem() : 0;
    // The item in hand is only what was last heard: the bag must still hold one to plant.
    PlantBag* bag = CurrentPlantBag();
    if (!bag || !bag->Holds(seed)) {
        return;
    }
    const auto relation = ConfigMgr::Instance().GetConfig<PlantRelationConfig>(seed);
    if (!relation || relation->RelationPath.empty()) {
        return;
    }
    // The plant hangs under the marked position if there is one, otherwise under the box itself.
    const engine::Ref<engine::SceneObject> parent =
        _plantPosition ? engine::Ref<engine::SceneObject>(_plantPosition->Owner()) : Owner();
    _plantMain = GameUtil::CreatePrefab(relation->RelationPath, parent);
    if (!_plantMain) {
        return;
    }
    // Zero in local space puts the plant exactly on its parent, whatever position the prefab was
    // saved with.
    _plantMain->GetTransform().SetLocalPosition(engine::Vec3{});
    _plantControl = _plantMain->GetComponent<PlantControl>();
    if (_plantControl) {
        _plantControl->Plant();
        // The plant needs this reference to empty the box later; without it the box would stay
        // planted after the plant has gone.
        _plantControl->SetPlantingBox(*this);
    }
    BoxState = kPlanted;
    // A gain of -1 takes one seed out of the bag. It comes last, so a failed planting costs
    // nothing.
    bag->GainPlantItem(seed, -1, PlantBag::kNoDurable);
}

engine::Routine Plant_PlantingBox::Water() {
    PlantBag* bag = CurrentPlantBag();
    // One watering costs 1 durability and needs that much left: at 0.5 nothing is spent and the
    // soil stays as it is, at 1.0 it goes through. The bag is used only before the first wait.
    if (!bag || bag->GetItemDurable() < 1.0f) {
        co_return;
    }
    bag->ConsumeDurable(1.0f);
    // Lifts a dry box to 1 and leaves a higher value alone.
    if (m_wettability <= 0) {
        m_wettability = 1;
    }
    co_await GameUtil::WaitForSeconds(kSoakDelay);
    // At 60 frames a second each frame adds 3.0 / 60 = 0.05, so dry soil takes about 20 frames, a
    // third of a second. Soil that is already soaked skips the loop, though the durability has
    // been spent. `Moist` is tested again each round because the loop waits between frames.
    while (Moist && Moist->Alpha() < kSoaked) {
        Moist->SetColor({1.0f, 1.0f, 1.0f, Moist->Alpha() + kSoakRate * engine::Time::Delta()});
        co_await engine::NextFrame();
    }
}

// The water pipe

void Plant_WaterPipe::Describe(engine::Type<Plant_WaterPipe>& type) {
    type.Base<PlantBoxAction>()
        .Field("StateIntroduce", &Plant_WaterPipe::StateIntroduce)
        .Field("Introduce", &Plant_WaterPipe::Introduce)
        .Field("OpenWater", &Plant_WaterPipe::OpenWater);
}

// Toggling acts on the current flow, while filling turns the water on whether or not it was
// running and leaves the refill to `Fill`.
void Plant_WaterPipe::ToAction(int code) {
    if (code == kToggle) {
        if (OpenWater) {
            Shut();
        } else {
            PlayPipe("open");
            OpenWater = true;
        }
        PlayRole("check");
    } else if (code == kFill) {
        PlayPipe("CollectWater");
        OpenWater = true;
        PlayRole("catch");
        StartRoutine(Fill());
    }
}

void Plant_WaterPipe::Shut() {
    PlayPipe("close");
    OpenWater = false;
}

// Distance matters only while the water runs. It is measured in two dimensions from the player's
// marked point, or from the controller's own transform if there is none. An offset of (1, 1),
// about 1.41, keeps the pipe open; (2, 1), about 2.24, is over `kReach` and shuts it.
void Plant_WaterPipe::Update() {
    if (!OpenWater || !_playerController) {
        return;
    }
    const engine::Transform& point = _playerController->PlayerPoint
                                         ? *_playerController->PlayerPoint
                                         : _playerController->GetTransform();
    const engine::Vec2 role(point.Position());
    if (engine::Length(role - engine::Vec2(GetTransform().Position())) > kReach) {
        Shut();
    }
}

engine::Routine Plant_WaterPipe::Fill() {
    co_await GameUtil::WaitForSeconds(kFillSeconds);
    // The bag is fetched after the wait, since the world may have changed during it.
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->RestoreDurable();
    }
    OpenWater = false;
}

// The bag on the ground

void Plant_ItemGain::Describe(engine::Type<Plant_ItemGain>& type) {
    type.Base<PlantBoxAction>()
        .Field("StateIntroduce", &Plant_ItemGain::StateIntroduce)
        .Field("PlantItemData", &Plant_ItemGain::_items)
        .Field("OneTime", &Plant_ItemGain::OneTime)
        .Field("_newId", &Plant_ItemGain::_newId)
        .Field("_newNumber", &Plant_ItemGain::_newNumber)
        .Method("ChangeItem", &Plant_ItemGain::ChangeItem);
}

void Plant_ItemGain::ToAction(int code) {
    PlantBag* bag = CurrentPlantBag();
    if (code != kPickUp || !bag) {
        return;
    }
    std::vector<PlantItemData> left;
    for (const PlantItemData& item : _items) {
        // A refused item is kept whole for the next try. If the second of three is refused, the
        // first and third are in the bag and only the second stays in `left`.
        if (!bag->GainPlantItem(item.ItemId, item.Count, item.Durable)) {
            left.push_back(item);
        }
    }
    // A bag that is not one-time keeps its full list, so every pick-up offers the same items
    // again.
    if (!OneTime) {
        return;
    }
    // A full bag leaves on the ground what it has no room for.
    _items = std::move(left);
    if (_items.empty()) {
        engine::Destroy(Owner());
    }
}

}  // namespace game
