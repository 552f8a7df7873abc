/*
 * Drives the game's input-driven UI from key or pointer event to visible result: confirm box, key
 * buttons, key sounds, touch keys and localised views. The fixture writes a throwaway panel around
 * a test's YAML, feeds keys through GameInputManager and lets time run between steps. The touch
 * tests go the other way: they send pointer events to a MobileKey and listen for the key events
 * that come out. Their listeners hold references to locals, so those tests end with
 * EventMgr::RemoveAll.
 */
#include "engine/audio/sound_library.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/main_context.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/keys/mobile_key.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

struct Sheet : PopUI {};

class Controls : public EntryTest {
protected:
    static constexpr int kSaveAndLeave = 1010121;

    Controls() {
        for (const char* folder : {"UI", "Sprites", "Fonts", "Art", "Cursors"}) {
            UseShipped(folder);
        }
        Types().Add<Sheet>();
    }

    // The text is pasted straight after "children:", so it must be a YAML list that is valid
    // there, such as a line break followed by indented items. The returned object belongs to the
    // panel and dies with it.
    engine::SceneObject& ShowSheet(std::string_view children) {
        WriteResource("UI/Sheet.yaml", fmt::format("components: [Sheet]\nchildren: {}", children));
        const GameUI::Panel sheet = GameUI::Show("Sheet");
        Settle();
        return sheet->Owner();
    }
    // Panels animate as they show and hide, and the input is shut meanwhile, so half a second is
    // run before the next key or check.
    void Settle() { RunSeconds(0.5f); }
    // The x of the vector is also passed as the single-axis value: {-1, 0} arrives as both the
    // vector and -1.
    static void Send(KeyType key, KeyState state, engine::Vec2 value = {}) {
        GameInputManager::Instance().SendEvent({value, value.x, state, key});
    }
    // The release carries a zero value, as a stick does when let go, so the direction is found in
    // Down and Press alone.
    static void Tap(KeyType key, engine::Vec2 value = {}) {
        Send(key, KeyState::Down, value);
        Send(key, KeyState::Press, value);
        Send(key, KeyState::Up);
    }
};

