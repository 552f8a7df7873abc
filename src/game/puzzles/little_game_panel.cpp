/*
 * Runs a puzzle panel from creation through its openings to success. `OnCreate` binds the action
 * lists and makes the buttons; `Initialize` then arms each opening and reaches `OnLoaded` directly
 * or after a guide dialogue. From there `Update` does the work frame by frame, using one-shot
 * flags to start the level components and the designer's lists in order. Success runs a list that
 * may outlive the panel, so its handlers hold a token instead of the panel.
 */
#include "game/puzzles/little_game_panel.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/host/display.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scene/base_scene_component.h"
#include "game/ui/hud/tem_quest_percentage.h"
#include "game/ui/keys/covered_hints.h"
#include "game/ui/panels/game_ui.h"

namespace game {

namespace {

// Seconds for which input is held when the guide dialogue starts.
constexpr float kGuideInputPause = 0.1f;

}  // namespace

void DescribeEnum(engine::Enum<TemQuestType>& type) {
    // The names follow the order of the enumerators, so `Single` is 0, `Base` 1 and `Add` 2; a new
    // enumerator needs its name at the same position.
    type.Sequence({"Single", "Base", "Add"});
}

// Lists what a template can set and what can be called by name. `_curTemQuestPer` and
// `_isCreating` are absent because they belong to the saved record and not to the template.
void LittleGamePanel::Describe(engine::Type<LittleGamePanel>& type) {
    type.Base<PopUI>()
        .Field("_hideCheck", &LittleGamePanel::_hideCheck)
        .Field("_copyCheck", &LittleGamePanel::_copyCheck)
        .Field("_hideCursorInHandle", &LittleGamePanel::_hideCursorInHandle)
        .Field("_CursorSync", &LittleGamePanel::_CursorSync)
        .Field("_guideDialog", &LittleGamePanel::_guideDialog)
        .Field("_hasShowGuide", &LittleGamePanel::_hasShowGuide)
        .Field("_disableClose", &LittleGamePanel::_disableClose)
        .Field("_hideClose", &LittleGamePanel::_hideClose)
        .Field("_NeedOpenCloseButton", &LittleGamePanel::_NeedOpenCloseButton)
        .Field("_hideMask", &LittleGamePanel::_hideMask)
        .Field("_sceneComponents", &LittleGamePanel::_sceneComponents)
        .Field("_onCreateEvt", &LittleGamePanel::_onCreateEvt)
        .Field("_onInitEvt", &LittleGamePanel::_onInitEvt)
        .Field("_successEvt", &LittleGamePanel::_successEvt)
        .Field("_closeEvt", &LittleGamePanel::_closeEvt)
        .Field("_condition", &LittleGamePanel::_condition)
        .Field("_successEvent", &LittleGamePanel::_successEvent)
        .Field("_testBtn", &LittleGamePanel::_testBtn)
        .Field("_commonState", &LittleGamePanel::_commonState)
        .Field("_useStateOpenClose", &LittleGamePanel::_useStateOpenClose)
        .Field("_autoClose", &LittleGamePanel::_autoClose)
        .Field("_rClose", &LittleGamePanel::_rClose)
        .Field("_isSaved", &LittleGamePanel::_isSaved)
        .Field("_closeDiaId", &LittleGamePanel::_closeDiaId)
        .Field("_checkId", &LittleGamePanel::_checkId)
        .Field("_checkInfo", &LittleGamePanel::_checkInfo)
        .Field("_previousButtonPrefab", &LittleGamePanel::_previousButtonPrefab)
        .Field("_nextButtonPrefab", &LittleGamePanel::_nextButtonPrefab)
        .Field("_readButtonPrefab", &LittleGamePanel::_readButtonPrefab)
        .Field("OpenTemQuest", &LittleGamePanel::OpenTemQuest)
        .Field("_TemquestMain", &LittleGamePanel::_TemquestMain)
        .Field("QuestType", &LittleGamePanel::QuestType)
        .Field("TemQuestFinishAction", &LittleGamePanel::TemQuestFinishAction)
        .Field("OpenQuest", &LittleGamePanel::OpenQuest)
        .Field("_questId", &LittleGamePanel::_questId)
        .Method("NextPage", &LittleGamePanel::NextPage)
        .Method("PreviousPage", &LittleGamePanel::PreviousPage)
        .Method("SetHideCheck", &LittleGamePanel::SetHideCheck)
        .Method("SuccessEvent", &LittleGamePanel::SuccessEvent)
        .Method("SetState", &LittleGamePanel::SetState)
        .Method("OpenCloseBtn", &LittleGamePanel::OpenCloseBtn)
        .Method("SetCloseBtn", &LittleGamePanel::SetCloseBtn)
        .Method("SetCursorInHandle_Hide", &LittleGamePanel::SetCursorInHandle_Hide)
        .Method("SetCursorInHandle_UnHide", &LittleGamePanel::SetCursorInHandle_UnHide)
        .Method("CloseWithoutEvt", &LittleGamePanel::CloseWithoutEvt)
        .Method("ForceEnableInput", &LittleGamePanel::ForceEnableInput)
        .Method("SetLayer", &LittleGamePanel::SetLayer)
        .Method("PlayPanelAnimation", &LittleGamePanel::PlayPanelAnimation)
        .Check(&LittleGamePanel::FindMistakes);
}

// Returns one message for each conflict in the template's settings, and an empty list when there
// is none.
std::vector<std::string> LittleGamePanel::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (OpenQuest && _questId == 0) {
        mistakes.emplace_back("OpenQuest is on, but no _questId says which quest it gives");
    }
    if (_checkId != 0 && !_checkInfo.Path().empty()) {
        mistakes.emplace_back(
            "it has both a _checkId and a _checkInfo, and its read key opens only the _checkInfo");
    }
    // Asks the owner for the component, since `_panelAnimator` is not filled until `OnLoaded`.
    if (_useStateOpenClose && !Owner().GetComponent<engine::Animator>()) {
        mistakes.emplace_back(
            "_useStateOpenClose is on, but the panel has no Animator to play its open_ and close_ "
            "states");
    }
    return mistakes;
}

