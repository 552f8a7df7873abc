/*
 * Sets up levels with triggers, buttons and bubbles in them and works them as a player would, by
 * operating, selecting, pressing keys or dropping boxes. What ran is read from the letters that
 * Note actions leave, and what is held back from GameState and CanOperation. Action lists and
 * physics need frames to take effect, so an input is followed by RunFrames or RunSeconds before
 * its result is read, while locks on the player are checked at once. Several tests leave or
 * revisit the level halfway, to see that no lock outlasts it.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/main_context.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/props/tips_obj.h"
#include "game/scene/triggers/animation_trigger.h"
#include "game/scene/triggers/button_trigger_event.h"
#include "game/scene/triggers/scene_dialog_trigger.h"
#include "game/scene/triggers/scene_trigger.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "scene_test.h"

namespace game {
namespace {

using testing::HasSubstr;

class TriggerTest : public SceneTest {
protected:
    // The controller that the character tests share. Both transitions start from any state, so
    // firing dialog leads to talk and idle to stand, wherever the animator is.
    TriggerTest() {
        WriteResource("Keeper.anim.yaml", R"(
triggers: [dialog, idle]
clips: {stand: {length: 1}, talk: {length: 1}}
any: [{to: talk, when: [dialog]}, {to: stand, when: [idle]}])");
    }

    // Sent as a global key event, not to a particular trigger, so each trigger has to decide for
    // itself whether the key is meant for it.
    static void PressSecondKey(KeyState state = KeyState::Down) {
        EventMgr::Send(EventList::GameKeyEvent,
                       KeyEventData{.KeyState = state, .KeyId = KeyType::Qtrigger});
    }

    // Puts a box where the level's root collider is and gives physics three frames to report the
    // contact, so callers can check its effect straight away. The braces are doubled because
    // fmt::format would take single ones for placeholders.
    engine::SceneObject& DropBox(int priority) {
        auto& box = Spawn(fmt::format(R"(
tag: Box
components: [Rigidbody: {{type: Kinematic}}, BoxCollider, SceneBox: {{_priority: {}}}])",
                                      priority));
        RunFrames(3);
        return box;
    }
};

// The first entry is passed over because item 1 is not held, so the first operation runs a and
// then waits in DelayAction. The second operation falls into that wait and is dropped, not queued:
// b runs on the third. By then both possible entries are spent, and the trigger cannot be operated
// any more.
TEST_F(TriggerTest, RunsTheFirstPossibleInteractionAndOnlyOneAtATime) {
    Enter(R"(
- SceneTrigger:
    _data:
    - {_condition: [ItemCondition: {_items: [1]}], _actions: [Note: {text: x}]}
    - {_triggerOnce: true, _actions: [Note: {text: a}, DelayAction]}
    - {_triggerOnce: true, _actions: [Note: {text: b}]})");
    auto& trigger = Get<SceneTrigger>();
    trigger.DoOperation(nullptr);
    EXPECT_FALSE(trigger.CanOperation());
    trigger.DoOperation(nullptr);
    RunSeconds(1.2f);
    EXPECT_EQ(TakeNotes(), "a");
    EXPECT_TRUE(trigger.CanOperation());
    trigger.DoOperation(nullptr);
    RunFrames();
    EXPECT_EQ(TakeNotes(), "b");
    EXPECT_FALSE(trigger.CanOperation());
}

TEST_F(TriggerTest, TheSecondKeyWorksWhileSelectedAlsoAfterBeingHidden) {
    Enter(R"(
children:
- {name: Bell, components: [SceneTrigger: {_data: [{_useTips2: true, _actions: [Note: {text: q}]}]}]})");
    // Hiding and showing the object before its first use checks that its listening for the key
    // survives being switched off.
    Object("Bell").SetActive(false);
    Object("Bell").SetActive(true);
    // This press comes before OnEnter and the next event is a release, so neither may run the
    // list. A press while selected does.
    PressSecondKey();
    Get<SceneTrigger>("Bell").OnEnter();
    PressSecondKey(KeyState::Up);
    RunFrames();
    EXPECT_EQ(TakeNotes(), "");
    PressSecondKey();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "q");
}

// A box blocks from the trigger's own priority upwards: with _priority 2, a box of 1 leaves it
// usable and a box of 2 does not.
TEST_F(TriggerTest, BoxesBlockByPriorityAndAreNoticed) {
    Enter(R"(
- BoxCollider: {trigger: true}
- SceneTrigger: {_priority: 2}
- BoxCheck: {_onEnter: [Note: {text: "+"}], _onExit: [Note: {text: "-"}]})");
    auto& weak = DropBox(1);
    EXPECT_TRUE(Get<SceneTrigger>().CanOperation());
    auto& equal = DropBox(2);
    EXPECT_FALSE(Get<SceneTrigger>().CanOperation());
    engine::Destroy(equal);
    RunFrames(3);
    EXPECT_TRUE(Get<SceneTrigger>().CanOperation());
    // One plus for two boxes, and no minus while the weak one is still inside: BoxCheck reports
    // the first arrival and the last departure.
    EXPECT_EQ(TakeNotes(), "+");
    engine::Destroy(weak);
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "-");
}

// The talk lasts as long as the event's actions: after 0.5 seconds DelayAction is still waiting,
// after 1.3 it is over and the character stands again. The second event is cut off by leaving,
// which must free the player too.
TEST_F(TriggerTest, ACharacterTalksAroundItsEventAndNeverKeepsThePlayer) {
    Enter(R"(
- Animator: {controller: Keeper}
- AnimationTrigger: {_animator: ., _data: [{_actions: [DelayAction]}]})");
    Get<AnimationTrigger>().TriggerEvent();
    RunSeconds(0.5f);
    EXPECT_TRUE(Get<engine::Animator>().IsInState("talk"));
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    RunSeconds(0.8f);
    EXPECT_TRUE(Get<engine::Animator>().IsInState("stand"));
    EXPECT_TRUE(GameState::IsEnabledPlayer());

    Get<AnimationTrigger>().TriggerEvent();
    Leave();
    EXPECT_TRUE(GameState::IsEnabledPlayer());
}

TEST_F(TriggerTest, AConversationIsTheFirstOnlyOnce) {
    Enter("\n- SceneDialogTrigger: {_dialog: 11, _dialog2: 22}");
    // Each round revisits the level in the middle of the conversation. The second round asks for
    // 22, so the record must remember that the first one has been held, even though it was
    // interrupted.
    for (const char* dialogue : {"11", "22"}) {
        Get<SceneDialogTrigger>().DoOperation(nullptr);
        EXPECT_FALSE(GameState::IsEnabledPlayer());
        Revisit();
        RunSeconds(0.2f);
        // This store has neither the dialogues nor the panel of their skin.
        EXPECT_THAT(TakeComplaints(), testing::Contains(HasSubstr(dialogue)));
        EXPECT_TRUE(GameState::IsEnabledPlayer());
    }
}

// A panel's button runs level events by their id, all those of a define component, or a list of
// its own, each only while its condition holds. One told to click once that has clicked never
// listens again, and an id that no event has does nothing.
TEST_F(TriggerTest, AButtonRunsItsEventsWhileItsConditionHolds) {
    UseShipped("Cursors");
    UseShipped("Art/Cursors");
    // ById names cursor 2, so the table needs that row beside the ordinary one for the focus check
    // at the end.
    WriteTable("CursorSkinConfig", "id,name,path\n1,Arrow,Cursors/Arrow\n2,Hand,Cursors/Hand");
    Enter(R"(
- SceneEventDefineComponent:
    _data:
    - {_defineId: 5, _disablePlayerOperation: false, _actions: [Note: {text: i}]}
    - {_defineId: 6, _disablePlayerOperation: false, _actions: [Note: {text: s}]}
children:
- {name: ById, components: [NavigationButton, ButtonTriggerEvent: {_button: ., _eventId: 5, _cursor: 2}]}
- name: ByScene
  components: [NavigationButton, ButtonTriggerEvent: {_button: ., _TriggerState: scene, _sceneEvent: ..}]
- name: Own
  components: [KeyButton, ButtonTriggerEvent: {_KeyButton: ., _TriggerState: In, _InAction: [Note: {text: o}]}]
- name: Guarded
  components:
  - NavigationButton
  - ButtonTriggerEvent: {_button: ., _eventId: 5, _Condition: [ItemCondition: {_items: [1]}]}
- name: Clicked
  components: [NavigationButton, ButtonTriggerEvent: {_button: ., _eventId: 5, OnlyOnce: true, IsClick: true}]
- {name: Nowhere, components: [NavigationButton, ButtonTriggerEvent: {_button: ., _eventId: 404}]}
- {name: Unset, components: [NavigationButton, ButtonTriggerEvent: {_TriggerState: scene}]})");
    RunFrames(2);
    const struct {
        const char* button;
        const char* notes;
    } cases[] = {{"ById", "i"},   {"ByScene", "is"}, {"Own", "o"}, {"Guarded", ""},
                 {"Clicked", ""}, {"Nowhere", ""},   {"Unset", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Own carries a KeyButton instead of a NavigationButton, so its click has to be sent
        // through the other type.
        if (const auto button = Object(c.button).GetComponent<NavigationButton>()) {
            button->OnClickEvt.Emit();
        } else {
            Get<KeyButton>(c.button).OnClickEvt.Emit();
        }
        RunFrames(2);
        std::string notes = TakeNotes();
        std::ranges::sort(notes);  // Lists that start together run in no set order.
        EXPECT_EQ(notes, c.notes);
    }
    // Its own list runs again on the next click; a level event's list too, once it has ended.
    Get<KeyButton>("Own").OnClickEvt.Emit();
    Get<NavigationButton>("ById").OnClickEvt.Emit();
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre('o', 'i'));
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
    // The table of level events has no row for these ids, and the log says so.
    EXPECT_TRUE(WasLogged("[事件] [未定义事件] 开始执行."));

    // Its cursor shows while it has the focus, and goes when it loses it or is hidden with it.
    auto& cursors = CursorManager::Instance();
    auto& button = Get<NavigationButton>("ById");
    // Losing the focus comes first because hiding leaves the button inactive, and a round after
    // that could not show the cursor again.
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "unfocused");
        button.SetFocused(true);
        RunFrames(2);
        EXPECT_EQ(cursors.CurrentCursor(), cursors.GetCursor(2));
        hide ? button.Owner().SetActive(false) : button.SetFocused(false);
        RunFrames(2);
        EXPECT_EQ(cursors.CurrentCursor(), cursors.GetCursor(CursorManager::kOrdinaryCursor));
    }
}

TEST_F(TriggerTest, ADecorationAndALoopCheckFollowWhatComesAndGoes) {
    Enter(R"(
- BoxCollider: {trigger: true}
- Animator: {controller: Keeper}
- SceneDecorate: {_animator: ., _enterAnimation: talk, _exitAnimation: stand, _startDontTrigger: true}
- ActionListMono: {_actionList: [Note: {text: a}]}
- AnimationLoopCheck: {_target: ., _checkName: talk, ActionListMono: .})");
    // This box comes and goes before the level is left. Notes are first taken after the second box
    // has arrived, so the empty result covers both visits.
    engine::Destroy(DropBox(0));
    Revisit();
    auto& box = DropBox(0);
    EXPECT_TRUE(Get<engine::Animator>().IsInState("talk"));
    EXPECT_EQ(TakeNotes(), "");
    engine::Destroy(box);
    RunFrames(3);
    // The list kept quiet while talk was playing and has run once now that the box's departure has
    // ended it.
    EXPECT_EQ(TakeNotes(), "a");
}

TEST_F(TriggerTest, BubblesArePooledAndGoWithTheirItem) {
    // The bell is built from the shipped Props/Interactable template, so the resources it draws on
    // must be available before Enter.
    for (const char* path :
         {"Configs", "UI", "Sprites", "Fonts", "Materials", "Shaders", "Props"}) {
        UseShipped(path);
    }
    Enter(R"(
children:
- name: Bell
  template: Props/Interactable
  components: [SceneTrigger: {_data: [{}, {_useTips2: true, _tipsId: 3}]}])");
    auto& trigger = Get<SceneTrigger>("Bell");
    const auto outline = [&] {
        return Get<engine::Renderer>("Bell/View").GetMaterial()->GetFloat("_EnabledOutline");
    };
    trigger.OnEnter();
    // The entry without _useTips2 puts its bubble at x 100, and the one with it gets a second
    // bubble mirrored at -100.
    const engine::Ref<TipsObj> first = Get<SceneItem>("Bell").CurTips();
    EXPECT_EQ(first->GetTransform().LocalPosition().x, 100.0f);
    EXPECT_EQ(Get<SceneItem>("Bell").CurTips2()->GetTransform().LocalPosition().x, -100.0f);

    // Leaving and entering with no frame between must reuse the same bubble, and the exit just
    // begun must not switch it off half a second later.
    trigger.OnExit();
    trigger.OnEnter();
    RunSeconds(0.5f);
    EXPECT_EQ(Get<SceneItem>("Bell").CurTips(), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_EQ(outline(), 1.0f);

    trigger.OnExit();
    RunSeconds(0.5f);
    // After a real exit the bubble is switched off but still exists. It is destroyed with the
    // level, which empties the reference.
    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_EQ(outline(), 0.0f);
    Leave();
    EXPECT_FALSE(first);
}

TEST_F(TriggerTest, ABubbleTemplateWithoutItsComponentShowsNothingAndSaysWhich) {
    WriteTable("SceneTipsConfig", "id,name,path\n9,Plain,Props/Plain");
    WriteResource("Props/Plain.yaml", "name: Plain");
    Enter(R"(
children:
- name: Bell
  components: [SceneItem, SceneTrigger: {_sceneItem: ., _data: [{_tipsId: 9}]}])");
    auto& trigger = Get<SceneTrigger>("Bell");
    // The second round shows that the failure repeats cleanly: one complaint for each entry,
    // naming the template's path, and no bubble kept from the first try.
    for (int time = 0; time < 2; ++time) {
        trigger.OnEnter();
        EXPECT_FALSE(Get<SceneItem>("Bell").CurTips());
        EXPECT_THAT(TakeComplaints(), testing::ElementsAre(HasSubstr("Props/Plain")));
        trigger.OnExit();
    }
    // A frame passes first, so that a clone already marked for destruction is gone before the
    // search for leftovers.
    RunFrames();
    EXPECT_EQ(MainContext::Instance().UiRoot()->Find("Plain(Clone)"), nullptr);
}

}  // namespace
}  // namespace game
