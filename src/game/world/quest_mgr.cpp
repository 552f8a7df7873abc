/*
 * Keeps the list of open quests and tells listeners through events when one is accepted, advanced
 * or finished. AcceptQuest builds a quest and its sub-quests from the config; FinishQuest marks
 * the finished one and leaves it to UpdateQuestState to take a quest off the list. A closed quest
 * is erased and leaves no record here. UpdateQuestState and AdvanceProgress look quests up with
 * FindLatest, which sees top-level quests only.
 */
#include "game/world/quest_mgr.h"

#include "engine/object/describe.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"

namespace game {
namespace {

void Announce(EventList event, int id, bool hideUI) {
    EventMgr::Send(event, GameUtil::CreateParams(id, hideUI));
}

}  // namespace

void DescribeEnum(engine::Enum<QuestData::questState>& type) {
    // In the order of the enumerators.
    type.Sequence({"Main", "Side", "Prompt"});
}

void QuestData::Save(CommonData& data) {
    data.SetValue("_id", _id);
    data.SetValue("_subQuest", _subQuest);
    data.SetValue("_isFinish", _isFinish);
    data.SetValue("_percentage", _percentage);
    data.SetValue("_HavePercentage", _HavePercentage);
    data.SetValue("_questState", _questState);
}

void QuestData::Load(const CommonData& data) {
    _id = data.GetValue("_id", _id);
    _subQuest = data.GetValue("_subQuest", _subQuest);
    _isFinish = data.GetValue("_isFinish", _isFinish);
    _percentage = data.GetValue("_percentage", _percentage);
    _HavePercentage = data.GetValue("_HavePercentage", _HavePercentage);
    _questState = data.GetEnum<questState>("_questState");
}

void QuestMgr::AcceptQuest(int id, bool hideUI, bool haveProgressbar, QuestData::questState state) {
    const auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(id);
    if (!config) {
        Log::Waring(fmt::format("接受任务失败,未找到任务ID:{}", id));
        return;
    }
    QuestData::List subQuests;
    for (const int subId : config->sub_quest) {
        subQuests.push_back(std::make_shared<QuestData>(subId));
    }
    // The reference is to the shared object, not to the vector's slot. The quest is filled in
    // before the event, so listeners find it complete.
    QuestData& quest = *_currentQuestData.emplace_back(std::make_shared<QuestData>(id));
    quest.SetHavePercentage(haveProgressbar);
    quest.SetQuestState(state);
    quest.SetSubQuest(std::move(subQuests));
    Announce(EventList::OnQuestAccept, id, hideUI);
}

void QuestMgr::FinishQuest(int id, bool hideUI) {
    // CurrentQuestData returns a copy, so the loop does not depend on the member list staying
    // unchanged while listeners run.
    for (const auto& quest : CurrentQuestData()) {
        if (quest->ID() == id) {
            quest->SetIsFinish(true);
        }
        const auto subQuest = std::ranges::find(quest->SubQuest(), id, &QuestData::ID);
        if (subQuest != quest->SubQuest().end()) {
            (*subQuest)->SetIsFinish(true);
            Announce(EventList::OnQuestUpdate, id, hideUI);
            break;
        }
    }
    // An id that belongs only to a sub-quest is not on the list itself, so this returns without
    // closing the parent.
    UpdateQuestState(id, hideUI);
}

void QuestMgr::UpdateQuestState(int id, bool hideUI) {
    const auto quest = FindLatest(id);
    if (!quest) {
        return;
    }
    // Also true for a quest without sub-quests, so calling this for one closes it even if
    // FinishQuest never marked it.
    if (std::ranges::all_of(quest->SubQuest(), &QuestData::IsFinish)) {
        quest->SetIsFinish(true);
    }
    if (quest->IsFinish()) {
        // Compares pointers, not ids, so just this object is removed.
        std::erase(_currentQuestData, quest);
        Announce(EventList::OnQuestFinish, id, hideUI);
    }
}

void QuestMgr::AdvanceProgress(int id, float add, bool hideUI) {
    if (const auto quest = FindLatest(id)) {
        // The sum is neither clamped nor compared with a goal; finishing is left to FinishQuest.
        quest->SetPercentage(quest->Percentage() + add);
        Announce(EventList::OnQuestProgress, id, hideUI);
    }
}

void QuestMgr::Clear() {
    IsClear = true;
    // Emptied before the event, so listeners see no quests.
    _currentQuestData.clear();
    EventMgr::Send(EventList::OnQuestClear);
}

void QuestMgr::Save(CommonData& data) {
    data.SetValue("_currentQuestData", _currentQuestData);
    data.SetValue("_tipcode", _tipcode);
}

void QuestMgr::Load(const CommonData& data) {
    _currentQuestData = data.GetValue("_currentQuestData", _currentQuestData);
    _tipcode = data.GetValue("_tipcode", _tipcode);
}

std::shared_ptr<QuestData> QuestMgr::FindLatest(int id) const {
    // Searches from the back: if an id was accepted twice, the later quest is found.
    const auto found =
        std::ranges::find(_currentQuestData.rbegin(), _currentQuestData.rend(), id, &QuestData::ID);
    return found == _currentQuestData.rend() ? nullptr : *found;
}

}  // namespace game
