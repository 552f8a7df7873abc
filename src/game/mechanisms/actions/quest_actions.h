#pragma once

// Actions that give quests, finish them, move their progress, and permit leaving with a save.

#include "game/data/configs/row_id.h"
#include "game/scene/actions/base_action.h"
#include "game/world/quest_mgr.h"

namespace game {

struct QuestConfig;

/// Permits leaving with a save, or forbids it.
class ControlSaveExitState final : public BaseAction {
public:
    static void Describe(engine::Type<ControlSaveExitState>& type);

    std::string_view ActionName() const override { return "退出保存状态控制"; }
    State DoAction() override;

private:
    bool Save = true;
};

/// Gives the player a quest and its sub-quests.
class AcceptQuestAction final : public BaseAction {
public:
    static void Describe(engine::Type<AcceptQuestAction>& type);

    std::string_view ActionName() const override { return "推送任务"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    RowId<QuestConfig> _questId;
    bool _hideUI = false;  ///< No toast.
    QuestData::questState _state = QuestData::questState::Main;
    bool _progressBar = false;
};

/// Finishes a quest or a sub-quest. Waiting, a sub-quest is finished a moment later, so that its
/// tick follows what the player has just done.
class FinishQuestAction final : public BaseAction {
public:
    static void Describe(engine::Type<FinishQuestAction>& type);

    std::string_view ActionName() const override { return "完成任务"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _questId == 0 ? "未设置任务ID" : ""; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    RowId<QuestConfig> _questId;
    bool IsSubQuest = false;
    bool _hideUI = false;
    float _curTime = 0.0f;
};

/// Moves the bar of a quest, or of the open puzzle's own quest.
class ProgressBarTasksAction final : public BaseAction {
public:
    enum class QuestType { True, False };

    static void Describe(engine::Type<ProgressBarTasksAction>& type);

    std::string_view ActionName() const override { return "进度条任务推进"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    QuestType type = QuestType::True;  ///< `False` is the puzzle's.
    RowId<QuestConfig> _questId;
    float _add = 0.0f;  ///< 1 is the whole bar.
    bool _hideUI = false;
};

void DescribeEnum(engine::Enum<ProgressBarTasksAction::QuestType>& type);

/// Slides the quest list out of sight or back.
class ShowHideQuestViewAction final : public BaseAction {
public:
    enum class Option { Show, Hide };

    static void Describe(engine::Type<ShowHideQuestViewAction>& type);

    std::string_view ActionName() const override { return "显示/隐藏任务"; }
    State DoAction() override;

private:
    Option _option = Option::Show;
};

void DescribeEnum(engine::Enum<ShowHideQuestViewAction::Option>& type);

}  // namespace game
