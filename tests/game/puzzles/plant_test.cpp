/*
 * Runs a small garden in a started game: a gardener faces a planting box, a rule table turns the
 * held item and the box's state into an action, and the box plants, waters, harvests or clears.
 * The seeds and the can live in one bag that the gardener, the boxes and the bag panel share, so
 * most tests begin by filling it. Two derived fixtures add the beds of a tending, which sends one
 * event when done, and the bag panel with its cells and shortcuts. Many waits sit just before or
 * just after a fade's end, so the times matter.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/event_mgr.h"
#include "game/core/input/key_event_data.h"
#include "game/core/main_context.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/puzzles/plant/item_cell_control.h"
#include "game/puzzles/plant/plant_box_actions.h"
#include "game/puzzles/plant/plant_control.h"
#include "game/puzzles/plant/plant_system_player.h"
#include "game/puzzles/plant/smart_tile.h"
#include "game/puzzles/plant/tile_map_box_control.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

constexpr int kBean = 1000001;    // a seed of a plant in three stages, harvested again and again
constexpr int kCress = 1000002;   // a seed of a plant that is ripe at once
constexpr int kCan = 1000003;     // the watering can, of three fills
constexpr int kPod = 1000004;     // produce
constexpr int kPebble = 1000005;  // an item with no kind
constexpr int kFiller = 1000100;  // the first of thirty more items
// Both seeds are of kind 220501, which the box plants; tip rows 1 and 2 are its hints.

/// A garden of one planting box, a water pipe and the gardener, in a started game. The box's rules:
/// a seed plants in the empty box, and anything or nothing harvests once it is planted.
class PlantGame : public WorldTest {
protected:
    PlantGame() {
        std::string items =
            "id,name,icon,title,content,durable,type,subType,food,grade,price\n"
            "1000001,Bean,,,,0,2100,220501,0,1,2\n"
            "1000002,Cress,,,,0,2100,220501,0,3,1\n"
            "1000003,Can,,,,3,2200,220601,0,0,0\n"
            "1000004,Pod,,,,0,2400,0,1,2,5\n"
            "1000005,Pebble,,,,0,2500,0,0,-1,0";
        // One filler for each slot of the bag, so a test can fill it with items that do not stack
        // with each other.
        for (int id = kFiller; id < kFiller + PlantBag::kSize; ++id) {
            items += fmt::format("\n{},Filler,,,,0,2600,0,0,0,0", id);
        }
        WriteTable("PlantItemConfig", items);
        // The pebble has a row with an empty path: it is known to the table but grows nothing.
        WriteTable("PlantRelationConfig",
                   "id,name,RelationPath\n1000001,Bean,Plants/Bean\n1000002,Cress,Plants/Cress\n"
                   "1000005,Pebble,");
        WriteTable("PlantTipsConfig",
                   "id,name,path\n1,Plant,Plants/Tip\n2,Harvest,Plants/HarvestTip");
        WriteResource("Plants/Tip.yaml", "name: Tip");
        WriteResource("Plants/HarvestTip.yaml", "name: HarvestTip");
        // Three stages with the last one ripe; after a harvest the plant falls back to stage 1
        // instead of going away.
        WriteResource("Plants/Bean.yaml", R"(
components: [PlantControl: {GrowStage: [{StageObject: S0}, {StageObject: S1}, {StageObject: S2}],
                            HarvestKind: RepeatHarvest, RegressStage: 1}]
children:
  - {name: S0, components: [SpriteRenderer]}
  - {name: S1, active: false, components: [SpriteRenderer]}
  - {name: S2, active: false, components: [SpriteRenderer]})");
        WriteResource("Plants/Cress.yaml", R"(
components: [PlantControl: {GrowStage: [{StageObject: S0}]}]
children: [{name: S0, components: [SpriteRenderer]}])");
        // The held item 99 stands for anything, so the bag can be picked up whatever is in hand.
        WriteResource("Plants/GroundBag.yaml", R"(
layer: 3
components: [BoxCollider: {size: [0.5, 0.5]}, SceneItem, Plant_ItemGain,
             SmartTile: {_boxItemAction: [{boxAction: ., HeldItemid: 99, boxState: [0], ActionCode: 1}]}])");
        StartGame();
        // The gardener stands at (40.5, 40.5) in the world and Aim one unit above, at (40.5,
        // 41.5), exactly the centre of the box. The pipe is one unit to the right. The rules are
        // tried from the top, so the can's rule has to stand before the one for 99, which would
        // match the can as well.
        _garden = &Spawn(R"(
name: Garden
position: [40, 40]
children:
  - name: Control
    components: [PlantGameControl: {PlayerController: ../Gardener}]
  - name: Gardener
    position: [0.5, 0.5]
    components: [PlayerController, PlantSystemPlayer: {_CheckDirectionPoint: Aim, ItemBag: Plants/GroundBag}]
    children: [{name: Aim, position: [0, 1]}]
  - name: Box
    position: [0.5, 1.5]
    layer: 3
    components:
      - BoxCollider: {size: [0.9, 0.9]}
      - SceneItem
      - Plant_PlantingBox: {Moist: Moist}
      - SmartTile:
          _boxItemAction:
            - {boxAction: ., HeldItemid: 220501, boxState: [0], boxTipsid: 1, ActionCode: 1}
            - {boxAction: ., HeldItemid: 1000003, boxState: [1], ActionCode: 4}
            - {boxAction: ., HeldItemid: 99, boxState: [1], boxTipsid: 2, ActionCode: 2}
    children: [{name: Moist, components: [SpriteRenderer: {color: [1, 1, 1, 0]}]}]
  - name: Pipe
    position: [1.5, 0.5]
    layer: 3
    components: [BoxCollider: {size: [0.9, 0.9]}, Plant_WaterPipe]
)");
        RunFrames(2);
    }

    static PlantBag& Bag() { return TheWorld().Bag(); }
    // The path is taken from the garden's root and must exist, as the result is dereferenced
    // unchecked.
    engine::SceneObject& Part(std::string_view path) const { return *_garden->Find(path); }
    template <class T>
    T& Part(std::string_view path) const {
        return *Part(path).GetComponent<T>();
    }
    PlantSystemPlayer& Player() const { return Part<PlantSystemPlayer>("Gardener"); }
    Plant_PlantingBox& Box() const { return Part<Plant_PlantingBox>("Box"); }
    SmartTile& Tile() const { return Part<SmartTile>("Box"); }

    /// Puts the item on shortcut 0 and takes it in hand.
    static void Hold(int itemId, int count = 1) {
        Bag().GainPlantItem(itemId, count);
        PlantBag::Shortcuts shortcuts;
        shortcuts.fill(PlantBag::kNowhere);
        const auto& items = Bag().BackpackItem();
        shortcuts[0] = static_cast<int>(std::ranges::find(items, itemId, &PlantItemData::ItemId) -
                                        items.begin());
        Bag().SetLockShortcutBarNumber(shortcuts);
        Bag().SwitchHandheld(0);
    }
    // Counts the first slot that holds the item; one that is not in the bag counts as 0.
    static int Count(int itemId) {
        const auto& items = Bag().BackpackItem();
        const auto entry = std::ranges::find(items, itemId, &PlantItemData::ItemId);
        return entry == items.end() ? 0 : entry->Count;
    }
    // Sends the key event itself instead of a device press, then gives the action a tenth of a
    // second to start.
    void PressTrigger() {
        EventMgr::Send(EventList::GameKeyEvent, KeyEventData{.KeyId = KeyType::Trigger});
        RunSeconds(0.1f);
    }
    // False both for a hint that was never created and for one that is hidden. The box creates its
    // hints from templates, hence the names ending in (Clone).
    bool TipShown(std::string_view tip = "Tip(Clone)") const {
        const auto shown = Part("Box").Find(tip);
        return shown && shown->IsActiveSelf();
    }

    engine::SceneObject* _garden = nullptr;
};

TEST_F(PlantGame, TheFacedTileIsOutlinedAndTakesTheItemInHand) {
    // Two seeds, so that one is left after planting and the count can show that exactly one was
    // used.
    Hold(kBean, 2);
    RunFrames();
    EXPECT_EQ(Player().FaceBox().Get(), &Tile());
    EXPECT_TRUE(TipShown());

    PressTrigger();
    ASSERT_TRUE(Box().Plant());
    EXPECT_EQ(Box().BoxState, Plant_PlantingBox::kPlanted);
    EXPECT_EQ(Count(kBean), 1);
    EXPECT_EQ(Box().Plant()->Stage(), 0);
    // The hint is what the next press does.
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(TipShown("HarvestTip(Clone)"));
}

TEST_F(PlantGame, TheMouseAimsAtATileButNotThroughAPanelOverIt) {
    Hold(kBean, 2);
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    // The garden in the middle of the view.
    const engine::Vec2 view(camera->GetTransform().Position());
    // Puts the box, at (0.5, 1.5) within the garden, on the camera's centre so that the mouse can
    // reach it on screen.
    _garden->GetTransform().SetPosition(engine::Vec3(view - engine::Vec2(0.5f, 1.5f), 0.0f));
    RunFrames(2);
    const engine::Vec2 box =
        camera->WorldToScreen(engine::Vec2(Part("Box").GetTransform().Position()));
    // Turned away from the box, so that only the mouse can aim at it.
    Part("Gardener/Aim").GetTransform().SetLocalPosition({0, -1, 0});
    engine::Devices().Post(engine::MouseMoved{box});
    RunFrames(2);
    EXPECT_TRUE(Player().IsMouseInTrigger());
    EXPECT_EQ(Player().FaceBox().Get(), &Tile());

    // A panel over the box, as the bag is when it is open: a click there is the panel's.
    Spawn(R"(
name: Cover
layer: 5
components: [RectTransform: {anchors: Stretch}, UiImage: {color: [0, 0, 0, 0.5]}])",
          MainContext::Instance().UiRoot());
    RunFrames(2);
    EXPECT_FALSE(Player().IsMouseInTrigger());
    EXPECT_EQ(Player().FaceBox().Get(), nullptr);
    // Press and release go into separate frames, so that the click is seen as a full one before
    // the box is checked.
    engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    RunFrames();
    engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    RunSeconds(0.2f);
    EXPECT_FALSE(Box().Plant());
    EXPECT_EQ(Count(kBean), 2);
}

TEST_F(PlantGame, RulesMatchByIdByKindOrAnythingInTableOrder) {
    // No rule of the box has the code 0, so 0 can stand for no match.
    const auto rule = [&](int held) {
        const SmartTile::BoxItemAction* it = Tile().MatchRule(held);
        return it ? it->ActionCode : 0;
    };
    EXPECT_EQ(rule(kBean), Plant_PlantingBox::kPlant);   // by kind
    EXPECT_EQ(rule(kCress), Plant_PlantingBox::kPlant);  // the same kind
    EXPECT_EQ(rule(kCan), 0);                            // only once planted
    EXPECT_EQ(rule(999), 0);                             // no row, no kind
    // The state is switched by hand without a plant, which is enough for the rules: they look at
    // the state and the held item alone.
    Box().SwitchState(Plant_PlantingBox::kPlanted);
    EXPECT_EQ(rule(kBean), Plant_PlantingBox::kHarvest);  // the kind rule is for the empty box
    EXPECT_EQ(rule(kCan), Plant_PlantingBox::kWater);     // the earlier of two that match
    EXPECT_EQ(rule(-1), Plant_PlantingBox::kHarvest);     // anything means nothing too
    EXPECT_EQ(rule(0), Plant_PlantingBox::kHarvest);
}

TEST_F(PlantGame, NothingIsPlantedOnceTheBagHoldsNoSeed) {
    Hold(kBean);
    RunFrames();
    ASSERT_EQ(Player().NowHandheldItem(), kBean);
    // The bag is written afresh, as a sort or a load does, without the hand being told.
    Bag().SetBackpackData({});
    ASSERT_EQ(Player().NowHandheldItem(), kBean);

    PressTrigger();
    EXPECT_FALSE(Box().Plant());
    EXPECT_EQ(Box().BoxState, Plant_PlantingBox::kEmpty);
}

TEST_F(PlantGame, ASeedWithoutAPlantIsKeptAndTheRoleStillChecks) {
    Hold(kPebble);
    Tile().SwitchHeldItem(kPebble);
    // The action is called directly, since no rule of the empty box accepts the pebble. The tile
    // is told the held item beforehand because a press would normally have done that.
    Box().ToAction(Plant_PlantingBox::kPlant);
    RunSeconds(0.1f);
    EXPECT_FALSE(Box().Plant());
    EXPECT_EQ(Count(kPebble), 1);
    EXPECT_TRUE(WasLogged("调用播放check"));
}

TEST_F(PlantGame, AOneStagePlantIsRipeAtOnceAndGoesWhenHarvested) {
    // One cress is planted and the other stays in the bag, so that the box has something to offer
    // again at the end.
    Hold(kCress, 2);
    PressTrigger();
    ASSERT_TRUE(Box().Plant());
    PressTrigger();
    // With the tenth of a second from the press this is 0.9 seconds into the harvest, and the
    // plant is still there; at 1.3 it has gone. Box state and hint change with its going, not with
    // the press.
    RunSeconds(0.8f);
    EXPECT_TRUE(Box().Plant());
    EXPECT_TRUE(TipShown("HarvestTip(Clone)"));
    RunSeconds(0.4f);
    EXPECT_FALSE(Box().Plant());
    EXPECT_EQ(Box().BoxState, Plant_PlantingBox::kEmpty);
    // The emptied box offers to sow again, not to harvest.
    EXPECT_FALSE(TipShown("HarvestTip(Clone)"));
    EXPECT_TRUE(TipShown());
}

// Covers a plant that outlives its harvest. It refuses one at stage 0, accepts it at stage 2, and
// then drops back to stage 1 while the box stays planted.
TEST_F(PlantGame, AStageSwitchedToIsOpaqueAndARepeatHarvestFallsBack) {
    Hold(kBean);
    PressTrigger();
    RunSeconds(1.0f);
    const engine::Ref<PlantControl> plant = Box().Plant();
    ASSERT_TRUE(plant);
    EXPECT_FALSE(plant->TryHarvest());

    plant->SwitchStage(2);
    // A single frame must be enough for the new stage to show at full opacity.
    RunFrames();
    const auto alpha = [&](std::string_view stage) {
        return plant->Owner().Find(stage)->GetComponent<engine::SpriteRenderer>()->Alpha();
    };
    EXPECT_EQ(alpha("S2"), 1.0f);
    EXPECT_TRUE(plant->TryHarvest());
    // Reading the stage earlier could catch the harvest under way; the fall to RegressStage is
    // checked after 1.1 seconds.
    RunSeconds(1.1f);
    EXPECT_EQ(plant->Stage(), 1);
    EXPECT_EQ(alpha("S1"), 1.0f);
    EXPECT_EQ(Box().BoxState, Plant_PlantingBox::kPlanted);
}

TEST_F(PlantGame, AShovelledPlantFadesOutAndEmptiesTheBox) {
    Hold(kBean);
    PressTrigger();
    ASSERT_TRUE(Box().Plant());
    Box().ToAction(Plant_PlantingBox::kShovel);
    // The plant must still be there after 25 frames and gone after 35, so the fade has to end
    // between the two.
    RunFrames(25);
    EXPECT_TRUE(Box().Plant());
    RunFrames(10);
    EXPECT_FALSE(Box().Plant());
    EXPECT_EQ(Box().BoxState, Plant_PlantingBox::kEmpty);

    // The box is bare by now. Shovelling it again changes nothing and is reported exactly once.
    Box().ToAction(Plant_PlantingBox::kShovel);
    RunFrames();
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("无植物无法铲除")));
}

TEST_F(PlantGame, WateringTakesAFillEachTimeAndThePipeRefillsTheCan) {
    // Watering needs the planted state but not a plant, so the state alone is set.
    Box().SwitchState(Plant_PlantingBox::kPlanted);
    Hold(kCan);
    // Brings the can from 3 fills to 2. The durable calls name no item, so the can has to be in
    // hand before this line. Two waterings then empty it, and the third press must not take it
    // below 0.
    Bag().ConsumeDurable(1.0f);
    PressTrigger();
    RunSeconds(1.0f);
    PressTrigger();
    RunSeconds(1.0f);
    EXPECT_EQ(Bag().GetItemDurable(), 0.0f);
    EXPECT_GE(Box().Moisture(), 0.99f);
    PressTrigger();  // dry: nothing more
    EXPECT_EQ(Bag().GetItemDurable(), 0.0f);

    auto& pipe = Part<Plant_WaterPipe>("Pipe");
    // Filling takes time: after 2.1 seconds the can is back at its full 3 and the pipe has stopped
    // by itself.
    pipe.ToAction(Plant_WaterPipe::kFill);
    RunSeconds(2.1f);
    EXPECT_EQ(Bag().GetItemDurable(), 3.0f);
    EXPECT_FALSE(pipe.IsRunning());

    pipe.ToAction(Plant_WaterPipe::kToggle);
    ASSERT_TRUE(pipe.IsRunning());
    // From one unit to the left of the pipe the gardener goes to three units to its right, and a
    // running pipe stops within a frame of that.
    Part("Gardener").GetTransform().Translate({4.0f, 0.0f});
    RunFrames();
    EXPECT_FALSE(pipe.IsRunning());
}

TEST_F(PlantGame, DiscardsGatherInOneBagNearTheRole) {
    Player().GenerateDiscardBag(kPod, 2, 0.0f);
    // The second discard has a count of 0 and the same item, yet the bag ends with two entries:
    // they are neither merged nor dropped.
    Player().GenerateDiscardBag(kPod, 0, 0.0f);
    auto bags = engine::FindComponents<Plant_ItemGain>();
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0]->Items().size(), 2u);

    // Three units away is too far for the first bag, so a second one is made.
    Part("Gardener").GetTransform().Translate({3.0f, 0.0f});
    Player().GenerateDiscardBag(kPod, 1, 0.0f);
    EXPECT_EQ(engine::FindComponents<Plant_ItemGain>().size(), 2u);
}

TEST_F(PlantGame, AFullBagLeavesOnTheGroundWhatItHasNoRoomFor) {
    // Leaves one slot of the bag free. The pods take it as one stack of two, and the pebble has to
    // stay on the ground.
    for (int id = kFiller; id < kFiller + PlantBag::kSize - 1; ++id) {
        Bag().GainPlantItem(id, 1);
    }
    Player().GenerateDiscardBag(kPod, 2, 0.0f);
    Player().GenerateDiscardBag(kPebble, 1, 0.0f);
    RunFrames();
    const engine::Ref<Plant_ItemGain> ground = engine::FindComponent<Plant_ItemGain>();
    ground->ToAction(Plant_ItemGain::kPickUp);
    RunFrames();
    // The reference turns false when the bag on the ground is destroyed, so this shows that a
    // partly emptied one is kept.
    ASSERT_TRUE(ground);
    EXPECT_EQ(Count(kPod), 2);
    ASSERT_EQ(ground->Items().size(), 1u);
    EXPECT_EQ(ground->Items()[0].ItemId, kPebble);

    // Taking a filler away frees a slot; the next pick-up takes the pebble, and the empty ground
    // bag goes.
    Bag().GainPlantItem(kFiller, -1);
    ground->ToAction(Plant_ItemGain::kPickUp);
    RunFrames();
    EXPECT_FALSE(ground);
    EXPECT_EQ(Count(kPebble), 1);
}

TEST_F(PlantGame, TheRoleTurnsToTheTileByWholeRows) {
    auto& role = Part<PlayerController>("Gardener");
    role.SetDirection(DirectionEnum::Right);
    // The gardener is at (40.5, 40.5), so the box lies 0.8 to the left and 0.8 up. Its row, 41,
    // differs from the gardener's 40, and that makes the role turn up and not left.
    Part("Box").GetTransform().SetPosition(engine::Vec3{39.7f, 41.3f, 0.0f});  // up and left
    Part("Gardener/Aim").GetTransform().SetLocalPosition(engine::Vec3{-1.0f, 1.0f, 0.0f});
    RunFrames();
    ASSERT_TRUE(Player().FaceBox());
    Player().CheckInteractive();
    EXPECT_EQ(role.Dir(), engine::Vec2(0.0f, 1.0f));

    // Aim now falls on the pipe, which has no SmartTile. Nothing is faced, so the press must leave
    // the role's direction as it was.
    Part("Gardener/Aim").GetTransform().SetLocalPosition(engine::Vec3{1.0f, 0.0f, 0.0f});
    RunFrames();
    EXPECT_FALSE(Player().FaceBox());
    role.SetDirection(DirectionEnum::Left);
    PressTrigger();
    EXPECT_EQ(role.Dir(), engine::Vec2(-1.0f, 0.0f));

    // On the role's own square, left of it: it turns left, not its back to the tile.
    Part("Box").GetTransform().SetPosition(engine::Vec3{40.0f, 40.5f, 0.0f});
    Part("Gardener/Aim").GetTransform().SetLocalPosition(engine::Vec3{-1.0f, 0.0f, 0.0f});
    RunFrames();
    ASSERT_TRUE(Player().FaceBox());
    Player().CheckInteractive();
    EXPECT_EQ(role.Dir(), engine::Vec2(-1.0f, 0.0f));
}

TEST_F(PlantGame, SwitchingTheHandRefreshesTheHintAndEmptyHandHidesIt) {
    RunFrames();
    ASSERT_TRUE(Player().FaceBox());
    EXPECT_FALSE(TipShown());
    // The hint has to appear with the change of hand itself, as no frame runs between here and the
    // check.
    Hold(kBean);
    EXPECT_TRUE(TipShown());
    Tile().SwitchHeldItem(kCan);  // no rule: the hint stays
    EXPECT_TRUE(TipShown());
    Tile().SwitchHeldItem(SmartTile::kNoHeldItem);
    EXPECT_FALSE(TipShown());
}

// The end of the tending

/// Two more boxes under a tending that sends event 7; the garden's own box stands apart.
class PlantTendingTest : public PlantGame {
protected:
    // The listener collects the ids of scene events in _sent, from before the beds exist, so an
    // event sent too early is caught as well.
    PlantTendingTest() {
        _listener = EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                                  EventCallback::Of<int>([this](int id) { _sent.push_back(id); }));
        // The beds have no collider and no tile, so the gardener never faces them; the tests call
        // the boxes' actions directly.
        _beds = &Spawn(R"(
name: Beds
components: [PlantTending: {_boxes: [A, B], _eventId: 7}]
children:
  - {name: A, components: [Plant_PlantingBox: {Moist: Moist}], children: [{name: Moist, components: [SpriteRenderer: {color: [1, 1, 1, 0]}]}]}
  - {name: B, components: [Plant_PlantingBox: {Moist: Moist}], children: [{name: Moist, components: [SpriteRenderer: {color: [1, 1, 1, 0]}]}]}
)");
        RunFrames(2);
    }
    // The callback holds a pointer to the fixture, so it must be removed before the fixture goes.
    ~PlantTendingTest() override { EventMgr::RemoveSingle(_listener); }

    Plant_PlantingBox& Bed(std::string_view name) const {
        return *_beds->Find(name)->GetComponent<Plant_PlantingBox>();
    }
    /// Waters the bed with the can in hand, and lets the soil darken.
    void Water(std::string_view name) {
        Bed(name).ToAction(Plant_PlantingBox::kWater);
        RunSeconds(1.0f);
    }

    engine::SceneObject* _beds = nullptr;
    std::vector<int> _sent;
    int _listener = 0;
};

// Steps through the conditions one at a time: a bare bed with a bean in the bag, then a sown but
// dry bed, then both sown and wet. The last of these sends event 7.
TEST_F(PlantTendingTest, EndsOnceEveryBedIsSownAndWatered) {
    Hold(kCan);
    Bag().GainPlantItem(kBean, 1);
    Bed("A").SwitchState(Plant_PlantingBox::kPlanted);
    Water("A");
    EXPECT_TRUE(_sent.empty()) << "a bed is left to sow while the bag holds seed";

    Bed("B").SwitchState(Plant_PlantingBox::kPlanted);
    RunFrames(2);
    EXPECT_TRUE(_sent.empty()) << "a sown bed is still dry";
    Water("B");
    EXPECT_THAT(_sent, testing::ElementsAre(7));

    // Cut and sown again, it is still tended: the event is not sent twice.
    Bed("B").SwitchState(Plant_PlantingBox::kEmpty);
    RunFrames(2);
    Bed("B").SwitchState(Plant_PlantingBox::kPlanted);
    RunFrames(2);
    EXPECT_THAT(_sent, testing::ElementsAre(7));
}

// A bare bed is excused when the bag has nothing to plant in it, but at least one bed must be sown
// and watered.
TEST_F(PlantTendingTest, ABedWithNoSeedLeftForItMayStayEmpty) {
    Hold(kCan);
    RunFrames(2);
    EXPECT_TRUE(_sent.empty()) << "nothing sown is no tending, even with no seed";

    // The pebble is in the bag but has no plant path, so it must not count as seed for the bare
    // bed B.
    Bag().GainPlantItem(kPebble, 1);  // no plant grows from it
    Bed("A").SwitchState(Plant_PlantingBox::kPlanted);
    Water("A");
    EXPECT_THAT(_sent, testing::ElementsAre(7));
}

// Moisture stays in the soil when the plant goes, so wetness alone must not count as tended.
// Sowing the bed again completes the tending without another watering.
TEST_F(PlantTendingTest, AWetBedThatIsCutBareCountsAsEmpty) {
    Hold(kCan);
    Bag().GainPlantItem(kCress, 1);
    Bed("A").SwitchState(Plant_PlantingBox::kPlanted);
    Bed("B").SwitchState(Plant_PlantingBox::kPlanted);
    Water("A");
    Bed("A").SwitchState(Plant_PlantingBox::kEmpty);
    Water("B");
    EXPECT_TRUE(_sent.empty()) << "the wet, bare bed still wants the cress in the bag";
    Bed("A").SwitchState(Plant_PlantingBox::kPlanted);
    RunFrames(2);
    EXPECT_THAT(_sent, testing::ElementsAre(7));
}

// The order of a tile block's sprites

TEST_F(PlantGame, ABlockLiftsItsGroupsByTheirRows) {
    // One block in the row below 0 and one in the row above it, where a higher row is drawn 20
    // further back.
    for (const float y : {-0.5f, 0.5f}) {
        engine::SceneObject& block = Spawn(fmt::format(R"(
position: [0, {}]
components: [TileMapBoxControl: {{correct: 3, m_add: [{{AddObject: [Lifted], AddCount: 2}}]}}]
children:
  - {{name: Lifted, components: [SpriteRenderer: {{sortingOrder: 1}}]}}
  - {{name: Plain, components: [SpriteRenderer: {{sortingOrder: 1}}]}}
)",
                                                       y));
        RunFrames();
        const auto order = [&](std::string_view name) {
            return block.Find(name)->GetComponent<engine::SpriteRenderer>()->SortingOrder();
        };
        // A group with AddCount 2 stands 40 above a plain sprite in the same row. Below 0 that is
        // 2 * 20 + 1 + 3 = 44 against 4, above it 24 against -16; the 1 is the sprite's own order
        // and the 3 comes from correct.
        EXPECT_EQ(order("Lifted"), (y < 0 ? 2 : 1) * 20 + 1 + 3) << y;
        EXPECT_EQ(order("Plain"), 1 + 3 - (y < 0 ? 0 : 20)) << y;
    }
}

// The bag panel

class PlantBagPanel : public PlantGame {
protected:
    // Writes a cell for each bag slot and each shortcut, and the same number of paths to them,
    // from the bag's own constants. Cells and paths must be in the same order, since a cell's
    // index is taken as its slot's.
    PlantBagPanel() {
        std::string cells;
        std::string paths;
        for (int i = 0; i < PlantBag::kSize; ++i) {
            cells += fmt::format(
                "      - {{name: C{0}, components: [ItemCellControl: {{EquipIcon: E}}], "
                "children: [{{name: E, active: false}}]}}\n",
                i);
            paths += fmt::format("{}Cells/C{}", i == 0 ? "" : ", ", i);
        }
        std::string shortcuts;
        std::string shortcutPaths;
        for (int i = 0; i < PlantBag::kShortcutCount; ++i) {
            shortcuts += fmt::format(
                "      - {{name: S{}, components: [ItemCellControl: {{IsShortcutBar: true}}]}}\n",
                i);
            shortcutPaths += fmt::format("{}Shortcuts/S{}", i == 0 ? "" : ", ", i);
        }
        _panel = Spawn(fmt::format(R"(
components:
  - GameBagPanel: {{_BagCell: [{}], _ShortcutBarCell: [{}], _plantRightMenu: Menu, DiscardPanel: Discard,
                   Up: Up, Down: Down}}
children:
  - {{name: Up, active: false}}
  - {{name: Down, active: false}}
  - {{name: Discard, active: false}}
  - name: Menu
    components: [PlantRightMenu: {{Button_Two: Two, Button_Three: Three, DiscardObject: ../Discard, GBP: ..}}]
    children: [{{name: Two, active: false}}, {{name: Three, active: false}}]
  - name: Cells
    children:
{}
  - name: Shortcuts
    children:
{}
)",
                                   paths, shortcutPaths, cells, shortcuts))
                     .GetComponent<GameBagPanel>();
        RunFrames();
    }

    ItemCellControl& Cell(int i) const { return *_panel->BagCells()[static_cast<std::size_t>(i)]; }
    // Lists the item ids by slot and drops the empty ones at the end. A gap in the middle stays as
    // a 0, so comparing lists also shows that items lie close together.
    std::vector<int> Slots() const {
        std::vector<int> ids;
        for (const PlantItemData& item : Bag().BackpackItem()) {
            ids.push_back(item.ItemId);
        }
        while (!ids.empty() && ids.back() == 0) {
            ids.pop_back();
        }
        return ids;
    }
    // Follows the player's way through the menu, and the order counts: the first call chooses the
    // cell that the other two act on.
    void Equip(int cell, int shortcut) {
        _panel->OpenRightMeum(Cell(cell));
        _panel->OpenEquipMode();
        _panel->SelectEquipPosition(shortcut);
    }
    // Gives the bag slot that the shortcut points at, not an item id, or kNowhere for a free
    // place.
    static int Shortcut(int i) {
        return Bag().GetLockShortcutBarNumber()[static_cast<std::size_t>(i)];
    }
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 0; i < PlantBag::kSize; ++i) {
            if (Cell(i).IsEquipMarked()) {
                marked.push_back(i);
            }
        }
        return marked;
    }

    engine::Ref<GameBagPanel> _panel;
};

// The key goes 1, 2, 3 and back to 1. Grades give cress 3, pod 2, bean 1, pebble -1, and prices
// pod 5, bean 2, cress 1, pebble 0, both from high to low.
TEST_F(PlantBagPanel, SortingCyclesItsKeysAndLeavesEmptySlotsLast) {
    for (const int id : {kPebble, kPod, kBean, kCress}) {
        Bag().GainPlantItem(id, 1);
    }
    Equip(0, 4);       // the pebble, whose grade is below that of an empty slot
    _panel->ToSort();  // by kind, those without one last
    EXPECT_EQ(_panel->SortKey(), 1);
    EXPECT_EQ(Slots().size(), 4u);
    // Bean and cress share their kind, so either may come first under this key.
    EXPECT_TRUE(Slots()[0] == kBean || Slots()[0] == kCress);
    _panel->ToSort();  // by grade
    EXPECT_EQ(Slots(), (std::vector{kCress, kPod, kBean, kPebble}));
    EXPECT_EQ(Shortcut(4), 3);  // the shortcut follows its item
    _panel->ToSort();           // by price
    EXPECT_EQ(Slots(), (std::vector{kPod, kBean, kCress, kPebble}));
    _panel->ToSort();
    EXPECT_EQ(_panel->SortKey(), 1);

    Bag().GainPlantItem(kCan, 1);
    EXPECT_EQ(Slots().size(), 5u);
    EXPECT_EQ(Slots().back(), kCan);

    // The order itself puts an empty slot after any item, whatever the key.
    const PlantItemData& pebble = Bag().BackpackItem()[3];
    // A default PlantItemData is an empty slot. Both directions are checked because a comparison
    // that held both ways would not be a valid sort order.
    for (const int key : {1, 2, 3}) {
        EXPECT_TRUE(GameBagPanel::SortsBefore(key, pebble, {})) << key;
        EXPECT_FALSE(GameBagPanel::SortsBefore(key, {}, pebble)) << key;
    }
}

TEST_F(PlantBagPanel, EquippingMovesTheItemAndTakesOffWhatWasThere) {
    Bag().GainPlantItem(kBean, 1);
    Bag().GainPlantItem(kCan, 1);
    Equip(0, 2);
    // The same item on a second place leaves the first one free, so an item is never on two
    // shortcuts. Equipping the can onto place 5 then pushes the bean off, and the mark moves to
    // cell 1.
    Equip(0, 5);
    EXPECT_EQ(Shortcut(2), PlantBag::kNowhere);
    EXPECT_EQ(Shortcut(5), 0);
    Equip(1, 5);
    EXPECT_EQ(Shortcut(5), 1);
    EXPECT_THAT(Marked(), testing::ElementsAre(1));
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Normal);
}

TEST_F(PlantBagPanel, ThePlaceInHandAndTheHandAgree) {
    Bag().GainPlantItem(kBean, 1);
    Bag().GainPlantItem(kCan, 1);
    // Place 0 is in hand while still free, so the hand is empty until an item is put there. It
    // must then follow without another switch.
    Bag().SwitchHandheld(0);
    ASSERT_EQ(Bag().HandheldItem(), 0);
    Equip(0, 0);  // onto the place in hand
    EXPECT_EQ(Bag().HandheldItem(), kBean);
    Equip(1, 3);  // onto another: the hand keeps the bean
    EXPECT_EQ(Bag().HandheldItem(), kBean);
    // RemoveEquip gets no cell of its own here; the one chosen by opening the menu just before is
    // taken off.
    _panel->OpenRightMeum(Cell(0));
    _panel->RemoveEquip(nullptr);
    EXPECT_EQ(Bag().HandheldItem(), 0);

    Equip(1, 1);
    Bag().SwitchHandheld(1);
    ASSERT_EQ(Bag().HandheldItem(), kCan);
    // A count of -1 uses up the single bean, and the can slides from slot 1 to slot 0. Unlike
    // after a sort, the hand does not follow it and ends up empty.
    Bag().GainPlantItem(kBean, -1);  // the gap closes: the can moves from under the place in hand
    EXPECT_EQ(Bag().HandheldItem(), 0);
}

TEST_F(PlantBagPanel, MarksAreClearedBeforeTheEquippedCellsAreMarked) {
    for (const int id : {kPod, kPebble, kCress}) {
        Bag().GainPlantItem(id, 1);
    }
    Equip(0, 0);  // the pod
    ASSERT_THAT(Marked(), testing::ElementsAre(0));
    // The second sort puts the pod, of grade 2, behind the cress, of grade 3, so it goes from slot
    // 0 to slot 1. A mark left over on cell 0 would show up as a second entry.
    _panel->ToSort();
    _panel->ToSort();  // by grade: cress, pod, pebble
    ASSERT_EQ(Slots(), (std::vector{kCress, kPod, kPebble}));
    EXPECT_THAT(Marked(), testing::ElementsAre(1));
}

TEST_F(PlantBagPanel, FiltersTestTheTypeAndOneTheKind) {
    // The item ids that each filter lets through; 3 matches none of these items, and 6 takes both
    // the pod's type and the fillers'.
    const std::vector<std::pair<int, std::vector<int>>> listed{
        {1, {kBean, kCress}}, {2, {kCan}},    {3, {}},
        {4, {kBean, kCress}}, {5, {kPebble}}, {6, {kPod, kFiller}}};
    for (const auto& [filter, ids] : listed) {
        // Testing the items that should not pass as well catches a filter that lets too much
        // through.
        for (const int id : {kBean, kCress, kCan, kPod, kPebble, kFiller}) {
            EXPECT_EQ(GameBagPanel::PassesFilter(filter, id),
                      (std::ranges::find(ids, id) != ids.end()))
                << "filter " << filter << ", item " << id;
        }
    }
}

TEST_F(PlantBagPanel, TheDiscardModeIgnoresEmptyCellsAndStaysOn) {
    Bag().GainPlantItem(kPod, 3);
    _panel->OpenAllDiscardMode();
    ASSERT_EQ(_panel->State(), GameBagPanel::BagState::AllDiscard);
    // Cell 5 is empty, as the pods fill slot 0 alone, so there is nothing to ask a count for.
    _panel->OpenRightMeum(Cell(5));
    EXPECT_FALSE(_panel->Owner().Find("Discard")->IsActiveSelf());

    _panel->OpenRightMeum(Cell(0));
    EXPECT_TRUE(_panel->Owner().Find("Discard")->IsActiveSelf());
    // A count of -1 means the whole stack: all 3 pods go to the ground as one entry. The mode
    // stays on for the next cell until it is toggled off below.
    _panel->ToDiscard(-1);
    EXPECT_EQ(Count(kPod), 0);
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::AllDiscard);
    const auto ground = engine::FindComponent<Plant_ItemGain>();
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->Items().at(0).Count, 3);

    _panel->OpenAllDiscardMode();
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Normal);
}

TEST_F(PlantBagPanel, AMenuDiscardOfSomeReturnsToNormal) {
    Bag().GainPlantItem(kPod, 3);
    _panel->SwitchState(GameBagPanel::BagState::Normal);
    _panel->OpenRightMeum(Cell(0));
    _panel->OpenDiscardMode();
    ASSERT_EQ(_panel->State(), GameBagPanel::BagState::InDiscard);
    // Discards 2 of the 3 pods and, unlike the mode above, goes back to Normal after one use. The
    // call for 1 more further down must therefore change nothing.
    _panel->ToDiscard(2);
    EXPECT_EQ(Count(kPod), 1);
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Normal);
    _panel->ToDiscard(1);  // not in a discard mode
    EXPECT_EQ(Count(kPod), 1);
}

TEST_F(PlantBagPanel, DigitsAndTheWheelChooseTheShortcutRoundTheBar) {
    // Runs a frame after each edge, so that a key counts as released before the next one is
    // pressed.
    const auto press = [&](engine::Key key) {
        engine::Devices().Post(engine::KeyChanged{.key = key, .down = true});
        RunFrames();
        engine::Devices().Post(engine::KeyChanged{.key = key, .down = false});
        RunFrames();
    };
    const auto wheel = [&](float notches) {
        engine::Devices().Post(engine::WheelTurned{.notches = {0.0f, notches}});
        RunFrames();
    };
    Bag().GainPlantItem(kCan, 1);
    Equip(0, 9);
    // The digits follow the keyboard: 1 to 9 choose places 0 to 8, and 0 the last place, 9. Digit
    // 3 further down thus gives place 2.
    press(engine::Key::Digit0);
    EXPECT_EQ(_panel->FocusedShortcut(), 9);
    EXPECT_EQ(Bag().HandheldItem(), kCan);
    // A turn down goes one place on and wraps from 9 to 0; a turn up goes back across the same
    // edge. The hand changes along with the focus, empty on place 0 and the can on place 9.
    wheel(-1.0f);
    EXPECT_EQ(_panel->FocusedShortcut(), 0);
    EXPECT_EQ(Bag().HandheldItem(), 0);
    wheel(1.0f);
    EXPECT_EQ(_panel->FocusedShortcut(), 9);
    press(engine::Key::Digit3);
    EXPECT_EQ(_panel->FocusedShortcut(), 2);
}

TEST_F(PlantBagPanel, TabOpensAndClosesOnlyFromRest) {
    // The half second lets the panel finish opening or closing before its state is read.
    const auto tab = [&] {
        EventMgr::Send(EventList::GameKeyEvent, KeyEventData{.KeyId = KeyType::Tab});
        RunSeconds(0.5f);
    };
    tab();
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Normal);
    EXPECT_TRUE(_panel->Owner().Find("Up")->IsActiveSelf());
    // While items are being discarded Tab is ignored, so the panel can close only after the mode
    // has been toggled off.
    _panel->OpenAllDiscardMode();
    tab();
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::AllDiscard);
    _panel->OpenAllDiscardMode();
    tab();
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Close);
    EXPECT_FALSE(_panel->Owner().Find("Up")->IsActiveSelf());
}

TEST_F(PlantBagPanel, TheMenuKeyPutsAwayWhatTheBagHasOutBeforeItOpensTheMenu) {
    Bag().GainPlantItem(kPod, 3);
    _panel->SwitchOpen();
    _panel->OpenRightMeum(Cell(0));
    _panel->OpenDiscardMode();
    ASSERT_EQ(_panel->State(), GameBagPanel::BagState::InDiscard);
    // Each press undoes one layer: the open count, then the bag, and the third time the menu
    // itself opens. The pods are counted after the first press to show that backing out discards
    // nothing.
    ItemTabPanel::ShowTab(KeyType::ShowExitMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Normal) << "the count goes first";
    EXPECT_EQ(Count(kPod), 3);
    ItemTabPanel::ShowTab(KeyType::ShowExitMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(_panel->State(), GameBagPanel::BagState::Close);
    EXPECT_FALSE(GameUI::IsShown("TabPanel"));
    ItemTabPanel::ShowTab(KeyType::ShowExitMenu);
    RunSeconds(0.5f);
    EXPECT_TRUE(GameUI::IsShown("TabPanel"));
}

}  // namespace
}  // namespace game
