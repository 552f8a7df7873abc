/*
 * Runs dialogues one at a time from a queue, walking a graph of lines and answers and showing each
 * on a pooled panel. StartDialogue only queues; a poll in Update takes the request, and DoNextNode
 * then moves from node to node through ShowChat or ShowChoose, driven by clicks, picks and the
 * auto timer. Ending has two stages: EndDialog hides the panel, and a poll that finds it inactive
 * clears the state and runs the caller's callback. `_curDialog`, `_curDialoguePanel` and
 * `_curChat` must all be empty before the next request is taken.
 */
#include "game/dialogue/dialogue_manager.h"

#include "engine/assets/resource_store.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/dialogue/actors/ui_dialog_actor.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/panels/choose_button.h"
#include "game/dialogue/panels/dialog_choose_panel.h"
#include "game/dialogue/panels/dialogue_panel.h"
#include "game/dialogue/text/text_animation.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr float kPollInterval = 0.05f;
constexpr int kDefaultSkin = 1;
constexpr float kAutoWait = 1.0f;
constexpr float kFastTypedWait = 0.6f;
constexpr float kFastModeWait = 0.5f;
constexpr char kHistoryPrefix = 'R';
constexpr double kRestAfterTalk = 0.5;

/// How long the auto modes wait before going on: `fast` after typing, or after a change of mode.
float AutoWait(int mode, float fast) {
    // Mode 0 gets here too, for a line with its own `_autoNext`, and waits one second like mode 1.
    // Mode 2 waits `fast`, and higher modes do not wait.
    if (mode <= 1) {
        return kAutoWait;
    }
    return mode == 2 ? fast : 0.0f;
}

}  // namespace

void DialogueManager::Describe(engine::Type<DialogueManager>& type) {
    type.Field("AutoMode", &DialogueManager::AutoMode)
        .Field("ForceEnableInputTime", &DialogueManager::ForceEnableInputTime)
        .Method("StopDialogue", &DialogueManager::StopDialogue)
        .Method("Continue", &DialogueManager::Continue)
        .Method("SetAutoMode", &DialogueManager::SetAutoMode);
}

void DialogueManager::StartDialogue(int id, Callback callback) {
    _dialogQueue.push({id, std::move(callback)});
}

void DialogueManager::StopDialogue() {
    // Requests still queued are dropped without their callbacks. The running talk's callback still
    // comes, from DetectEnd.
    _dialogQueue = {};
    EndDialog();
}

bool DialogueManager::HasDialog() const {
    return (_curDialoguePanel && _curDialoguePanel->Owner().IsActiveInHierarchy()) ||
           !_dialogQueue.empty();
}

bool DialogueManager::IsJustOver() const {
    // False until a first talk has ended, as `_endedAt` is empty before that.
    return _endedAt && engine::Time::UnscaledNow() - *_endedAt < kRestAfterTalk;
}

void DialogueManager::Continue() {
    if (!_curDialoguePanel || _curDialoguePanel->IsChoosePanel()) {
        return;
    }
    // While a line is being typed, the first call only completes it; the next one moves on. With
    // answers on show neither happens, since one must be picked.
    if (_curDialoguePanel->HasPlay()) {
        _curDialoguePanel->SkipPlay();
        return;
    }
    DoNextNode(_curChat);
}

// The poll

void DialogueManager::Start() {
    // Puts the default panel into the pool ahead of the first talk that needs it.
    GetSkin(kDefaultSkin);
}

void DialogueManager::Update() {
    if (_checkDuration < kPollInterval) {
        // Unscaled time keeps the poll going when the game's clock is slowed or stopped. With
        // frames of 0.02 seconds, three add up to 0.06 and the fourth polls.
        _checkDuration += engine::Time::UnscaledDelta();
        return;
    }
    _checkDuration = 0.0f;
    ForceEnableInput();
    // Comes before DetectEnd, so a talk that finds nothing to show, and has its panel hidden at
    // once, can be cleared in the same poll.
    TakeRequest();
    DetectEnd();
}

