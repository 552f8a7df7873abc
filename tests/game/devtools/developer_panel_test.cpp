#include "engine/object/scene.h"
#include "engine/render/light.h"
#include "engine/render/post_stack.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/core/game_state.h"
#include "game/devtools/panel/pe_control_panel.h"
#include "game/devtools/panel/save_file_create.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/rim_light_switch.h"
#include "game/scene/scene_state.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The panel's template in small: its buttons, its three state labels and two effect toggles.
constexpr std::string_view kPanel = R"(
components:
  - RectTransform: {anchors: Stretch}
  - UINavigation: {_manualControl: true}
  - PEControlPanel:
      _ConsoleBtn: Console
      _UnlockRoleBtn: Release
      _CloseBtn: Close
      _UpdateBtn: Update
      _EdgeBtn: Rim
      _Light2DBtn: Lights
      _Mirrorbtn: Mirrors
      _EdgeText: RimState
      _Light2DSText: LightsState
      _MirrorText: MirrorsState
      toggles: [Effect1, Effect2]
      PostNames: [Effect1/Label, Effect2/Label]
children:
  - {name: Console, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Release, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Close, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Update, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Rim, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Lights, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: Mirrors, components: [RectTransform, NavigationButton: {_buttonType: true}]}
  - {name: RimState, components: [RectTransform, Text]}
  - {name: LightsState, components: [RectTransform, Text]}
  - {name: MirrorsState, components: [RectTransform, Text]}
  - &effect
    name: Effect1
    active: false
    components: [RectTransform, NavigationButton: {_buttonType: true}, Toggle, NavigationToggle]
    children: [{name: Label, components: [RectTransform, Text]}]
  - {<<: *effect, name: Effect2}
)";

class DeveloperPanel : public WorldTest {
protected:
    DeveloperPanel() {
        WriteResource("UI/PEControlPanel.yaml", kPanel);
        WriteResource("Shaders/Rim.shader", "void main() { result = vec4(0.0); }");
        WriteResource("Rim.yaml",
                      "components: [SpriteRenderer, HighlightOffsetControl: {_sprite: .}]");
    }

    static PEControlPanel& Show() { return *GameUI::Show<PEControlPanel>(); }
    static engine::SceneObject& Part(std::string_view name) {
        return *GameUI::FindUI("PEControlPanel")->Owner().Find(name);
    }
    /// Selects the button as a click or the confirm key does.
    void Press(std::string_view button) {
        const auto item = Part(button).GetComponent<NavigationButton>();
        item->Navigation()->SelectItem(item);
        RunFrames(2);
    }
    static std::string Label(std::string_view name) {
        return Part(name).GetComponent<engine::Text>()->GetText();
    }
    static engine::Toggle& Effect(int slot) {
        return *Part(fmt::format("Effect{}", slot)).GetComponent<engine::Toggle>();
    }
    static std::vector<bool> ActiveEffects(std::string_view volume) {
        std::vector<bool> active;
        for (const auto& it : InLevel(volume).GetComponent<engine::PostVolume>()->Settings()) {
            active.push_back(it->active);
        }
        return active;
    }
    void Teleport(int level) {
        Game().TeleportScene({.sceneId = level, .targetDoorName = "Gate"});
        Settle();
    }
};

constexpr std::string_view kLamps = R"(
- {name: Lit, components: [CircleCollider: {radius: 1, trigger: true}, HighlightOffsetPoint: {highlightPrefab: Rim, _HightLightShader: Shaders/Rim}]}
- {name: Unlit, active: false, components: [CircleCollider: {radius: 1, trigger: true}, HighlightOffsetPoint: {highlightPrefab: Rim, _HightLightShader: Shaders/Rim}]}
- {name: Glow, components: [Light2D]}
- {name: Spare, components: [Light2D: {enabled: false}]}
- {name: Other, components: [Light2D]}
- {name: Looking, components: [Mirror]}
)";

