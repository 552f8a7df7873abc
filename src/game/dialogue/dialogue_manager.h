#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "game/core/singles/single_mono.h"
#include "game/dialogue/actors/scene_npc.h"
#include "game/dialogue/graph/chat_node.h"

namespace game {

class DialogGraph;
class DialoguePanel;
class UIDialogActor;

/// Runs every conversation. Requests wait in a queue until no dialogue is shown and input is
/// enabled; then it walks the dialogue's graph line by line in the panel of the dialogue's skin,
/// and calls the request back once the panel has gone.
class DialogueManager final : public SingleMono<DialogueManager> {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<DialogueManager>& type);

    /// Only queues it. `callback` is called once: at once if it cannot start, else when its panel
    /// has closed.
    void StartDialogue(int id, Callback callback = {});
    /// Drops the queued requests, whose callbacks are never called, and ends the current one.
    void StopDialogue();
    /// While a panel is up, or requests wait.
    bool HasDialog() const;
    /// For a moment after a talk's panel has gone, so that the presses that went through the talk
    /// do not start something at once: the same talk again, most often.
    bool IsJustOver() const;
    /// The player asks to go on: a line that is typing is finished, else the talk moves on.
    void Continue();
    /// 0 off, 1 reads by itself, 2 fast.
    void SetAutoMode(int code);

    const std::shared_ptr<const DialogGraph>& CurDialog() const { return _curDialog; }
    /// While a choice is offered, still the line before it.
    const std::shared_ptr<const ChatNode>& CurChat() const { return _curChat; }
    engine::Ref<DialoguePanel> CurrentPanel() const { return _curDialoguePanel; }

    /// A skin's panel, made the first time that it is asked for.
    engine::Ref<DialoguePanel> GetSkin(int skinId);
    /// What the first link of a line leads to, or null if it leads nowhere. Nothing calls it.
    std::optional<std::vector<std::shared_ptr<const ChatNode>>> GetNextChatNode(
        const ChatNode& cur) const;

    int AutoMode = 0;  ///< Kept from one dialogue to the next.
    float ForceEnableInputTime = 2.0f;

private:
    struct StartDialogueData {
        int DialogueId = 0;
        Callback Callback;
    };

    void Start() override;
    void Update() override;

    void ForceEnableInput();
    void TakeRequest();
    void DetectEnd();
    /// Takes the callback out first, since it may queue another dialogue.
    void CallBack(Callback callback);

    bool SetDialogPanel(int skinId);
    void ShowDialogPanel();
    void HideDialogPanel();
    void EndDialog();
    void DoNextNode(std::shared_ptr<const GraphNode> node);
    void ShowChoose(const std::vector<std::shared_ptr<const ChatNode>>& choose,
                    std::shared_ptr<const ChatNode> lastNode);
    void Pick(std::shared_ptr<const ChatNode> choice);
    void ShowChat(std::shared_ptr<const ChatNode> chat, Callback typed, bool OpenEsc);
    /// A line's exit script runs once for each time the line is entered.
    void ExitOnce(const std::shared_ptr<const ChatNode>& node);
    void SetActorUI(UIDialogActor& actor, const ChatNode::ActorConfig& conf, bool isNpc);
    void SetSceneAnimAction(bool Open, const std::string& NPCName, int DiaAnimId, int Defidle);
    void SetSceneAnimToIdle();

    void StopAutoTimer();
    void StartAutoTimer(float seconds);
    engine::Routine AutoAdvance(float seconds);
    engine::Routine NextAfter(float seconds);

    std::shared_ptr<const DialogGraph> _curDialog;
    std::shared_ptr<const ChatNode> _curChat;
    std::shared_ptr<const ChatNode> _exitedChat;  ///< Its exit script has run for this entry.
    float _checkDuration = 0.0f;
    Callback _dialogCallback;
    std::map<int, engine::Ref<DialoguePanel>> _dialoguePanelPool;
    engine::Ref<DialoguePanel> _curDialoguePanel;
    std::queue<StartDialogueData> _dialogQueue;
    float _curForceEnableTime = 0.0f;
    std::optional<double> _endedAt;  ///< When the last talk's panel had gone, in unscaled time.
    engine::RoutineHandle _autoTimer;
    NpcTalkAnimation _sceneAnimation;
};

}  // namespace game
