/*
 * Watches a set of planting boxes and sends one scene event when they are all in order. Update
 * asks IsTended until it says yes, then stays quiet for the life of the component.
 */
#include "game/puzzles/plant/plant_tending.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "game/core/events/event_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/plant/plant_box_actions.h"

namespace game {
namespace {

/// The wet soil of a watered box shows in full from here.
constexpr float kWatered = 0.99f;

/// Whether the bag holds anything that a box would grow.
bool HoldsSeed(const PlantBag& bag) {
    return std::ranges::any_of(bag.BackpackItem(), [](const PlantItemData& item) {
        if (item.IsEmpty() || item.Count <= 0) {
            return false;
        }
        const auto relation = ConfigMgr::Instance().GetConfig<PlantRelationConfig>(item.ItemId);
        return relation && !relation->RelationPath.empty();
    });
}

}  // namespace

void PlantTending::Describe(engine::Type<PlantTending>& type) {
    type.Field("_boxes", &PlantTending::_boxes).Field("_eventId", &PlantTending::_eventId);
}

// One sown box below the moisture bound settles it as no. With one box watered and one empty, the
// answer is yes if the bag holds no seed and no if it does; a missing bag counts as no seed. Null
// entries are skipped.
bool PlantTending::IsTended() const {
    bool sown = false;
    bool empty = false;
    for (const engine::Ref<Plant_PlantingBox>& box : _boxes) {
        if (!box) {
            continue;
        }
        if (box->BoxState == Plant_PlantingBox::kEmpty) {
            empty = true;
        } else if (box->Moisture() < kWatered) {
            return false;
        } else {
            sown = true;
        }
    }
    if (!sown) {
        return false;
    }
    const PlantBag* bag = CurrentPlantBag();
    return !empty || !bag || !HoldsSeed(*bag);
}

void PlantTending::Update() {
    if (_sent || _eventId == 0 || !IsTended()) {
        return;
    }
    // Set before sending, so that a handler leading back here cannot send the event twice.
    _sent = true;
    EventMgr::Send(EventList::TriggerSceneEvent, _eventId);
}

}  // namespace game
