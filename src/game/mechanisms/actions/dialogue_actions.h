#pragma once

// Actions that hold conversations, drive them, and put words over the level.

#include <array>

#include "game/data/configs/row_id.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class CameraBrain;
class CameraRig;
}  // namespace engine

namespace game {

struct DialogueConfig;
struct LanguageConfig;

class DiaScene;

/// Queues a dialogue and, if it is given a place, looks there through a camera of its own.
class ConversationAction final : public PositionOneEditSceneAction {
public:
    static constexpr std::string_view kCameraName = "DialogueVirtualCamera";

    static void Describe(engine::Type<ConversationAction>& type);

    ConversationAction() = default;
    /// For a list that code builds.
    explicit ConversationAction(int dialogId) : _dialogId(dialogId) {}

    std::string_view ActionName() const override { return "对话"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _dialogId == 0 ? "未设置对话" : ""; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    void LookAtTheTalk();
    float BlendSeconds() const;

    RowId<DialogueConfig> _dialogId;
    bool DelayBack = false;  ///< Keeps the dialogue's camera at the end.
    Completion _isFinish;
    engine::Ref<engine::CameraRig> _temVir;
    engine::Ref<engine::CameraBrain> Brain;
};

class DialogueContinueAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "对话下一步"; }
    State DoAction() override;
};

class CloseDialogAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "关闭对话动作"; }
    State DoAction() override;
};

/// Has a speech bubble say a line for a while, and its character act meanwhile.
class ContinuousDiaSceneSceneAction final : public BaseAction {
public:
    static void Describe(engine::Type<ContinuousDiaSceneSceneAction>& type);

    std::string_view ActionName() const override { return "播放场景对话"; }
    bool ForceWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    RowId<LanguageConfig> _dialog;
    engine::Ref<DiaScene> _target;
    bool _Autoduration = true;
    float _duration = 1.0f;
    bool _showHit = false;
    int SceneAnimCode = -1;
    int IdleCode = 1;
    float _curDuration = 0.0f;
};

/// Tells the HUD which controls to offer.
class ControlDialogueHiddenAction final : public BaseAction {
public:
    static void Describe(engine::Type<ControlDialogueHiddenAction>& type);

    std::string_view ActionName() const override { return "提示控制"; }
    State DoAction() override;

    /// What a level editor calls each mode.
    static constexpr std::array<std::string_view, 7> kTipLabels = {
        "0:标准情况", "1:全部关闭", "2:只有Tab E",     "3:R键提示",
        "4:推箱子",   "5.只有E",    "6.只有E和R键提示"};

private:
    int TipCode = 0;
};

/// Narrates a line over the screen, and waits for the player to close it.
class ShowSubtitleAction final : public BaseAction {
public:
    static void Describe(engine::Type<ShowSubtitleAction>& type);

    std::string_view ActionName() const override { return "显示开场白"; }
    std::string ErrorInfo() const override { return _language == 0 ? "未设置文本" : ""; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_isFinish.IsDone()); }

private:
    RowId<LanguageConfig> _language;
    float _showTotalTime = -1.0f;  ///< Of the typing; 10 s unless above 0.
    Completion _isFinish;
};

}  // namespace game