void DialogueManager::ForceEnableInput() {
    // TakeRequest refuses to start while input is disabled, so a request could wait forever. Time
    // is counted only for that case: something queued, no line or panel in use, and input off.
    if (_dialogQueue.empty() || _curChat || _curDialoguePanel || GameState::IsEnabledInput()) {
        return;
    }
    // One frame's time for each poll, on the game's clock: the wait is far longer than it reads.
    _curForceEnableTime += engine::Time::Delta();
    if (_curForceEnableTime >= ForceEnableInputTime) {
        GameState::ForceEnabledInput();
        _curForceEnableTime = 0.0f;
    }
}

void DialogueManager::TakeRequest() {
    if (_dialogQueue.empty() || _curChat || _curDialoguePanel || _curDialog ||
        !GameState::IsEnabledInput()) {
        return;
    }
    StartDialogueData request = std::move(_dialogQueue.front());
    // Removed before any check, so a request that cannot be shown does not block those behind it.
    // The failure paths below still run its callback, so the caller is not left waiting.
    _dialogQueue.pop();
    const auto config = ConfigMgr::Instance().GetConfig<DialogueConfig>(request.DialogueId);
    if (!config) {
        Log::Waring(fmt::format("未找到对话配置:{}", request.DialogueId));
        return CallBack(std::move(request.Callback));
    }
    if (!SetDialogPanel(config->skin_id)) {
        return CallBack(std::move(request.Callback));
    }
    const auto graph = engine::Resources().Load<DialogGraph>(config->asset_path);
    if (!graph) {
        // The panel chosen above stays set on this path; DetectEnd lets go of it once its object
        // is inactive.
        Log::Waring(fmt::format("未找到对话:{}", config->asset_path));
        return CallBack(std::move(request.Callback));
    }
    _dialogCallback = std::move(request.Callback);
    _curDialog = graph;
    // IsMainDialogueShown reads the skin from here to keep the speech bubbles quiet.
    graph->Config = config;
    const std::shared_ptr<StartNode> start = graph->FirstStartNode();
    if (!start) {
        _curDialog = nullptr;
        _curDialoguePanel = nullptr;
        // The exchange empties the member before the call, so DetectEnd cannot run the same
        // callback again.
        return CallBack(std::exchange(_dialogCallback, nullptr));
    }
    DoNextNode(start);
}

void DialogueManager::DetectEnd() {
    // A panel that a level took with it when it went has closed as well.
    const bool running = _curDialoguePanel || _curDialog;
    if (!running || (_curDialoguePanel && _curDialoguePanel->Owner().IsActiveInHierarchy())) {
        return;
    }
    _curDialoguePanel = nullptr;
    // Runs the exit of the last line, unless ShowChoose already did so when its answers appeared.
    ExitOnce(_curChat);
    _curChat = nullptr;
    _exitedChat = nullptr;
    _curDialog = nullptr;
    _endedAt = engine::Time::UnscaledNow();
    // Comes last, when the state is cleared and `_endedAt` is set, so the callback sees a finished
    // talk and can queue another.
    CallBack(std::exchange(_dialogCallback, nullptr));
}

void DialogueManager::CallBack(Callback callback) {
    if (callback) {
        callback();
    }
}

// Panels

engine::Ref<DialoguePanel> DialogueManager::GetSkin(int skinId) {
    // A pooled panel may have been destroyed since, leaving a null reference. The entry has to go,
    // because emplace below would keep the old one for the same key.
    if (const auto pooled = _dialoguePanelPool.find(skinId);
        pooled != _dialoguePanelPool.end() && !pooled->second) {
        _dialoguePanelPool.erase(pooled);
    }
    if (const auto pooled = _dialoguePanelPool.find(skinId); pooled != _dialoguePanelPool.end()) {
        return pooled->second;
    }
    const auto skin = ConfigMgr::Instance().GetConfig<DialogueSkinConfig>(skinId);
    if (!skin) {
        return nullptr;
    }
    const GameUI::Panel made = GameUI::InitUI(skin->ui_name);
    if (!made) {
        return nullptr;
    }
    const engine::Ref<DialoguePanel> panel = made.As<DialoguePanel>();
    if (!panel) {
        // A panel of another type is of no use here and is destroyed, not left behind unowned.
        GameUI::Destroy(made);
        return nullptr;
    }
    _dialoguePanelPool.emplace(skinId, panel);
    // Captures a reference that is tested on each call, so a click after the manager is gone does
    // nothing.
    panel->SetContinueCallback([self = engine::Ref(*this)] {
        if (self) {
            self->Continue();
        }
    });
    Log::Info(fmt::format("加载对话框:[{}]{}", skinId, skin->name));
    return panel;
}