TEST_F(Controls, TheConfirmBoxRunsOneActionForEachQuestionEvenWhileTimeStands) {
    // With game time stopped, the box can open, answer and close only if it runs on unscaled time.
    engine::Time::SetScale(0.0f);
    std::string answers;
    const auto ask = [&] {
        ConfirmPanel::ShowConfirm(kSaveAndLeave, [&] { answers += 'y'; }, [&] { answers += 'n'; });
        Settle();
    };
    // The first question moves left before accepting and adds 'y'. The second accepts without
    // moving and adds 'n', so refusal is what has the focus at the start.
    ask();
    Send(KeyType::Move, KeyState::Down, {-1, 0});
    Tap(KeyType::Trigger);
    Settle();

    ask();
    Tap(KeyType::Trigger);
    Settle();

    // An acceptance and a cancel both arrive before the box has closed. One letter is added, not
    // two, and it is the 'n' of the later key.
    ask();
    Send(KeyType::Move, KeyState::Down, {-1, 0});
    Tap(KeyType::Trigger);
    Tap(KeyType::CloseExitMenu);
    Settle();

    // The action destroys all panels, the box that is running it included. The input must still
    // come back on and no box may be left.
    ConfirmPanel::ShowConfirm(kSaveAndLeave, GameUI::DestroyAll);
    Settle();
    Send(KeyType::Move, KeyState::Down, {-1, 0});
    Tap(KeyType::Trigger);
    Settle();
    EXPECT_EQ(answers, "ynn");
    EXPECT_FALSE(GameUI::FindUI<ConfirmPanel>());
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(Controls, AKeyButtonClicksOnTheReleaseOfItsOwnKey) {
    std::string clicks;
    engine::SceneObject& sheet = ShowSheet(R"(
  - {name: R, template: UI/Kit/Hints/Right}
  - {name: E, template: UI/Kit/KeyHint}
  - {name: P, components: [KeyButton: {_key: ReadPageMove, _pageDirection: Previous}]})");
    for (const auto& button : sheet.GetComponentsInChildren<KeyButton>()) {
        button->OnClickEvt.Connect([&clicks, button] { clicks += button->Owner().Name(); });
    }
    // A release without a press before it must not click, or an E would stand at the front of the
    // result.
    Send(KeyType::Trigger, KeyState::Up);
    // Left on Move does nothing and left on ReadPageMove clicks P; right on Move clicks R and
    // right on ReadPageMove does nothing. With the Trigger afterwards that gives "PRE".
    for (const float way : {-1.0f, 1.0f}) {
        Tap(KeyType::Move, {way, 0});
        Tap(KeyType::ReadPageMove, {way, 0});
    }
    Tap(KeyType::Trigger);
    EXPECT_EQ(clicks, "PRE");

    // Two separate reasons for silence: E is gray when its key comes, and R has lost the focus to
    // the confirm box when Move right comes.
    sheet.Find("E")->GetComponent<KeyButton>()->SetGray(true);
    Tap(KeyType::Trigger);
    ConfirmPanel::ShowConfirm(kSaveAndLeave, {});
    Settle();
    Tap(KeyType::Move, {1, 0});
    EXPECT_EQ(clicks, "PRE") << "one is gray, and the others have lost the focus";
}

TEST_F(Controls, EachKeySoundOfAReusedPanelPlaysOnce) {
    ShowSheet(R"(
  - components: [KeySound: {_key: Move, _diection: Up, _sound: "event:/UI/Toast"}]
  - components: [KeySound: {_key: Tab, _sound: "event:/UI/Back"}])");
    // Showing the panel again enables its sounds a second time. A handler left over from the first
    // showing would raise the play counts to 2.
    GameUI::Hide("Sheet");
    Settle();
    GameUI::Show("Sheet");
    Settle();
    Tap(KeyType::Move, {0, 1});
    // Down is not the direction that the first sound asks for, so its count stays at 1.
    Tap(KeyType::Move, {0, -1});
    Tap(KeyType::Tab);
    EXPECT_EQ(engine::Service<engine::SoundLibrary>().Find("event:/UI/Toast")->playCount, 1);
    EXPECT_EQ(engine::Service<engine::SoundLibrary>().Find("event:/UI/Back")->playCount, 1);
}

TEST_F(Controls, TheTouchStickSendsEightDirections) {
    engine::SceneObject& stick = Spawn(R"(
components: [RectTransform: {size: [200, 200]}, MobileKey: {_direction: Full, _rect: ., _handle: Knob}]
children: [{name: Knob, components: [RectTransform]}])",
                                       MainContext::Instance().UiRoot());
    RunFrames();
    // Keeps the latest event alone; each check below reads what the last pointer call sent.
    KeyEventData sent;
    EventMgr::Register(EventList::GameKeyEvent,
                       EventCallback::Of<KeyEventData>([&](const auto& key) { sent = key; }));
    engine::UiPointerEvent touch{.camera = MainContext::Instance().UICamera()};
    stick.GetComponent<engine::PointerPressHandler>()->OnPointerDown(touch);

    // Finger position from the centre, then the expected move; the radius is 100. {5, 5} is too
    // near the centre and gives zero. {26, 15} lies at 30 degrees and snaps to 45, with a length
    // of 0.7 although the finger is only 0.3 of the way out. {80, -5} snaps to the axis and keeps
    // its length of 0.802. {-300, 20} is cut to 1.
    const std::pair<engine::Vec2, engine::Vec2> cases[] = {
        {{5, 5}, {0, 0}},
        {{26, 15}, {0.495f, 0.495f}},
        {{80, -5}, {0.802f, 0}},
        {{-300, 20}, {-1, 0}},
    };
    for (const auto& [finger, move] : cases) {
        // Pointer events carry screen positions, so the local point goes through world space and
        // the camera first.
        touch.position =
            touch.camera->WorldToScreen(engine::Vec2(stick.GetTransform().TransformPoint(finger)));
        stick.GetComponent<engine::DragHandler>()->OnDrag(touch);
        EXPECT_TRUE(sent.IsDown(KeyType::Move));
        EXPECT_LT(engine::Distance(sent.Value2, move), 0.01f) << sent.ToString();
    }
    // The last finger was about 300 away, but the knob stops at the rim.
    EXPECT_NEAR(engine::Length(stick.Find("Knob")->GetTransform().LocalPosition()), 100, 0.1f);
    // Hiding the stick under the finger must send the release, or Move would stay down.
    stick.SetActive(false);
    EXPECT_TRUE(sent.IsUp(KeyType::Move));
    EventMgr::RemoveAll();
}

