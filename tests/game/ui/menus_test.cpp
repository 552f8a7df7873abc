/*
 * Opens the pause, load, options, credits and chapter panels and works them as a player would,
 * then checks the clock, the flags, the saves and the stores. ShowPanel waits out a panel's
 * opening, Part finds a piece of it by path, and Press selects a button through its navigation.
 * Tests that need a scene or a save call StartGame first; the others open their panel without one.
 */
#include "engine/object/clock.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/setting_data.h"
#include "game/platform/offline_stores.h"
#include "game/ui/menus/chapter_panel.h"
#include "game/ui/menus/credits.h"
#include "game/ui/menus/end_panels.h"
#include "game/ui/menus/setting_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The canvas layer the credits make for themselves, so it must not exist before they open.
constexpr int kCreditsLayer = 15;

class Menus : public WorldTest {
protected:
    Menus() { UseShipped("Cursors"); }

    /// Waits for it to be shown, and for its keys.
    GameUI::Panel ShowPanel(std::string_view name) {
        const GameUI::Panel panel = GameUI::Show(name);
        // Waits on the panel's own animation and not for a set time, as the pause menu brings the
        // time scale to zero.
        RunUntil([&] { return !panel->IsPlayingAnimation(); });
        return panel;
    }
    // The path must exist: a missing one is reported by name, but the part is used right after the
    // check.
    static engine::SceneObject& Part(const GameUI::Panel& panel, std::string_view path) {
        const engine::Ref<engine::SceneObject> part = panel->Owner().Find(path);
        EXPECT_TRUE(part) << path;
        return *part;
    }
    /// As a click or the confirm key does.
    void Press(const GameUI::Panel& panel, std::string_view path) {
        const auto button = Part(panel, path).GetComponent<NavigationButton>();
        button->Navigation()->SelectItem(button);
        RunFrames(2);
    }
    // Needs a game with at least one save, which StartGame provides. Values set through the
    // pointer show up in the load list, so tests can bend a record in place.
    static CommonDataPtr NewestSave() { return Game().AutoSaveWorldData().back(); }
};

TEST_F(Menus, ThePauseMenuStopsTimeAndAHeldPlayerClosesItInTheSameFrame) {
    StartGame();
    const GameUI::Panel pause = ShowPanel("ExitPanel");
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    // The two buttons stand in for each other: SaveAndQuit while leaving with a save is allowed,
    // Quit while it is not.
    EXPECT_TRUE(Part(pause, "Frame/Buttons/SaveAndQuit").IsActiveSelf());
    EXPECT_FALSE(Part(pause, "Frame/Buttons/Quit").IsActiveSelf());

    // The hold lasts as long as this variable, so it must be named and outlive the frame below.
    // One frame is enough for the menu to go and the time scale to return to one, with no closing
    // animation.
    const engine::ScopeExit held = GameState::HoldPlayer();
    RunFrames();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(GameUI::FindUI("ExitPanel"));
}