bool DialogueManager::SetDialogPanel(int skinId) {
    auto skin = ConfigMgr::Instance().GetConfig<DialogueSkinConfig>(skinId);
    if (!skin) {
        // An unknown skin falls back to the default one; false is returned when that is missing
        // too or its panel cannot be made.
        skin = ConfigMgr::Instance().GetConfig<DialogueSkinConfig>(kDefaultSkin);
    }
    if (_curDialoguePanel) {
        HideDialogPanel();
    }
    _curDialoguePanel = skin ? GetSkin(skin->id) : nullptr;
    return bool(_curDialoguePanel);
}

void DialogueManager::ShowDialogPanel() {
    if (_curDialoguePanel) {
        _curDialoguePanel->Show();
    }
}

void DialogueManager::HideDialogPanel() {
    if (!_curDialoguePanel) {
        return;
    }
    _curDialoguePanel->SubTitle()->Clear();
    // Answers left on show when a talk is stopped would block the next talk's first line.
    if (const engine::Ref<DialogChoosePanel> list = _curDialoguePanel->ChoosePanel()) {
        list->Clear();
        list->Owner().SetActive(false);
    }
    _curDialoguePanel->Buttons().clear();
    // `_curDialoguePanel` is kept, since DetectEnd needs it to notice the hidden panel and finish
    // the talk.
    _curDialoguePanel->Hide();
}

void DialogueManager::EndDialog() {
    SetSceneAnimToIdle();
    // Cleared by hand as well, because SetSceneAnimToIdle leaves the character in place when the
    // remembered code is -1.
    _sceneAnimation.CurNPC = nullptr;
    _sceneAnimation.CurDiaAnimId = -1;
    _sceneAnimation.CurIdleAnimId = 1;
    HideDialogPanel();
}

// The walk

void DialogueManager::DoNextNode(std::shared_ptr<const GraphNode> node) {
    // A click may get here before the timer runs out; left running, it would skip the line about
    // to be shown.
    StopAutoTimer();
    if (_curDialoguePanel) {
        _curDialoguePanel->Buttons().clear();
    }
    if (!node || !_curDialog) {
        return;
    }
    const auto line = std::dynamic_pointer_cast<const ChatNode>(node);
    const auto start = std::dynamic_pointer_cast<const StartNode>(node);
    // `line` is null for the start node, and ShowChoose then has no line to exit.
    const GraphPort& port = line ? line->_outPort : start->_outPort;
    std::vector<std::shared_ptr<const ChatNode>> choices;
    std::vector<std::shared_ptr<const ChatNode>> texts;
    for (const std::shared_ptr<ChatNode>& next : _curDialog->Linked(port)) {
        (next->CurChatType() == ChatNode::ChatType::Choose ? choices : texts).push_back(next);
    }
    const auto byY = [](const auto& a, const auto& b) { return a->y < b->y; };
    if (!choices.empty()) {
        // Linked answers take precedence over linked texts. They are listed by their height in the
        // graph, and the stable sort keeps the order of the links for equal heights.
        std::ranges::stable_sort(choices, byY);
        // Goes from the back, so that an erase does not shift the entries still to be tested.
        for (auto i = static_cast<std::ptrdiff_t>(choices.size()) - 1; i >= 0; --i) {
            if (!choices[i]->DoViewCondition()) {
                choices.erase(choices.begin() + i);
            }
        }
        if (choices.empty()) {
            // Reached when no answer passes its condition; linked texts are not tried instead, and
            // the talk ends.
            return EndDialog();
        }
        return ShowChoose(choices, line);
    }
    std::ranges::stable_sort(texts, byY);
    // The first text whose condition holds is shown and the rest are ignored: if the one at height
    // 10 fails and the one at 40 passes, 40 is said.
    for (const std::shared_ptr<const ChatNode>& text : texts) {
        if (!text->DoViewCondition()) {
            continue;
        }
        const bool autoNext = text->_autoNext;
        return ShowChat(
            text,
            [self = engine::Ref(*this), autoNext] {
                // `AutoMode` is read when the typing ends, so a change of mode during the line
                // counts. `autoNext` is fixed when the line starts.
                if (self && (autoNext || self->AutoMode != 0)) {
                    self->StartAutoTimer(AutoWait(self->AutoMode, kFastTypedWait));
                }
            },
            text->_escMode);
    }
    EndDialog();
}

