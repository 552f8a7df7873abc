/*
 * Checks how GameUI arbitrates between panels that are open together: which one has the focus,
 * hears keys, lies over the mask and shows its key hints, and whether input and UI mode are given
 * back. Small panel types stand in for real ones and count the keys or leavings they see. The
 * fixture writes their templates, and the tests open them by name, let the animations run out and
 * compare the counters. Input and UI mode are shared by all panels, so a panel that kept its hold
 * would upset the others.
 */
#include "game/ui/panels/game_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/ui/keys/covered_hints.h"
#include "game/ui/panels/additive_ui.h"
#include "game/ui/panels/pop_ui.h"
#include "game/ui/panels/sub_view_ui.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A pop-up that counts the keys it hears and takes its layer from the template.
struct Box : PopUI {
    // Makes the layer settable from YAML, as in "Box: {layer: 150}". The base must be named too,
    // since _allSubView in UI/Box.yaml is not a field of Box itself.
    static void Describe(engine::Type<Box>& type) {
        type.Base<PopUI>().Field("layer", &Box::layer);
    }
    int Layer() const override { return layer; }
    // Lets a click on the mask close the box, which the first test uses to remove the topmost one.
    MaskClickOperationType MaskClickOperation() const override {
        return MaskClickOperationType::AnimationClose;
    }
    // Runs again whenever a kept panel is shown again, so one key counts once only if the earlier
    // registration has gone by then.
    void OnEnable() override {
        RegisterUIEvent([this](const KeyEventData&) { ++keys; });
    }
    int layer = 10;
    int keys = 0;
};

struct Toast : AdditiveUI {
    // Opening and closing follow the animator's states, so a template with this component also
    // needs an Animator whose controller has open and close.
    Toast() { AnimateWithStates(); }
    int Layer() const override { return 20; }
};

/// An overlay that holds the keys for itself, as a comic does.
struct Card : AdditiveUI {
    bool BlocksBelow() const override { return true; }
    int Layer() const override { return 20; }
    void OnEnable() override {
        RegisterUIEvent([this](const KeyEventData&) { ++keys; });
    }
    int keys = 0;
};

/// The level's HUD, under every pop-up, with key hints at the foot.
struct Hud : AdditiveUI {
    int Layer() const override { return 5; }
};

struct Page : SubViewUI {
    void OnHideOrClose() override { ++leavings; }
    int leavings = 0;
};

class Panels : public EntryTest {
protected:
    Panels() {
        UseShipped("Cursors");
        UseShipped("Art/Cursors");
        Types().Add<Box, Toast, Card, Hud, Page>();
        // The dot names the panel's own object, which makes the Page beside the Box its sub-view.
        WriteResource("UI/Box.yaml", "components: [Box: {_allSubView: [.]}, Page]");
        WriteResource("UI/Second.yaml", "components: [Box]");
        WriteResource("UI/Hinted.yaml",
                      "components: [Box]\nchildren: [{name: Hints, components: [CoveredHints]}]");
        WriteResource("UI/Footed.yaml", R"(
components: [Hud]
children:
  - {name: Foot, components: [CoveredHints: {_atFoot: true}]}
  - {name: Top, components: [CoveredHints]})");
        WriteResource("UI/High.yaml", "components: [Box: {layer: 150}]");
        WriteResource("UI/Veil.yaml", R"(
components: [Toast, Animator: {controller: Fade, unscaledTime: true}]
children: [{name: Hints, components: [CoveredHints]}])");
        WriteResource("UI/Card.yaml",
                      "components: [Card]\nchildren: [{name: Hints, components: [CoveredHints]}]");
        WriteResource("UI/Toast.yaml",
                      "components: [Toast, Animator: {controller: Fade, unscaledTime: true}]");
        // Each clip lasts half a second and then falls back to still. Tests that wait for a Toast
        // to finish opening run at least 0.6 seconds.
        WriteResource("Fade.anim.yaml", R"(
clips: {open: {length: 0.5}, close: {length: 0.5}}
start: still
states: {still: ~, open: {next: still}, close: {next: still}}
)");
    }

