/*
 * Writes a tiny campaign into the test's resource store and steers the running game through it.
 * The constructor puts the tables, levels and templates in place before `Boot` registers the blank
 * panel and loads the profiles. Tests then call `StartGame`, which opens a world and waits in
 * `Settle`, itself built on `RunUntil`. `Reboot` repeats the start in a fresh application on the
 * same store, so the written files stay.
 */
#include "game_support/world_test.h"

#include "game/core/language/lang_mgr.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/additive_ui.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

class BlankPanel final : public AdditiveUI {};

}  // namespace

WorldTest::WorldTest() {
    for (const char* path :
         {"Roles/Role.yaml", "Roles/Figure.yaml", "Roles/Puppet.anim.yaml", "Settings", "UI", "Art",
          "Sprite", "Sprites", "Fonts", "Materials", "Shaders", "Sound"}) {
        UseShipped(path);
    }
    WriteResource("UI/GamePanel.yaml", "components: [BlankPanel]");
    WriteResource("UI/StartPanel.yaml", "components: [BlankPanel]");
    WriteResource("Levels/ChangeScene_1.yaml", "name: Empty");
    WriteResource("Levels/ChangeScene_2.yaml", "name: Empty");

    WriteTable("ChapterConfig",
               "id,default_scene,default_role,init_pos_x,save_point\n"
               "101,1,1,1,1\n102,3,1,2,2");
    // Row 4 names a level that is not written below, and row 5 a chapter that `ChapterConfig`
    // lacks; only rows 1 to 3 have both.
    WriteTable("SceneConfig",
               "id,path,chapter\n1,Shore,101\n2,Cellar,101\n3,Mill,102\n"
               "4,Missing,101\n5,Mill,999\n1000,Events,0");
    WriteTable("EntityConfig", "id,path\n1,Walker\n101,Walker");
    WriteTable("ItemConfig", "id,name\n1,Rope\n2,Oar");
    WriteTable("SavePointConfig",
               "id,can_overlay\n1,true\n2,true\n3,true\n4,true\n5,true\n6,true\n"
               "7,true\n8,true\n9,true\n20,false");
    WriteResource("Events.yaml", "components: [SceneInfo]");
    for (const char* level : {"Shore", "Cellar", "Mill"}) {
        WriteLevel(level, "");
    }
    WriteResource("Walker.anim.yaml", R"(
        clips:
          idle: {loop: true, length: 1}
          move: {loop: true, length: 1}
          run: {loop: true, length: 1}
          front_in: {length: 0.5}
          front_out: {length: 0.5})");
    WriteResource("Walker.yaml", R"(
        template: Roles/Role
        children: [{name: Model, components: [Animator: {controller: Walker}]}])");
    Boot();
}

void WorldTest::WriteLevel(std::string_view name, std::string_view children) {
    // The text ends inside the `children` list, so appended items need the same unindented dash.
    // The floor's box spans y from -1 to 0, which puts the ground at y = 0.
    constexpr std::string_view kBareLevel = R"(
components: [SceneInfo]
children:
- {name: Floor, layer: 13, tag: Ground, components: [BoxCollider: {size: [40, 1], offset: [0, -0.5]}]}
- {name: Gate, position: [5, 0], components: [SceneDoor: {_doorType: Point}]}
)";
    WriteResource(fmt::format("{}.yaml", name), std::string(kBareLevel).append(children));
}

void WorldTest::StartGame() {
    Game().StartWorld(GameManager::kFirstChapter, true);
    Settle();
}

void WorldTest::Reboot() {
    // Restarting drops the old application with its services, so the entry and all that `Boot`
    // sets up must be made again, in this order.
    Restart();
    SpawnEntry();
    Boot();
}

float WorldTest::RunUntil(const std::function<bool()>& condition) {
    constexpr float kPatience = 30.0f;
    float seconds = 0.0f;
    // The condition is asked before each frame, so 0 comes back if it already holds. Time is
    // counted in frames of 1/60 s, about 1800 until the limit, not by the clock.
    for (; !condition() && seconds < kPatience; seconds += kFrame) {
        RunFrames();
    }
    EXPECT_TRUE(condition()) << "timed out";
    return seconds;
}

void WorldTest::Settle() {
    constexpr int kFramesOfASave = 4;
    // A request made just before may need some frames to show; without them the condition could
    // still hold from the state before it.
    RunFrames(kFramesOfASave);
    RunUntil([] {
        return GameState::IsEnabledPlayerAndInput() && !GameState::Flags().IsLoading &&
               !GameUI::FindUI("TransitionPanel")->Owner().IsActiveSelf();
    });
    RunFrames(kFramesOfASave);
}

engine::SceneObject& WorldTest::InLevel(std::string_view path) {
    return *Game().CurrentScene()->Owner().Find(path);
}

float WorldTest::X(int entityId) {
    return RoleController::Find(entityId)->GetTransform().Position().x;
}

void WorldTest::Boot() {
    // The panel templates name this type, so it is registered before any of them loads.
    Types().Add<BlankPanel>();
    LangMgr::Initialize();
    GameUI::InitUI("TransitionPanel");
    GameManager::Instance();
    ProfileData::CheckProfilesWith(GameManager::CheckProfile);
    GameDataManager::Instance().CreateOrLoad(GameDataType::SettingData);
    GameDataManager::Instance().CreateOrLoad(GameDataType::ProfileData);
    EventMgr::Send(EventList::OnProfileDataLoaded);
}

}  // namespace game