// Off puts out what was lit and keeps it; on lights again exactly that, and leaves alone what was
// out before. A refresh lights nothing.
TEST_F(DeveloperPanel, SwitchesPutOutAndRelightExactlyWhatWasLit) {
    WriteLevel("Shore", kLamps);
    StartGame();
    Show();
    RunFrames(2);
    const auto lit = [] {
        std::vector<std::string> names;
        for (const char* name : {"Lit", "Unlit", "Glow", "Spare", "Other"}) {
            if (InLevel(name).IsActiveSelf()) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    EXPECT_THAT(lit(), ElementsAre("Lit", "Glow", "Spare", "Other"));

    Press("Rim");
    Press("Lights");
    EXPECT_THAT(lit(), ElementsAre("Spare"));  // its light is disabled, so it is not one to put out
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOffLabel);
    EXPECT_EQ(Label("LightsState"), PEControlPanel::kOffLabel);
    EXPECT_EQ(Label("MirrorsState"), PEControlPanel::kOnLabel);

    InLevel("Unlit").SetActive(true);  // lit by the level meanwhile: the panel did not put it out
    InLevel("Other").SetActive(true);
    Press("Update");
    // A refresh shows the 2D lights as on again; the rim lights, which the level's levers work
    // too, as they are: out, until the switch lights what it put out.
    EXPECT_EQ(Label("LightsState"), PEControlPanel::kOnLabel);
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOffLabel);
    EXPECT_THAT(lit(), ElementsAre("Unlit", "Spare", "Other"));
    Press("Lights");
    Press("Lights");
    EXPECT_THAT(lit(), ElementsAre("Unlit", "Spare", "Other"));

    Press("Rim");
    EXPECT_THAT(lit(), ElementsAre("Lit", "Unlit", "Spare", "Other"));
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOnLabel);

    // A mirror hides itself as it wakes, so there is none to put out, and the label still follows.
    Press("Mirrors");
    EXPECT_EQ(Label("MirrorsState"), PEControlPanel::kOffLabel);
    EXPECT_FALSE(InLevel("Looking").IsActiveSelf());
}

// A lever of the level and the panel work one switch of the rim lights, and each shows what the
// other did: the panel's label, the lever's state for its prompts. A level saved with them out
// has them out again.
TEST_F(DeveloperPanel, ALeverOfTheLevelAndThePanelShareTheRimLights) {
    WriteLevel("Shore", R"(
- {name: Lamp, components: [CircleCollider: {radius: 1, trigger: true}, HighlightOffsetPoint: {highlightPrefab: Rim, _HightLightShader: Shaders/Rim}]}
- {name: Bay, components: [SceneState: {_states: [{_id: 1, _name: RimOff}]}]}
- {name: Lever, components: [RimLightLever: {_state: ../Bay}]}
)");
    StartGame();
    Show();
    RunFrames(2);
    const auto lever = InLevel("Lever").GetComponent<RimLightLever>();
    const auto rimOff = [] { return InLevel("Bay").GetComponent<SceneState>()->GetState(1); };

    lever->PutOut();
    RunFrames(2);
    EXPECT_FALSE(InLevel("Lamp").IsActiveSelf());
    EXPECT_EQ(rimOff(), 1);
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOffLabel);
    lever->PutOut();  // out already
    RunFrames(2);
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOffLabel);

    Press("Rim");  // lights what the lever put out
    EXPECT_TRUE(InLevel("Lamp").IsActiveSelf());
    EXPECT_EQ(rimOff(), 0);
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOnLabel);

    Press("Rim");
    EXPECT_EQ(rimOff(), 1);
    lever->Light();
    RunFrames(2);
    EXPECT_TRUE(InLevel("Lamp").IsActiveSelf());
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOnLabel);

    lever->PutOut();
    RunFrames(2);
    Teleport(kCellar);
    Teleport(kShore);
    EXPECT_FALSE(InLevel("Lamp").IsActiveSelf()) << "saved out, it is out again";
    EXPECT_EQ(Label("RimState"), PEControlPanel::kOffLabel);
    InLevel("Lever").GetComponent<RimLightLever>()->Light();
    RunFrames(2);
    EXPECT_TRUE(InLevel("Lamp").IsActiveSelf());
}