    // A quarter of a second outlasts a Box's animation of about 0.2 seconds, but not the half
    // second of a Toast. The reference turns false once the panel is destroyed. For UI/Footed,
    // whose panel is no Box, the result is left unused.
    engine::Ref<Box> Open(std::string_view name) {
        const engine::Ref<Box> box = GameUI::Show(name).As<Box>();
        RunSeconds(0.25f);
        return box;
    }
    static bool IsUiMode() {
        return GameInputManager::Instance().CurrentEventModelType() == KeyEventModelType::UI;
    }
    // Sends the event directly, past GameInputManager, so what a panel counts depends on its own
    // registration and standing.
    static void SendKey() { EventMgr::Send(EventList::UIKeyEvent, KeyEventData()); }

    /// The name of the panel that the mask lies directly under.
    static std::string Masked() {
        const auto mask = engine::FindObject("Mask");
        return mask ? mask->Parent()->Child(mask->SiblingIndex() + 1).Name() : "";
    }
};

TEST_F(Panels, StackedPopUpsShareOneMaskAndHandTheFocusBack) {
    const auto box = Open("Box");
    const auto high = Open("High");
    const auto second = Open("Second");
    GameUI::Show<Toast>();
    // The template asks for layer 150, and the panel lands on 99.
    EXPECT_EQ(high->Owner().Parent()->Name(), "Layer-99");
    // Second was shown later, but High has the higher layer, and layer goes before order.
    EXPECT_EQ(Masked(), "High");
    RunSeconds(1.0f);

    engine::FindObject("Mask")->GetComponent<engine::Button>()->Click();
    // The mask moves on as soon as the click is handled, before High has finished closing.
    EXPECT_EQ(Masked(), "Second");
    RunSeconds(0.25f);
    SendKey();
    EXPECT_FALSE(high);
    // Second, now on top, hears the key; Box below it hears nothing.
    EXPECT_EQ(std::pair(box->keys, second->keys), std::pair(0, 1));

    GameUI::AutoClosePopUI(false);
    // No time has run since the call above, so the focus must pass down at once.
    EXPECT_TRUE(box->Focus() && IsUiMode());
    box->Hide();
    RunSeconds(0.25f);
    EXPECT_EQ(Masked(), "");
    // The toast is still up, but it counts neither as a pop-up nor towards UI mode.
    EXPECT_FALSE(box->Focus() || IsUiMode() || GameUI::HasPopUI());
}