TEST_F(Menus, WithoutSaveExitThePauseMenuAsksAndLeavesWithoutASave) {
    StartGame();
    const std::size_t saves = Game().AutoSaveWorldData().size();
    GameState::DisableSaveExit();
    const GameUI::Panel pause = ShowPanel("ExitPanel");
    EXPECT_FALSE(Part(pause, "Frame/Buttons/SaveAndQuit").IsActiveSelf());
    Press(pause, "Frame/Buttons/Quit");
    const GameUI::Panel box = GameUI::FindUI("ConfirmPanel");
    ASSERT_TRUE(box && GameUI::IsShown("ConfirmPanel"));
    // The question box has an opening animation of its own, which must end before its Yes is
    // pressed.
    RunUntil([&] { return !box->IsPlayingAnimation(); });
    Press(box, "Frame/Answers/Yes");
    // Leaving is over when the scene is gone and input is open again. By then the save-exit flag
    // is back, so the next game doesn't start barred.
    RunUntil([] { return !Game().CurrentScene() && GameState::IsEnabledInput(); });
    EXPECT_TRUE(GameState::Flags().CanSaveExit);
    EXPECT_EQ(Game().AutoSaveWorldData().size(), saves);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(Menus, ALoadSlotTrustsThePictureOverTheRecordAndShowsNoBadOne) {
    StartGame();
    const CommonDataPtr save = NewestSave();
    // The record claims 9000 by -4, but the texture comes out at 340 by 191, the size of the
    // picture itself. A layout that used the record would get a negative height.
    save->SetValue("Photo_Width", 9000);
    save->SetValue("Photo_Height", -4);
    save->SetValue("SavePoint", 777);
    GameUI::Panel list = ShowPanel("DataSelectPanel");
    const auto photo = Part(list, "Frame/Slots/Top/Slot1/Photo").GetComponent<engine::RawImage>();
    ASSERT_TRUE(photo->Owner().IsActiveSelf() && photo->GetTexture());
    EXPECT_EQ(photo->GetTexture()->Size(), engine::Vec2i(340, 191));
    EXPECT_EQ(Part(list, "Frame/Slots/Top/Slot1/Name").GetComponent<engine::Text>()->GetText(),
              "777");
    EXPECT_FALSE(Part(list, "Frame/Slots/Top/Slot2/Photo").IsActiveSelf());
    // The list is closed and shown again below, so that it reads the changed record anew.
    list.As<PopUI>()->Close(false);
    RunFrames(2);

    // The bytes begin like a PNG and can't be read as one, so the photo is hidden and the
    // complaint names the save point. The hex escape ends before the P, which is no hex digit.
    save->SetValue("Photo", std::make_shared<std::string>("\x89PNG, but not really"));
    // A time text in this form leaves the label empty instead of showing it as it stands.
    save->SetValue("_saveTime", std::string("Wednesday, April 9, 2031"));
    list = ShowPanel("DataSelectPanel");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("存档缩略图无法读取: 777")));
    EXPECT_FALSE(Part(list, "Frame/Slots/Top/Slot1/Photo").IsActiveSelf());
    EXPECT_EQ(Part(list, "Frame/Slots/Top/Slot1/Time").GetComponent<engine::Text>()->GetText(), "");
}

