/*
 * Adds the puzzle types to the type registry in one function, so that content can refer to them by
 * name. The registry is passed in and nothing is kept here. Type arguments are spelled out in each
 * call, which is why the header of each puzzle is included here, while callers see only the
 * declaration in types.h. The calls group types that belong together, such as a lock and its
 * buttons, though some lines collect several small puzzles.
 */
#include "game/puzzles/types.h"

#include "engine/object/describe.h"
#include "game/puzzles/evidence/diary.h"
#include "game/puzzles/evidence/motion_panel.h"
#include "game/puzzles/evidence/observe_panel.h"
#include "game/puzzles/evidence/selection_of_suspects.h"
#include "game/puzzles/hotspots/little_game_mouse_event_emit.h"
#include "game/puzzles/hotspots/little_game_trigger.h"
#include "game/puzzles/hotspots/texture_erasure.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/locks/animal_screwdriver.h"
#include "game/puzzles/locks/lion_crutch.h"
#include "game/puzzles/locks/lion_safe.h"
#include "game/puzzles/locks/magic_box.h"
#include "game/puzzles/locks/password_box.h"
#include "game/puzzles/locks/password_door.h"
#include "game/puzzles/locks/phone.h"
#include "game/puzzles/locks/repairman_box.h"
#include "game/puzzles/locks/sluice_gate.h"
#include "game/puzzles/locks/spider_lock.h"
#include "game/puzzles/locks/statue_birds.h"
#include "game/puzzles/locks/stone_turntable.h"
#include "game/puzzles/locks/tools_box.h"
#include "game/puzzles/locks/torch.h"
#include "game/puzzles/mechanical/cabinet_hrd.h"
#include "game/puzzles/mechanical/divine_ball.h"
#include "game/puzzles/mechanical/gear_mechanism.h"
#include "game/puzzles/mechanical/gear_mechanism_parts.h"
#include "game/puzzles/mechanical/general_door_lock.h"
#include "game/puzzles/mechanical/safety_switch.h"
#include "game/puzzles/mechanical/safety_switch_parts.h"
#include "game/puzzles/mechanical/star_wall.h"
#include "game/puzzles/mechanical/stone_code.h"
#include "game/puzzles/mechanical/stone_code_btn.h"
#include "game/puzzles/mechanical/stone_code_slot.h"
#include "game/puzzles/mechanical/stone_elevator.h"
#include "game/puzzles/mechanical/stopped_clock.h"
#include "game/puzzles/mechanical/underground_door.h"
#include "game/puzzles/open_little_game_button.h"
#include "game/puzzles/pages/base_page.h"
#include "game/puzzles/pages/base_page_controller.h"
#include "game/puzzles/pages/page_trigger.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/puzzles/plant/item_cell_control.h"
#include "game/puzzles/plant/plant_box_actions.h"
#include "game/puzzles/plant/plant_control.h"
#include "game/puzzles/plant/plant_game_control.h"
#include "game/puzzles/plant/plant_right_menu.h"
#include "game/puzzles/plant/plant_system_player.h"
#include "game/puzzles/plant/plant_tending.h"
#include "game/puzzles/plant/smart_tile.h"
#include "game/puzzles/plant/tile_map_box_control.h"
#include "game/puzzles/puzzle_prop.h"

namespace game {

// A new puzzle class needs its header above and an entry here. Code that reads content looks types
// up by name, as the codec of ActionListOf does with Find, and a name that was not added cannot be
// found that way.
void RegisterPuzzleTypes(engine::TypeRegistry& types) {
    // PuzzleProp describes a method and no fields: what content needs from it is the name Open,
    // which a call list gives as its target method.
    types.Add<LittleGamePanel, OpenLittleGameButton, PuzzleProp>();
    types.Add<BasePage, CheckPage, LittleGamePage, BasePageController, LittleGameMainPage,
              CheckMainPage, PageTrigger>();
    types.Add<LittleGameTriggerEventData, LittleGameTrigger, TextureErasure,
              LittleGameMouseEventEmit>();
    types.Add<ToolsBox, ToolsBoxCoin>();
    types.Add<G_GeneralDoorLockPuzzle>();
    types.Add<UndergroundDoor, UndergroundDoor_Gear>();
    types.Add<S05_LionSafe, S05_LionSafeButton>();
    types.Add<S05_LionCrutch>();
    // Nested types are listed beside their owner under their qualified name. They must be public
    // in the owner, or this line does not compile.
    types.Add<S04_AnimalScrewdriver, S04_AnimalScrewdriver::NeedConfig, S04_AnimalScrewdriverBut,
              Screwdriver_S>();
    types.Add<RepairmanBoxPanel, RepairmanBoxGear, RepairmanBoxGearController>();
    types.Add<ScrollLine, S03_SpiderLock>();
    types.Add<PasswordBox>();
    types.Add<PasswordDoorPoint, PasswordDoorButton, S03_PasswordDoor>();
    types.Add<S03_SluiceGate>();
    types.Add<S03_StatueBird_L, S03_StatueBird_R>();
    types.Add<StoneTurntable, StoneTurntableItem>();
    types.Add<CabinetHRD>();
    types.Add<S03_StoneCode, S03_StoneCodeSlot, S03_StoneCodeBtn>();
    types.Add<StoneElevator, StoneElevatorItem>();
    types.Add<S06_SelectionOfSuspects, S06_MotnPanel, S08_Diary, GbserveLittleGame>();
    types.Add<StoppedClock, StoppedClockRing, StoppedClockRing::RayData>();
    types.Add<MagicBox, S04_Phone, S04_PhoneBtn, S04_Torch>();
    types.Add<StarWall_Star, StarWall, DivineBall>();
    types.Add<S05_SafetySwitchBatteryGroup, S05_SafetySwitchBatteryPoint, S05_SafetySwitchBattery,
              S05_SafetySwitchBatteryVirtualLine, S05_SafetySwitchBatteryLine, S05_SafetySwitch>();
    types.Add<GearMechanism_Gear, GearMechanism_Floor, GearMechanism_SelectGear, GearMechanism>();
    types.Add<GameBagPanel, ItemCellControl, BagPanelTab, PlantRightMenu>();
    types.Add<PlantGameControl, PlantSystemPlayer, PlantControl, PlantControl::S_GrowStage,
              PlantControl::S_Product>();
    // BoxItemAction and BoxSaveData are plain structs, not components. They are listed because
    // they have a Describe of their own and are the types of fields in SmartTile. BoxSaveData
    // stands at namespace level, and SmartTile::BoxSaveData is only an alias of it, so it is added
    // once.
    types.Add<SmartTile, SmartTile::BoxItemAction, BoxSaveData, PlantBoxAction, Plant_PlantingBox,
              Plant_WaterPipe, Plant_ItemGain, PlantTending>();
    // AddRenderer is the element type of the m_add field, which content fills in. TileBoxManager
    // and TileBoxControl describe no fields, so their entries make them known by name and nothing
    // more.
    types.Add<TileMapBoxControl, TileMapBoxControl::AddRenderer, TileBoxManager, TileBoxControl>();
}

}  // namespace game