TEST_F(Controls, AHiddenTouchKeyLetsGoOnlyOfAKeyThatItHolds) {
    engine::SceneObject& keys = Spawn(R"(
children:
  - {name: Left, components: [RectTransform, MobileKey: {_direction: Left}]}
  - {name: Use, components: [RectTransform, MobileKey: {_key: Trigger}]})",
                                      MainContext::Instance().UiRoot());
    RunFrames();
    std::vector<KeyEventData> sent;
    EventMgr::Register(EventList::GameKeyEvent, EventCallback::Of<KeyEventData>(
                                                    [&](const auto& key) { sent.push_back(key); }));
    engine::UiPointerEvent touch;
    // Untouched, they leave alone the same keys held on a keyboard.
    keys.SetActive(false);
    EXPECT_THAT(sent, testing::IsEmpty());

    keys.SetActive(true);
    keys.Find("Use")->GetComponent<engine::PointerPressHandler>()->OnPointerDown(touch);
    keys.SetActive(false);
    // Stops the test before the indexing below if an event is lacking. Left was not touched, so it
    // adds none of its own.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].IsDown(KeyType::Trigger));
    EXPECT_TRUE(sent[1].IsUp(KeyType::Trigger));
    EventMgr::RemoveAll();
}

TEST_F(Controls, LocalisedViewsFollowTheLanguageAndCatchUpAfterBeingHidden) {
    WriteTable("LanguageConfig", "id,cn,en\n1,{0}根,{0} left\n2,Sprites/Keys/A,Sprites/Keys/B\n");
    WriteTable("LangFontConfig", "id,font\n1,Fonts/Default\n302,Fonts/Serif\n");
    LangMgr::Initialize();
    engine::SceneObject& label = Spawn(R"(
components: [Text, LangTextMesh: {_langId: 1}, LangTextSetting: {_type: mission}]
children: [components: [LangImage: {_langId: 2}]])");
    const engine::Text& text = *label.GetComponent<engine::Text>();
    // Without arguments the placeholder stays in the text as it is written in the table.
    EXPECT_EQ(text.GetText(), "{0}根");
    label.GetComponent<LangTextMesh>()->SetArgs({"3"});

    // A hidden label keeps its old text through the change of language and catches up when it is
    // shown again.
    label.SetActive(false);
    LangMgr::ChangeLanguage(kEnglishId);
    EXPECT_EQ(text.GetText(), "3根");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "3 left");
    EXPECT_EQ(text.Style().font.Get(), engine::Resources().Load<engine::Font>("Fonts/Serif"));

    const engine::UiImage& image = *label.GetComponentInChildren<engine::UiImage>();
    EXPECT_EQ(image.GetSprite()->Name(), "B");
    // The image is visible this time, so it follows at once.
    LangMgr::ChangeLanguage(kChineseId);
    EXPECT_EQ(image.GetSprite()->Name(), "A");
}

}  // namespace
}  // namespace game