void DialogueManager::ShowChoose(const std::vector<std::shared_ptr<const ChatNode>>& choose,
                                 std::shared_ptr<const ChatNode> lastNode) {
    // The line before the answers exits as they appear, while it is still `_curChat`. ExitOnce
    // remembers it, so ending the talk from here does not exit it twice.
    ExitOnce(lastNode);
    ShowDialogPanel();
    const engine::Ref<DialogChoosePanel> list = _curDialoguePanel->ChoosePanel();
    list->Clear();
    _curDialoguePanel->Buttons().clear();
    for (const std::shared_ptr<const ChatNode>& choice : choose) {
        const engine::Ref<ChooseButton> button = list->AddButton(
            choice->GetDialogText(), choice->_chooseIcon,
            [self = engine::Ref(*this), choice] {
                if (self) {
                    self->Pick(choice);
                }
            },
            choice->_triggerOnceGray && choice->EnterState(), choice->IsLock(),
            choice->GetLockText());
        _curDialoguePanel->Buttons().push_back(button);
    }
    list->Owner().SetActive(true);
    // The mouse picks by pointing; the keys and a pad begin on an answer.
    if (!GameUtil::IsMobile() && !CursorManager::Instance().IsMouseInCharge()) {
        list->FocusFirstOpen();
    }
}

void DialogueManager::Pick(std::shared_ptr<const ChatNode> choice) {
    // A button may still be pressed after the talk has ended.
    if (!_curDialog) {
        return;
    }
    choice->DoSelect();
    // Makes the answer the current node, so that its own exit runs when the next line, further
    // answers or the end follows.
    _curChat = choice;
    DoNextNode(choice);
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        // Written after DoNextNode, so the answer is recorded behind a line that ShowChat records
        // during that step. The answer is held by value and outlives the button that passed it on.
        world->RecordDialog(*choice);
    }
}

void DialogueManager::ShowChat(std::shared_ptr<const ChatNode> chat, Callback typed, bool OpenEsc) {
    ExitOnce(_curChat);
    _curChat = chat;
    // Forgets the last exit, so that a line the graph returns to can exit again.
    _exitedChat = nullptr;
    // `_curChat` is already set, which lets the check below tell whether the enter script moved
    // the talk to another line.
    chat->DoEnter();
    if (!_curDialoguePanel || _curChat != chat) {
        return;  // The enter script ended the talk, or went elsewhere.
    }
    ShowDialogPanel();
    DialoguePanel& panel = *_curDialoguePanel;
    // The escape object and the two auto buttons exclude each other: one side is switched on and
    // the other off. A panel without an escape object keeps its auto buttons as they were when
    // `OpenEsc` is false.
    if (OpenEsc) {
        if (panel.ESC()) {
            panel.ESC()->SetActive(true);
        }
        for (const auto& button : {panel.AutoButton(), panel.FastAutoButton()}) {
            if (button) {
                button->Owner().SetActive(false);
            }
        }
    } else if (panel.ESC()) {
        panel.ESC()->SetActive(false);
        for (const auto& button : {panel.AutoButton(), panel.FastAutoButton()}) {
            if (button) {
                button->Owner().SetActive(true);
            }
        }
    }
    if (chat->_occurTime > 0.0f) {
        StartRoutine(NextAfter(chat->_occurTime));
    }
    SetSceneAnimToIdle();
    // The player's side comes first and only one scene character is remembered, so when both sides
    // open a scene animation, the second call sends the first character to idle.
    if (panel.Player()) {
        SetActorUI(*panel.Player(), chat->_playerActor, false);
    }
    if (panel.Npc()) {
        SetActorUI(*panel.Npc(), chat->_npcActor, true);
    }
    // Lines are recorded only for graphs whose name starts with this prefix; answers are recorded
    // by Pick for any graph.
    if (_curDialog && _curDialog->Name().starts_with(kHistoryPrefix)) {
        if (const auto world = GameManager::Instance().CurrentWorld()) {
            world->RecordDialog(*chat);
        }
    }
    const LangMgr::Language language = LangMgr::CurConfig();
    // Starts last, with the portraits in place. Without a language config the interval is 0.
    panel.PlayStr(chat->GetDialogText(), language ? language->dialogue_inverval : 0.0f,
                  std::move(typed));
}