// The toggles list the first active volume's effects, apply every slot when one changes, and are
// listed again for the next level, where those beyond its effects are hidden.
TEST_F(DeveloperPanel, RefreshListsTheLevelsEffectsAndHidesTheSlotsBeyondThem) {
    WriteLevel("Shore", R"(
- {name: Dormant, components: [PostVolume: {enabled: false, settings: [GodRay]}]}
- {name: Volume, components: [PostVolume: {settings: [GodRay, GodRay: {active: false}]}]})");
    WriteLevel("Cellar", "- {name: Volume, components: [PostVolume: {settings: [GodRay]}]}");
    WriteLevel("Mill", R"(
- {name: Volume, components: [PostVolume: {settings: [GodRay, GodRay, GodRay: {active: false}]}]})");
    StartGame();
    Show();
    RunFrames(2);
    EXPECT_TRUE(Part("Effect1").IsActiveSelf() && Part("Effect2").IsActiveSelf());
    EXPECT_EQ(Label("Effect1/Label"), "GodRay");
    EXPECT_TRUE(Effect(1).IsOn());
    EXPECT_FALSE(Effect(2).IsOn());

    Effect(1).SetOn(false);
    EXPECT_THAT(ActiveEffects("Volume"), ElementsAre(false, false));
    Effect(2).SetOn(true);
    EXPECT_THAT(ActiveEffects("Volume"), ElementsAre(false, true));

    Teleport(kCellar);
    ASSERT_TRUE(GameUI::IsShown("PEControlPanel")) << "the panel outlives the level";
    EXPECT_TRUE(Part("Effect2").IsActiveSelf() && Effect(2).IsOn());  // not yet listed again
    Press("Update");
    EXPECT_TRUE(Part("Effect1").IsActiveSelf());
    EXPECT_FALSE(Part("Effect2").IsActiveSelf());
    EXPECT_TRUE(Effect(1).IsOn());
    Effect(1).SetOn(false);
    EXPECT_THAT(ActiveEffects("Volume"), ElementsAre(false));

    // More effects than slots: the first are listed, and the rest said to be left out.
    Teleport(kMill);
    Press("Update");
    EXPECT_TRUE(Part("Effect1").IsActiveSelf() && Part("Effect2").IsActiveSelf());
    EXPECT_EQ(TakeComplaints().size(), 1u);
    Effect(2).SetOn(false);
    EXPECT_THAT(ActiveEffects("Volume"), ElementsAre(true, false, false));

    // A level without a volume leaves the toggles as they were.
    WriteLevel("Shore", "");
    Teleport(kShore);
    Press("Update");
    EXPECT_TRUE(Part("Effect2").IsActiveSelf());
    EXPECT_FALSE(Effect(2).IsOn());
}

TEST_F(DeveloperPanel, ReleaseGivesAStuckPlayerControlBackAndCloseHidesIt) {
    StartGame();
    GameState::DisabledInput(GameState::CreateToken());
    GameState::DisabledPlayer(GameState::CreateToken());
    GameState::PauseGame(GameState::CreateToken());
    ASSERT_FALSE(GameState::IsEnabledPlayerAndInput());
    Show();
    RunFrames(2);
    Press("Release");
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
    EXPECT_TRUE(GameState::IsEnabledGame());

    Press("Close");
    RunFrames(10);
    EXPECT_FALSE(GameUI::IsShown("PEControlPanel"));
}

// Listing twice lists every row twice; unlocking then unlocks each once, and only what is on.
TEST_F(DeveloperPanel, UnlocksListEveryRowOfTheTablesAndUnlockWhatIsOn) {
    WriteTable("ArchivesConfig", "id,name\n7,Lamp\n8,Key");
    WriteTable("BiographyConfig", "id,name\n21,Youth");
    WriteTable("ArchivesHeadConfig", "id,name\n31,Brask");
    StartGame();
    engine::SceneObject& holder = Spawn("components: [SaveFileCreate]");
    SaveFileCreate& unlocks = *holder.GetComponent<SaveFileCreate>();
    unlocks.Init();
    unlocks.Init();
    const auto ids = [](const auto& records) {
        std::vector<int> found;
        for (const auto& record : records) {
            found.push_back(record.isOpen ? record.id : -record.id);
        }
        return found;
    };
    EXPECT_THAT(ids(unlocks.UnlockArichives), ElementsAre(7, 8, 7, 8));
    EXPECT_THAT(ids(unlocks.UnlockBiographys), ElementsAre(21, 21));
    EXPECT_THAT(ids(unlocks.UnlockArchivesHeads), ElementsAre(31, 31));
    EXPECT_THAT(ids(unlocks.UnlockChapters), ElementsAre(101, 102, 101, 102));

    unlocks.UnlockArichives[1].isOpen = unlocks.UnlockArichives[3].isOpen = false;
    unlocks.Create();
    RunFrames(2);
    ArchivesData& archives = Game().GetArchivesData();
    EXPECT_TRUE(archives.IsUnlockItem(7));
    EXPECT_FALSE(archives.IsUnlockItem(8));
    EXPECT_TRUE(archives.IsUnlockBiography(21) && archives.IsUnlockHead(31));
    EXPECT_TRUE(Game().IsUnlockChapter(102));
    unlocks.Create();
    EXPECT_TRUE(archives.IsUnlockItem(7));
}

}  // namespace
}  // namespace game
