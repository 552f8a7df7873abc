/*
 * Drives the game's full-screen panels through simulated time and checks both what they do while
 * shown and what they leave behind. The tests act through shared managers for panels, input, sound
 * and language, so a screen passes only if it hands that shared state back. The references that
 * tests keep turn false once their screen is destroyed, and routine handles do so once the routine
 * has ended, which is how the tests detect both.
 */
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/language_configs.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/chapter_load_panel.h"
#include "game/ui/screens/loading_tips.h"
#include "game/ui/screens/scene_name.h"
#include "game/ui/screens/transition_panel.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Screens : public EntryTest {
protected:
    Screens() {
        for (const char* folder :
             {"UI", "Art", "Sprites", "Fonts", "Materials", "Shaders", "Sound"}) {
            UseShipped(folder);
        }
        LangMgr::Initialize();
    }

    // The card is set to last 8 seconds, and the test timings below are measured against that. The
    // callback may be empty.
    static engine::Ref<ChapterLoadPanel> ShowCard(std::function<void()> onEnd) {
        const auto card = GameUI::Show(ChapterLoadPanel::NameFor(101)).As<ChapterLoadPanel>();
        card->Initialize(8.0f, std::move(onEnd));
        return card;
    }
    // The volume is compared exactly, so a fade back that stops short of full counts as not given
    // back.
    static bool IsAllGivenBack() {
        return GameState::IsEnabledInput() && SoundMgr::Instance().Master().Volume() == 1.0f &&
               GameInputManager::Instance().CurrentEventModelType() == KeyEventModelType::Game;
    }

    /// A loading screen with those settings changed, and the routine that waits for it.
    engine::Ref<LoadingTips> ShowTips(std::string_view settings) {
        // Doubled braces come out of fmt as single ones, so settings of "{}" leave the template's
        // own values unchanged. Each call overwrites the same file.
        WriteResource(
            "UI/Tips.yaml",
            fmt::format("{{template: UI/LoadingTips, components: [LoadingTips: {}]}}", settings));
        return GameUI::Show("Tips").As<LoadingTips>();
    }
    void PressE() {
        engine::Devices().Post(engine::KeyChanged{engine::Key::E, true});
        engine::Devices().Post(engine::KeyChanged{engine::Key::E, false});
        RunFrames(2);
    }
};

TEST_F(Screens, AChapterCardHoldsTheGameSilentAndEndsBehindAFade) {
    int endings = 0;
    const auto card = ShowCard([&] { ++endings; });
    RunSeconds(7.0f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    EXPECT_EQ(SoundMgr::Instance().Master().Volume(), 0.0f);
    // Now 7.9 of the 8 seconds have passed: the covering panel is already up, but the callback
    // must not have run yet.
    RunSeconds(0.9f);
    EXPECT_TRUE(GameUI::IsShown("TransitionPanel_2"));
    EXPECT_EQ(endings, 0);
    RunSeconds(5.0f);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(card || GameUI::FindUI("TransitionPanel_2"));
    EXPECT_TRUE(IsAllGivenBack());
}

TEST_F(Screens, AChapterCardDestroyedEarlyGivesEverythingBack) {
    // One card is destroyed soon after it appears and the other halfway through its 8 seconds.
    for (const float seconds : {0.5f, 4.0f}) {
        ShowCard({});
        RunSeconds(seconds);
        GameUI::DestroyAll();
        RunSeconds(4.0f);
        EXPECT_TRUE(IsAllGivenBack()) << seconds;
    }
}

TEST_F(Screens, TheContinueKeyCountsOnlyOnceItsButtonHasFadedIn) {
    const auto tips = ShowTips("{}");
    tips->SetConfig(-1, false);
    tips->SetRole(RoleVisibleState::Role_02);
    // The routine runs on the input manager rather than on the screen, so its handle can be
    // checked after the screen is gone.
    const engine::RoutineHandle wait = GameInputManager::Instance().StartRoutine(tips->Wait());
    // A press at about 4.8 seconds must be ignored, while the same press about half a second later
    // ends both the wait and the screen.
    RunSeconds(4.8f);
    PressE();
    EXPECT_TRUE(wait && tips);
    RunSeconds(0.5f);
    PressE();
    EXPECT_FALSE(wait || tips);
}

TEST_F(Screens, WaitingForALoadingScreenEndsWhenItIsDestroyed) {
    for (const bool closesByItself : {true, false}) {
        const auto tips = GameUI::Show<LoadingTips>();
        tips->SetConfig(1, closesByItself);
        const engine::RoutineHandle wait = GameInputManager::Instance().StartRoutine(tips->Wait());
        // The screens are destroyed at different stages: the self-closing one after a second, the
        // other after six.
        RunSeconds(closesByItself ? 1.0f : 6.0f);
        GameUI::DestroyAll();
        RunSeconds(3.5f);
        EXPECT_FALSE(wait);
    }
}

TEST_F(Screens, ATipGetsTheDevicesGlyphAndBadContentIsPassedOver) {
    WriteTable("LanguageConfig", "id,cn\n1,{Run} {Run} {Trigger}\n2,a {Run");
    // Drops configs that are already loaded, so that the table written above is the one read.
    ConfigMgr::Instance().UnloadAllConfig();
    GameInputManager::Instance().SetInputMode(InputModeEnum::PS4);
    const auto tipOf = [this](std::string_view settings) {
        // Tips.yaml is rewritten for each call, so the copy loaded earlier has to go first.
        engine::Resources().UnloadUnused();
        const auto tips = ShowTips(settings);
        const std::string tip = tips->Owner().Find("Tip")->GetComponent<engine::Text>()->GetText();
        GameUI::Destroy(tips);
        return tip;
    };
    EXPECT_EQ(tipOf("{_tips: [1]}"), "<sprite=19> <sprite=19> {Trigger}");
    EXPECT_EQ(tipOf("{_tips: [2]}"), "a {Run");
    EXPECT_EQ(tipOf("{_tips: [], _sprites: []}"), "");
    // Exactly three complaints, in this order: one for the unclosed brace, then two for the empty
    // lists. The unknown {Trigger} stays in the text and raises none.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("never closed"), HasSubstr("no pictures"),
                                              HasSubstr("no tips")));
}

TEST_F(Screens, ATransitionCoversWithoutShuttingInputAndIsReused) {
    const auto transition = GameUI::Show<TransitionPanel>();
    transition->ChangeToSlowly();
    const auto fade = transition->Owner().GetComponentInChildren<engine::UiImage>();
    EXPECT_TRUE(GameState::IsEnabledInput());
    RunSeconds(1.0f);
    EXPECT_EQ(fade->GetColor(), engine::kBlack);
    transition->Hide();
    RunSeconds(1.0f);
    EXPECT_EQ(fade->Alpha(), 0.0f);
    // Hiding keeps the panel alive, so showing it again yields the same object.
    EXPECT_EQ(GameUI::Show<TransitionPanel>(), transition);
}

TEST_F(Screens, APlacesNameClosesByItselfAndIsNotSpeltTwiceInEnglish) {
    EXPECT_FALSE(SceneName::Show(-1));
    for (const int language : {kChineseId, kEnglishId}) {
        LangMgr::ChangeLanguage(language);
        const auto name = SceneName::Show(1);
        // A text component must be present in Chinese and absent in English.
        EXPECT_EQ(bool(name->Owner().GetComponentInChildren<engine::Text>()),
                  language == kChineseId);
        RunSeconds(5.0f);
        EXPECT_FALSE(name);
    }
}

}  // namespace
}  // namespace game