LittleGamePanel::LittleGamePanel() {
    // These plain states serve the base's own show and hide animations; with `_useStateOpenClose`
    // the panel plays states named after its stage instead.
    AnimateWithStates("open", "close");
}

// Opening.

void LittleGamePanel::OnCreate() {
    IsCreate = true;
    _disableSavePage = true;
    PopUI::OnCreate();
    InitActions();
    // The close and success lists are missing here because `InitActions` has bound them already.
    for (ActionList* list : {&_onCreateEvt, &_onInitEvt, &TemQuestFinishAction}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
    if (_testBtn) {
        _testBtn->clicked.Connect(*this, [this] { OnTestButton(); });
    }
    CreateReadAndPageButtons();
    _registry = SceneRegistry(Owner(), _sceneComponents);
}

// Passes a null button through and adds the component at most once, so the result can be used
// directly where the button is made.
GameUtil::ObjectRef LittleGamePanel::AsKeyHint(GameUtil::ObjectRef button) {
    // Like the hints in its template, they go while a panel that dims it or takes the keys (a
    // talk, a reading text) lies over it.
    if (button && !button->GetComponent<CoveredHints>()) {
        button->AddComponent<CoveredHints>();
    }
    return button;
}

void LittleGamePanel::InitActions() {
    for (ActionList* list : {&_closeEvt, &_successEvt}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
    // A success list may outlast its panel, which closes as it starts: what it holds and sends
    // must not depend on the panel.
    const Token token(*this);
    // A local copy, because naming the member inside the lambda would capture `this` and tie the
    // handler to the panel.
    const int successEvent = _successEvent;
    // The player is disabled when the list starts and enabled when it ends, under the same token,
    // so the two calls must stay paired.
    _successEvt.OnActionStart().Connect([token] { GameState::DisabledPlayer(token); });
    _successEvt.OnActionEnd().Connect([token, successEvent](bool) {
        EventMgr::Send(EventList::TriggerSceneEvent, successEvent);
        GameState::EnabledPlayer(token);
    });
}

// Runs at each opening. Both flags set here stay up until `Update` consumes them, so the
// components' initialization and the opening list wait for a frame in which they are allowed.
void LittleGamePanel::Initialize(int id, std::function<void()> finish) {
    _finishCallback = std::move(finish);
    _configId = id;
    _isInitializing = true;
    _doInitActFlag = true;
    // The exchange reads and sets the flag in one step, so the guide counts as shown even when the
    // template has none (id 0).
    if (!std::exchange(_hasShowGuide, true) && _guideDialog != 0) {
        // Loading waits for the dialogue to end. The callback holds a reference and tests it, as
        // the panel may be destroyed during the talk.
        DialogueManager::Instance().StartDialogue(_guideDialog, [self = engine::Ref(*this)] {
            if (self) {
                self->OnLoaded();
            }
        });
        StartRoutine(ShowGuide());
    } else {
        OnLoaded();
    }
    SetSavedPage();
}

engine::Routine LittleGamePanel::ShowGuide() {
    // The hold belongs to the routine's frame and is released when the routine finishes or is
    // ended early.
    const engine::ScopeExit input = GameState::HoldInput(*this);
    co_await GameUtil::WaitForSeconds(kGuideInputPause);
}

void LittleGamePanel::OnLoaded() {
    // At the first opening the exchange yields true from `OnCreate` and the block is skipped; at
    // the second it yields false and the saved page is allowed again.
    if (!std::exchange(IsCreate, false)) {
        _disableSavePage = false;  // Only an instance shown again goes back to its page.
    }
    UpdateReadState();
    // Lets `Update` go on to the creation and opening lists, which it holds back until this is
    // set.
    _isLoaded = true;
    LoadTemQuest();
    _panelAnimator = Owner().GetComponent<engine::Animator>();
    CreateCloseButton();
}

void LittleGamePanel::OnShow() {
    // Cleared before the base shows the panel, so that hotspots take no clicks until `OnShown`
    // sets it.
    _warking = false;
    PopUI::OnShow();
    GameState::OnOpenLittleGame(*this);
}

void LittleGamePanel::OnAnimationShow() {
    if (_useStateOpenClose) {
        // The stage picks the state: with `_commonState` 2 the panel plays "open_2" and calls
        // `OnShown` once it has played through.
        StartRoutine(
            PlayStateAnimation(fmt::format("open_{}", _commonState), &LittleGamePanel::OnShown));
    } else {
        PopUI::OnAnimationShow();
    }
}

void LittleGamePanel::OnShown() {
    PopUI::OnShown();
    _warking = true;
}

void LittleGamePanel::OnAnimationHide() {
    if (_useStateOpenClose) {
        StartRoutine(
            PlayStateAnimation(fmt::format("close_{}", _commonState), &LittleGamePanel::OnHidden));
    } else {
        PopUI::OnAnimationHide();
    }
}

// Without an animator the wait ends at once and `then` still runs, so showing or hiding completes
// anyway. The call through the member pointer is virtual and reaches a subclass's override.
engine::Routine LittleGamePanel::PlayStateAnimation(std::string name,
                                                    void (LittleGamePanel::*then)()) {
    co_await PlayPanelAnimationSync(std::move(name));
    (this->*then)();
}

// Subscribes anew at each enabling; `OnDisable` takes the global events away again, so they do not
// pile up.
void LittleGamePanel::OnEnable() {
    AddGlobalEvent(EventList::SaveLittleGame, [this] { Save(); });
    RegisterUIEvent([this](const KeyEventData& key) { OnUIKey(key); });
    // Heard from the enabling on, since a hidden panel hears nothing and is made again at its
    // next showing.
    AddGlobalEvent(EventList::OnQuestProgress, [this](const EventParam& param) {
        int quest = 0;
        bool hideUi = false;
        // An event whose parameters are missing or of other types is ignored. The values only
        // serve this test: a well-formed event refreshes the quest whichever quest it names.
        try {
            if (!GameUtil::GetParams(param, quest, hideUi)) {
                return;
            }
        } catch (const std::bad_any_cast&) {
            return;
        }
        RefreshQuest();
    });
    _temQuestListeners.clear();
}

void LittleGamePanel::OnDisable() {
    PopUI::OnDisable();
    RemoveGlobalEvent();
}

void LittleGamePanel::Update() {
    // Counts down to just below zero and stops. From 0.8 with frames of 0.5 seconds it goes to
    // 0.3, then to -0.2, and stays there. It stands above the early returns, so it also runs while
    // the game is disabled.
    if (CloseTime >= 0.0f) {
        CloseTime -= engine::Time::Delta();
    }
    GameInputManager& input = GameInputManager::Instance();
    // With another input device the system pointer follows the game's pointer; with keyboard and
    // mouse, warping it would interfere with the player's own movement.
    if (_CursorSync && input.InputMode() != InputModeEnum::KeyboardMouse) {
        const engine::Vec2 pointer = input.MousePosition();
        SetCursorPos(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
    }
    if (!GameState::IsEnabledGame()) {
        return;
    }
    // The flags are consumed below the check for an enabled game, so a step that falls due while
    // the game is disabled is kept for later. Components are created before they are initialized,
    // and both happen before their first update.
    if (std::exchange(_isCreating, false)) {
        _registry.CallAll(&BaseSceneComponent::OnCreate);
    }
    if (std::exchange(_isInitializing, false)) {
        _registry.CallAll(&BaseSceneComponent::OnInitialize);
    }
    _registry.CallAll(&BaseSceneComponent::OnUpdate);
    // Components update even without input, but the designer's lists wait for input and for
    // loading to finish.
    if (!GameState::IsEnabledInput() || !_isLoaded) {
        return;
    }
    if (std::exchange(_doCreateActFlag, false)) {
        _onCreateEvt.DoAction();
        if (OpenQuest) {
            AcceptPanelQuest();
        }
    }
    // The opening list waits until the creation list has played out, so at a first opening the two
    // run one after the other.
    if (_doInitActFlag && !_onCreateEvt.IsPlaying()) {
        _doInitActFlag = false;
        _onInitEvt.DoAction();
    }
}

// State and success.

void LittleGamePanel::SetState(int state) {
    if (state != _commonState) {
        // Stored before the hook runs, so that an override reading `GetState` sees the new stage.
        _commonState = state;
        OnStateChanged(state);
    }
}

void LittleGamePanel::SuccessEvent() {
    // With actions, the scene event is sent by the end handler from `InitActions`; without them it
    // is sent here. Sending it in both cases would trigger it twice.
    if (_successEvt.HasAction()) {
        _successEvt.DoAction();
    } else {
        EventMgr::Send(EventList::TriggerSceneEvent, _successEvent);
    }
    if (_autoClose) {
        // Does not wait for the list, which plays on while the panel closes. The close rules still
        // apply and may refuse.
        Close(/*useAnimation=*/true);
    }
}

// Unlike `SuccessEvent`, keeps the panel up until the list has ended, and then asks to close
// whatever `_autoClose` says.
engine::Routine LittleGamePanel::ToSuccessEvent(bool useAnim) {
    _successEvt.DoAction();
    while (_successEvt.IsPlaying()) {
        co_await engine::NextFrame();
    }
    Close(useAnim);
}

void LittleGamePanel::SetLayer(int layer) {
    // Setting the current layer again skips the refresh.
    if (layer != _layer) {
        _layer = layer;
        GameUI::RefreshLayer(*this);
    }
}

// Does nothing until `OnLoaded` has fetched the animator, or if the panel has none.
void LittleGamePanel::PlayPanelAnimation(const std::string& name) {
    if (_panelAnimator) {
        _panelAnimator->Play(name);
    }
}

engine::Routine LittleGamePanel::PlayPanelAnimationSync(std::string name) {
    if (!_panelAnimator) {
        co_return;
    }
    // Has to come before the wait, which moves `name` away.
    _panelAnimator->Play(name);
    co_await GameUtil::WaitAnimationEnd(_panelAnimator, std::move(name));
}

void LittleGamePanel::ForceEnableInput() {
    GameState::ForceEnabledInput();
}

void LittleGamePanel::SetCursorPos(int x, int y) {
    engine::Service<engine::Display>().WarpPointer(engine::Vec2(x, y));
}

}  // namespace game