TEST_F(Panels, KeyHintsGoUnderAPanelThatTakesTheKeysAndUnderAnOverlayAndComeBack) {
    const auto hinted = Open("Hinted");
    const auto hints = [] {
        return engine::FindObject("Hinted/Hints")->GetComponent<engine::CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(hints(), 1.0f);
    const auto second = Open("Second");
    GameUI::Show<Toast>();
    EXPECT_EQ(hints(), 0.0f) << "a toast over the upper panel changes nothing";
    second->Hide();
    RunSeconds(0.25f);
    EXPECT_EQ(hints(), 1.0f);

    // Covers are counted: two calls with true and one with false leave one, and the hints return
    // at zero.
    GameUI::CoverHints(true);
    GameUI::CoverHints(true);
    GameUI::CoverHints(false);
    EXPECT_EQ(hints(), 0.0f) << "one overlay still lies over it";
    GameUI::CoverHints(false);
    EXPECT_EQ(hints(), 1.0f);

    // A veil that is a panel covers the hints below it, but keeps its own.
    const GameUI::Panel veil = GameUI::Show("Veil");
    // Outlasts the half-second opening clip of the veil.
    RunSeconds(0.6f);
    const auto veilHints = [] {
        return engine::FindObject("Veil/Hints")->GetComponent<engine::CanvasGroup>()->Alpha();
    };
    // Naming a panel covers the hints of those below it and spares its own. The matching call with
    // false must name the same panel.
    GameUI::CoverHints(true, *veil);
    EXPECT_EQ(std::pair(hints(), veilHints()), std::pair(0.0f, 1.0f));
    GameUI::CoverHints(false, *veil);
    EXPECT_EQ(hints(), 1.0f);
    EXPECT_TRUE(hinted);
}

TEST_F(Panels, HintsAtTheFootGoUnderCardsAcrossItAndComeBackWhenTheLastGoes) {
    Open("Footed");
    const auto alpha = [](std::string_view path) {
        return engine::FindObject(path)->GetComponent<engine::CanvasGroup>()->Alpha();
    };
    const auto shown = [&] { return std::pair(alpha("Footed/Foot"), alpha("Footed/Top")); };
    engine::SceneObject& first = engine::CreateObject("Caption");
    engine::SceneObject& second = engine::CreateObject("Caption");
    first.AddComponent<CoversFootHints>();
    second.AddComponent<CoversFootHints>();
    EXPECT_EQ(shown(), std::pair(0.0f, 1.0f)) << "only the hints at the foot give way";
    first.SetActive(false);
    EXPECT_EQ(shown(), std::pair(0.0f, 1.0f)) << "one card still lies there";

    // A panel that takes the keys and the card cover the hints each on its own. The card gives
    // way to the pop-up, whose own foot it would cover.
    const auto upper = Open("Second");
    // The card may have more than one CanvasGroup, and their alphas multiply, so a single zero is
    // enough to hide it. With no group the product stays 1.
    const auto cardAlpha = [&] {
        float product = 1.0f;
        for (const auto& group : second.GetComponents<engine::CanvasGroup>()) {
            product *= group->Alpha();
        }
        return product;
    };
    EXPECT_EQ(cardAlpha(), 0.0f) << "the card lies over a pop-up";
    // With both cards inactive the pop-up alone keeps the two sets of hints covered, so leaving
    // cards must not uncover them.
    second.SetActive(false);
    EXPECT_EQ(shown(), std::pair(0.0f, 0.0f));
    upper->Hide();
    RunSeconds(0.25f);
    EXPECT_EQ(shown(), std::pair(1.0f, 1.0f));
    first.SetActive(true);
    EXPECT_EQ(alpha("Footed/Foot"), 0.0f) << "a card shown again covers them again";
}

TEST_F(Panels, APanelThatBlocksThoseBelowTakesTheirFocusKeysAndHintsAndGivesThemBack) {
    const auto hinted = Open("Hinted");
    const auto hints = [](std::string_view panel) {
        return engine::FindObject(fmt::format("{}/Hints", panel))
            ->GetComponent<engine::CanvasGroup>()
            ->Alpha();
    };
    GameUI::Show<Toast>();
    RunSeconds(0.6f);
    EXPECT_TRUE(hinted->Focus()) << "an overlay that blocks nothing leaves the focus where it is";

    const auto card = GameUI::Show("Card").As<Card>();
    // The card has no opening animation to wait for, but its effect on the panels below is checked
    // after some frames have run.
    RunFrames();
    EXPECT_TRUE(GameUI::IsCovered(*hinted) && !GameUI::IsCovered(*card));
    EXPECT_FALSE(hinted->Focus() || hinted->TakesKeys());
    SendKey();
    EXPECT_EQ(std::pair(hinted->keys, card->keys), std::pair(0, 1));
    EXPECT_EQ(std::pair(hints("Hinted"), hints("Card")), std::pair(0.0f, 1.0f));

    // A pop-up over the card covers it in turn.
    const auto high = Open("High");
    EXPECT_TRUE(GameUI::IsCovered(*card) && high->Focus());
    SendKey();
    // The card keeps the 1 from the previous key while High counts the new one.
    EXPECT_EQ(std::pair(card->keys, high->keys), std::pair(1, 1));
    // Frames alone are run after these two calls, so neither close may depend on an animation
    // playing out. The panels go from the top down.
    high->Close(false);
    card->Close(false);
    RunFrames();
    EXPECT_TRUE(hinted->Focus() && !GameUI::IsCovered(*hinted));
    SendKey();
    // This is the first key to reach the lower panel; the two sent while it was covered were not
    // kept for later.
    EXPECT_EQ(hinted->keys, 1);
    EXPECT_EQ(hints("Hinted"), 1.0f);
}

TEST_F(Panels, AnAnimatingPanelShutsInputAndDropsRequestsAtAnyTimeScale) {
    engine::Time::SetScale(0.0f);
    // The seconds are how long each kind of panel takes to open.
    for (const auto [name, seconds] : {std::pair("Box", 0.2f), {"Toast", 0.55f}}) {
        const GameUI::Panel panel = GameUI::Show(name);
        // Stops just short of the end of the opening, at 0.15 seconds for Box and 0.5 for Toast.
        // The Hide that follows is dropped, so the panel is still shown.
        RunSeconds(seconds - 0.05f);
        GameUI::Hide(name);
        EXPECT_TRUE(GameUI::IsShown(name) && !GameState::IsEnabledInput()) << name;
        RunSeconds(0.15f);
        EXPECT_TRUE(GameState::IsEnabledInput()) << name;

        GameUI::Hide(name);
        // A Show during the hiding is dropped as well: it returns the same panel, yet a second
        // later that panel is hidden and inactive.
        EXPECT_EQ(GameUI::Show(name), panel);
        RunSeconds(1.0f);
        EXPECT_FALSE(GameUI::IsShown(name) || panel->Owner().IsActiveSelf()) << name;
        EXPECT_TRUE(GameState::IsEnabledInput()) << name;
    }
}

TEST_F(Panels, AReusedPanelHearsAKeyOnceAndItsViewLeavesOnceForEachShow) {
    // The pin keeps the Page readable after its panel is destroyed, as its counter is read at the
    // very end.
    const engine::Pin<Page> page = Open("Box")->Owner().GetComponent<Page>();
    GameUI::Hide<Box>();
    RunSeconds(0.25f);
    const auto box = Open("Box");
    SendKey();
    EXPECT_EQ(box->keys, 1);
    box->Close(true);
    RunSeconds(0.25f);
    EXPECT_FALSE(box);
    // One leaving comes from the Hide and one from the Close, which destroys the panel as well.
    EXPECT_EQ(page->leavings, 2);
}

TEST_F(Panels, APanelGivesBackExactlyWhatItHeld) {
    Open("Box");
    // InitUI creates the panel without showing it. Destroying it must not release the UI mode that
    // Box still holds.
    GameUI::Destroy(GameUI::InitUI("Second"));
    RunFrames();
    EXPECT_TRUE(IsUiMode()) << "one that was never shown held no UI mode";

    GameUI::InitUI<Toast>();
    GameUI::Show("Second");
    // Second is destroyed in the middle of its opening, while it has the input shut. That hold
    // must end with it, with no frame run in between.
    GameUI::DestroyAll();
    EXPECT_TRUE(GameState::IsEnabledInput());
    RunFrames();
    EXPECT_FALSE(IsUiMode() || GameUI::FindUI<Box>());
    // The toast was created but not shown, and DestroyAll leaves it in place.
    EXPECT_TRUE(GameUI::FindUI<Toast>());
}

TEST_F(Panels, AFocusChangeMayShowAndDestroyPanels) {
    const auto box = Open("Box");
    // Box loses the focus while the Show of Second is still under way. The listener then destroys
    // the panel being shown and shows another, so GameUI is entered again from inside its own
    // call.
    const auto listener = box->OnFocusChangedEvt.Connect([](bool focused) {
        if (!focused) {
            GameUI::Destroy("Second");
            GameUI::Show("High");
        }
    });
    const auto second = GameUI::Show("Second").As<Box>();
    // Left connected, the listener would destroy and show panels again at the next loss of focus.
    box->OnFocusChangedEvt.Disconnect(listener);
    EXPECT_FALSE(box->Focus() || second->Focus());
    EXPECT_TRUE(GameUI::FindUI("High").As<Box>()->Focus());
    EXPECT_EQ(Masked(), "High");
}

TEST_F(Panels, ATemplateThatIsMissingOrNoPanelLeavesNothingBehind) {
    WriteResource("UI/Plain.yaml", "tag: Plain");
    EXPECT_FALSE(GameUI::Show("Missing") || GameUI::InitUI("Plain"));
    // The Plain template does load, so an object may have been made from it before the panel was
    // found lacking. Inactive objects are searched too, so that a hidden remnant would count.
    EXPECT_FALSE(engine::FindObjectWithTag("Plain", engine::Inactive::Include));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("创建资源失败:UI/Missing"),
                                              HasSubstr("创建资源失败:UI/Plain")));
}

TEST_F(Panels, ATemplateHandedInKeepsNamingItsPanel) {
    const auto load = [] { return engine::Resources().Load<engine::Template>("UI/Box"); };
    const GameUI::Panel panel = GameUI::OnlyShow(load());
    // The test holds no reference to the template here. If the panel did not keep it, the next
    // load could give a different one, and Show would no longer find the panel by it.
    engine::Resources().UnloadUnused();
    EXPECT_EQ(GameUI::Show(load()), panel);
}

}  // namespace
}  // namespace game
