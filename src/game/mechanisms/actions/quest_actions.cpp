/*
 * Turns level actions into calls on QuestMgr and GameState, or into events for listeners that the
 * action does not know. Nearly all of the work is done within DoAction; only FinishQuestAction has
 * an OnUpdate, for finishing a quest when the action is waited for. The quest actions that
 * describe themselves as text share one name lookup, which tolerates an unknown id.
 */
#include "game/mechanisms/actions/quest_actions.h"

#include "engine/object/describe.h"
#include "game/boot/main_game.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"

namespace game {
namespace {

// Used only for descriptions, so a missing row gives a text instead of an error: accepting quest 7
// without a row reads "[推送任务] [7]Null".
std::string QuestName(int id) {
    const auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(id);
    return config ? config->name : "Null";
}

}  // namespace

void ControlSaveExitState::Describe(engine::Type<ControlSaveExitState>& type) {
    type.Base<BaseAction>().Field("Save", &ControlSaveExitState::Save);
}

BaseAction::State ControlSaveExitState::DoAction() {
    if (Save) {
        GameState::EnableSaveExit();
    } else {
        GameState::DisableSaveExit();
    }
    return State::Success;
}

void AcceptQuestAction::Describe(engine::Type<AcceptQuestAction>& type) {
    type.Base<BaseAction>()
        .Field("_questId", &AcceptQuestAction::_questId)
        .Field("_hideUI", &AcceptQuestAction::_hideUI)
        .Field("_state", &AcceptQuestAction::_state)
        .Field("_progressBar", &AcceptQuestAction::_progressBar);
}

std::string AcceptQuestAction::ToString() const {
    return fmt::format("[推送任务] [{}]{}", _questId, QuestName(_questId));
}

BaseAction::State AcceptQuestAction::DoAction() {
    // The two flags, _hideUI and _progressBar, stand side by side here, so swapping them would
    // still compile. The order also differs from that of the fields above.
    QuestMgr::Instance().AcceptQuest(_questId, _hideUI, _progressBar, _state);
    return State::Success;
}

void FinishQuestAction::Describe(engine::Type<FinishQuestAction>& type) {
    type.Base<BaseAction>()
        .Field("_questId", &FinishQuestAction::_questId)
        .Field("IsSubQuest", &FinishQuestAction::IsSubQuest)
        .Field("_hideUI", &FinishQuestAction::_hideUI);
}

std::string FinishQuestAction::ToString() const {
    return fmt::format("[完成任务] [{}]{}", _questId, QuestName(_questId));
}

BaseAction::State FinishQuestAction::DoAction() {
    // Set on each run, so that an action run again pauses again. A full quest starts at 1, already
    // past the pause, and finishes on its first update; a sub-quest starts at 0 and has to count
    // up.
    _curTime = IsSubQuest ? 0.0f : 1.0f;
    // Without waiting the quest is finished here; with waiting it is left to OnUpdate. Calling
    // FinishQuest in both places would finish it twice.
    if (!Wait()) {
        QuestMgr::Instance().FinishQuest(_questId, _hideUI);
    }
    return State::Success;
}

BaseAction::State FinishQuestAction::OnUpdate() {
    constexpr float kSubQuestPause = 0.05f;
    // The time is tested before it is added, so a sub-quest stays running for at least one update.
    // With frames of 0.02 s it reaches 0.02, 0.04 and 0.06 over three updates and finishes on the
    // fourth; one long frame of 0.1 s still defers it to the second.
    if (_curTime < kSubQuestPause) {
        _curTime += MainGame::DeltaTime();
        return State::Running;
    }
    QuestMgr::Instance().FinishQuest(_questId, _hideUI);
    return State::Success;
}

void DescribeEnum(engine::Enum<ProgressBarTasksAction::QuestType>& type) {
    // The names follow the order of the enumerators, so a new enumerator needs its name at the
    // same position.
    type.Sequence({"True", "False"});
}

void ProgressBarTasksAction::Describe(engine::Type<ProgressBarTasksAction>& type) {
    type.Base<BaseAction>()
        .Field("type", &ProgressBarTasksAction::type)
        .Field("_questId", &ProgressBarTasksAction::_questId)
        .Field("_add", &ProgressBarTasksAction::_add)
        .Field("_hideUI", &ProgressBarTasksAction::_hideUI);
}

std::string ProgressBarTasksAction::ToString() const {
    return fmt::format("[推进任务] [{}]{}", _questId, QuestName(_questId));
}

BaseAction::State ProgressBarTasksAction::DoAction() {
    if (type == QuestType::True) {
        QuestMgr::Instance().AdvanceProgress(_questId, _add, _hideUI);
    } else {
        // The event carries the amount alone: _questId and _hideUI have no effect on this branch,
        // although ToString still prints the quest.
        EventMgr::Send(EventList::OnTemQuestProgress, GameUtil::CreateParams(_add));
    }
    return State::Success;
}

void DescribeEnum(engine::Enum<ShowHideQuestViewAction::Option>& type) {
    type.Sequence({"Show", "Hide"});
}

void ShowHideQuestViewAction::Describe(engine::Type<ShowHideQuestViewAction>& type) {
    type.Base<BaseAction>().Field("_option", &ShowHideQuestViewAction::_option);
}

BaseAction::State ShowHideQuestViewAction::DoAction() {
    // The listener receives a bool, true for Show, and not the enumerator.
    EventMgr::Send(EventList::SetQuestView, GameUtil::CreateParams(_option == Option::Show));
    return State::Success;
}

}  // namespace game