TEST_F(Menus, TheCreditsMakeTheirLayerAndKeepTheOptionsOpenUntilTheyHaveGone) {
    ASSERT_FALSE(GameUI::FindLayer(kCreditsLayer));
    const auto options = ShowPanel("SettingPanel").As<SettingPanel>();
    Press(options, "Frame/Buttons/First/Credits");
    const engine::Ref<engine::Canvas> layer = GameUI::FindLayer(kCreditsLayer);
    ASSERT_TRUE(layer);
    const auto credits = layer->Owner().GetComponentInChildren<ProductionStaffPanel>();
    ASSERT_TRUE(credits);
    // With the credits open, this request to close has no effect: the options are still shown a
    // second later. Once the credits are gone, the same call below works.
    options->Close(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(GameUI::IsShown("SettingPanel"));

    credits->Close(true);
    RunSeconds(1.0f);
    // The reference turns empty once the panel it points to is destroyed, so the credits are
    // removed and not just hidden.
    EXPECT_FALSE(credits);
    options->Close(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::FindUI("SettingPanel"));
}

TEST_F(Menus, TheOptionsKeepTheirChangesThroughTheEndOfTheRun) {
    const GameUI::Panel options = ShowPanel("SettingPanel");
    Part(options, "Frame/Rows/Music/Controls/Slider")
        .GetComponent<engine::Slider>()
        ->SetValue(0.3f);
    // The setting changes as the slider moves, without closing the panel. It must come back from
    // the reboot as exactly the same float.
    EXPECT_EQ(SettingData::Instance().BackgroundVolume(), 0.3f);
    Reboot();
    EXPECT_EQ(SettingData::Instance().BackgroundVolume(), 0.3f);
}

TEST_F(Menus, TheStoreLogOutShowsAndActsOnlyWithAStore) {
    auto& first = App().Provide<FirstMobileStore, OfflineFirstMobileStore>();
    auto& second = App().Provide<SecondMobileStore, OfflineSecondMobileStore>();
    // The counters run on through the loop, so the order matters. Store 0 leaves both at 0, store
    // 1 brings logouts to 1, and store 2 leaves logouts at 1 and brings releases to 1.
    for (const int store : {0, 1, 2}) {
        MainGame::Instance().SDKType = store;
        const GameUI::Panel options = ShowPanel("SettingPanel");
        EXPECT_EQ(Part(options, "Frame/Buttons/Second/LogOut").IsActiveSelf(), store != 0);
        // Shown by force, so that the button can be pressed without a store too: the action itself
        // must do nothing then, and the options stay open.
        Part(options, "Frame/Buttons/Second/LogOut").SetActive(true);
        Press(options, "Frame/Buttons/Second/LogOut");
        RunSeconds(1.0f);
        EXPECT_EQ(GameUI::IsShown("SettingPanel"), store == 0) << store;
        EXPECT_EQ(std::pair(first.logouts, second.releases),
                  std::pair(store >= 1 ? 1 : 0, store == 2 ? 1 : 0));
        GameUI::DestroyAll();
        RunFrames(2);
    }
}

TEST_F(Menus, ChapterSelectShowsTheUnlockedEntriesOfEachGroupAndMarksALockedTab) {
    WriteTable("ChapterSeletionConfig",
               "id,name,group,capter_id\n11,0,1,101\n12,0,1,101\n13,0,1,102\n21,0,2,102");
    WriteResource("UI/Chapters.yaml", R"(
        components: [ChapterPanel: {_tabMenu: Tabs, _itemMenu: [One, Two]}]
        children:
          - {name: Tabs, components: [UINavigation: {_manualControl: true}],
             children: [{name: A, components: [NavigationButton]}, {name: B, components: [NavigationButton]}]}
          - name: One
            components: [UINavigation: {_manualControl: true}]
            children:
              - {name: Unlock}
              - {name: Name}
              - {name: Image, children: [{name: E0, components: [NavigationButton]}, {name: E1},
                                         {name: E2}, {name: E3}, {name: E4}]}
          - name: Two
            active: false
            components: [UINavigation: {_manualControl: true}]
            children: [{name: Unlock, active: false}, {name: Name}, {name: Image, children: [{name: E0}]}]
    )");
    // Entries 11 and 13 are the first and third of group 1, so E0 and E2 show and E1, for the
    // locked 12, does not. E3 and E4 have no entry in the table and stay hidden. Group 2 has
    // nothing unlocked, so its Unlock mark replaces its name.
    for (const int id : {11, 13}) {
        Game().UnlockChapter(id);
    }
    const GameUI::Panel panel = ShowPanel("Chapters");
    // Reads a part's own active flag, so the parts of Two can be checked although Two itself
    // starts inactive.
    const auto shown = [&](std::string_view path) { return Part(panel, path).IsActiveSelf(); };
    EXPECT_TRUE(shown("One/Image/E0") && !shown("One/Image/E1") && shown("One/Image/E2"));
    EXPECT_FALSE(shown("One/Image/E3") || shown("One/Image/E4"));
    EXPECT_TRUE(shown("One/Name") && !shown("One/Unlock"));
    EXPECT_TRUE(shown("Two/Unlock") && !shown("Two/Name") && !shown("Two/Image/E0"));

    // E0 stands for entry 11, and pressing it loads that chapter's level.
    Press(panel, "One/Image/E0");
    Settle();
    EXPECT_EQ(Level(), kShore);
}

TEST_F(Menus, AShadowMaskWithNothingToDriveStopsItself) {
    const auto mask = Spawn("{components: [ShadowMaskMatOp: {_range: 0.5, _hard: 1}]}")
                          .GetComponent<ShadowMaskMatOp>();
    // One frame is enough for the component to find that it has nothing to drive and switch itself
    // off.
    RunFrames();
    EXPECT_FALSE(mask->IsEnabled());
}

}  // namespace
}  // namespace game