void DialogueManager::ExitOnce(const std::shared_ptr<const ChatNode>& node) {
    if (!node || node == _exitedChat) {
        return;
    }
    // Set before DoExit, so that an exit script which leads back here does not run a second time.
    _exitedChat = node;
    node->DoExit();
}

// Portraits

void DialogueManager::SetActorUI(UIDialogActor& actor, const ChatNode::ActorConfig& conf,
                                 bool isNpc) {
    actor.SetVisible(conf._visible);
    // Done before the return for a hidden portrait, so a character of the level can gesture with
    // no portrait shown.
    SetSceneAnimAction(conf._OpenSceneAnim, conf._actorSceneName, conf._DiaAnimId, conf._defIdle);
    if (!conf._visible) {
        return;
    }
    actor.SetFace(conf._actorId, conf.FaceId(_curChat ? _curChat->Where() : std::string()));
    // Must follow SetFace, which makes the face that this moves.
    actor.SetFaceOffset(conf._faceOffset);
    actor.SetNameVisible(conf._nameVisible);
    // An NPC's face is mirrored by default and the player's is not; `_flipX` reverses either. An
    // NPC with `_flipX` set is therefore shown unmirrored.
    actor.SetFlipX(isNpc != conf._flipX);
    actor.SetNameOffset(conf._nameOffset);
}

void DialogueManager::SetSceneAnimAction(bool Open, const std::string& NPCName, int DiaAnimId,
                                         int Defidle) {
    _sceneAnimation.SetSceneAnimAction(Open, NPCName, DiaAnimId, Defidle);
}

void DialogueManager::SetSceneAnimToIdle() {
    _sceneAnimation.SetSceneAnimToIdle();
}

// Reading by itself

void DialogueManager::SetAutoMode(int code) {
    AutoMode = code;
    if (_curDialoguePanel) {
        _curDialoguePanel->SetDurationMode(code == 0 ? 0 : code == 1 ? 1 : 2);
    }
    if (code == 0) {
        StopAutoTimer();
        return;
    }
    // A line already typed out has no typing callback left to start the timer, so it is started
    // here. During typing, that callback does it.
    if (_curDialoguePanel && !_curDialoguePanel->HasPlay()) {
        StartAutoTimer(AutoWait(AutoMode, kFastModeWait));
    }
}

void DialogueManager::StopAutoTimer() {
    _autoTimer.Stop();
    _autoTimer = {};
}

void DialogueManager::StartAutoTimer(float seconds) {
    // One timer at a time: a second one would skip a line.
    StopAutoTimer();
    _autoTimer = StartRoutine(AutoAdvance(seconds));
}

engine::Routine DialogueManager::AutoAdvance(float seconds) {
    if (seconds > 0.0f) {
        co_await engine::WaitSecondsUnscaled(seconds);
    }
    // Checked after the wait, as the talk may have ended in the meantime.
    if (!_curDialog || !_curDialoguePanel) {
        co_return;
    }
    _curDialoguePanel->SkipPlay();
    DoNextNode(_curChat);
}

engine::Routine DialogueManager::NextAfter(float seconds) {
    co_await engine::WaitSecondsUnscaled(seconds);
    if (_curDialoguePanel) {
        _curDialoguePanel->Next();
    }
}

std::optional<std::vector<std::shared_ptr<const ChatNode>>> DialogueManager::GetNextChatNode(
    const ChatNode& cur) const {
    // Empty means no link or no running talk. Otherwise the vector holds one entry for the first
    // link, so links 4 and 7 give node 4. That entry is null when the index is out of range or the
    // node is not a line, so callers must test it.
    if (cur._outPort.links.empty() || !_curDialog) {
        return std::nullopt;
    }
    const int first = cur._outPort.links.front();
    const auto& nodes = _curDialog->Nodes();
    std::shared_ptr<const ChatNode> next;
    if (first >= 0 && first < static_cast<int>(nodes.size())) {
        next = std::dynamic_pointer_cast<const ChatNode>(nodes[first]);
    }
    return std::vector{next};
}

}  // namespace game
