/*
 * Builds the world that the role tests share and gives them the means to steer and measure a role.
 * The constructor writes the content first, then rebuilds the profile and starts the first chapter
 * from it. The helpers advance the game themselves where an effect needs frames, so calling one
 * moves the world on.
 */
#include "role_test.h"

#include "game/data/saves/profile_data.h"

namespace game {

RoleTest::RoleTest() {
    for (const char* path :
         {"Roles/Role.yaml", "Roles/Figure.yaml", "Roles/Puppet.anim.yaml", "Art/Roles", "Settings",
          "UI", "Sprites", "Fonts", "Materials", "Shaders"}) {
        UseShipped(path);
    }
    WriteTable("ChapterConfig", "id,default_scene,default_role\n101,1,1");
    WriteTable("SceneConfig", "id,path,chapter\n1,Flat,101\n1000,Events,0");
    // Ids 7 to 9 are spare rows: 7 names a scene file, 8 has no path, and 9 names a file that a
    // test must write before it creates that entity.
    WriteTable("EntityConfig", "id,path\n1,Walker\n101,Walker\n7,Events\n8,\n9,Roles/Odd");
    WriteResource("UI/GamePanel.yaml", "template: UI/FPSPanel");  // The tests do the HUD's part.
    WriteResource("Events.yaml", "components: [SceneInfo]");
    // The floor is 40 wide with its top at y = 0, so a role can walk from -20 to 20.
    WriteResource("Flat.yaml", R"(
        components: [SceneInfo: {_runMode: Run, _canSwitchRole: true, _canUseLight: true}]
        children:
          - {name: Floor, layer: 13, tag: Ground,
             components: [BoxCollider: {size: [40, 1], offset: [0, -0.5]}]})");
    WriteResource("Walker.anim.yaml", R"(
        clips:
          idle: {loop: true, length: 2}
          move: {loop: true, length: 1}
          move_mud: {loop: true, length: 1}
          run: {loop: true, length: 1}
          push: {loop: true, length: 1}
          skin_idle: {loop: true, length: 1}
          skin03_idle: {loop: true, length: 1}
          skin03_takeup: {length: 0.5}
          skin03_takedown: {length: 0.5}
          step: {tracks: {Body: {position.x: {0: 0, 0.5: 0.4}}}})");
    // The doubled braces are literal YAML braces for fmt; the two single pairs take kWalk and
    // kRun.
    WriteResource("Walker.yaml", fmt::format(R"(
        template: Roles/Role
        components:
          - PropertyComponent: {{_moveSpeed: {}, _runSpeed: {}, _downhillSpeed: 0.7}}
          - RoleController: {{_canUseLight: true}}
          - RoleLayer: {{_offset: 100}}
        children: [{{name: Model, components: [Animator: {{controller: Walker}}]}}])",
                                             kWalk, kRun));
    WriteResource("Scenes/Eff/Moth_Ligh_Star.yaml", "name: Star");
    WriteResource("Scenes/Eff/Moth_Ligh_Over.yaml", "name: Over");

    ProfileData::Instance().Rebuild();
    GameManager::Instance().StartWorld(GameManager::kFirstChapter, true);
    RunSeconds(5.0f);
}

RoleController& RoleTest::AddVelmor(float x) {
    GameManager::Instance().CreateEntity(kVelmorId, {x, 0.0f, 0.0f});
    RunSeconds(0.2f);
    return *RoleController::Find(kVelmorId);
}

// The result is signed: moving from 1 to 0.75 gives -0.5.
float RoleTest::SpeedOf(const RoleController& role) {
    const float start = X(role);
    RunSeconds(0.5f);
    return (X(role) - start) / 0.5f;
}

void RoleTest::Steer(float side) {
    GameState::Flags().MoveDirection = {side, 0.0f};
    GameState::Flags().IsMoveKeyDown = side != 0.0f;
    // The flags and the event have to agree, so both are derived from side.
    GameInputManager::Instance().SendEvent(
        {.Value2 = {side, 0.0f}, .KeyState = side != 0.0f ? KeyState::Down : KeyState::Up});
    RunSeconds(0.1f);
}

void RoleTest::Press(KeyType key, float value, KeyState state) {
    GameInputManager::Instance().SendEvent({.Value = value, .KeyState = state, .KeyId = key});
}

}  // namespace game
