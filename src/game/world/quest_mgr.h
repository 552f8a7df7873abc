#pragma once

#include <memory>
#include <vector>

#include "game/data/records/save_hooks.h"
#include "game/data/single_script.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

/// An open quest, or a sub-quest of one.
class QuestData final : public ICustomSave {
public:
    enum class questState { Main, Side, Prompt };
    using List = std::vector<std::shared_ptr<QuestData>>;

    explicit QuestData(int id = 0) : _id(id) {}

    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    const List& SubQuest() const { return _subQuest; }
    void SetSubQuest(List subQuest) { _subQuest = std::move(subQuest); }
    /// It has no sub-quests. This says nothing of its kind.
    bool IsMain() const { return _subQuest.empty(); }
    bool IsFinish() const { return _isFinish; }
    void SetIsFinish(bool isFinish) { _isFinish = isFinish; }
    /// It shows a progress bar.
    bool HavePercentage() const { return _HavePercentage; }
    void SetHavePercentage(bool has) { _HavePercentage = has; }
    float Percentage() const { return _percentage; }
    void SetPercentage(float percentage) { _percentage = percentage; }
    questState QuestState() const { return _questState; }
    void SetQuestState(questState state) { _questState = state; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    int _id;
    List _subQuest;
    bool _isFinish = false;
    float _percentage = 0.0f;
    bool _HavePercentage = false;
    questState _questState = questState::Main;
};

void DescribeEnum(engine::Enum<QuestData::questState>& type);

/// The open quests of the play-through. `hideUI` only travels with the quest events.
class QuestMgr final : public SingleScript<QuestMgr>, public ICustomSave {
public:
    void AcceptQuest(int id, bool hideUI, bool haveProgressbar = false,
                     QuestData::questState state = QuestData::questState::Main);
    /// A quest or a sub-quest. A parent stays open until it is finished by its own id.
    void FinishQuest(int id, bool hideUI);
    /// Closes the quest if it, or each of its sub-quests, is finished.
    void UpdateQuestState(int id, bool hideUI);
    void AdvanceProgress(int id, float add, bool hideUI);
    void Clear();

    /// In the order in which they were accepted.
    QuestData::List CurrentQuestData() const { return _currentQuestData; }

    /// The control tip that was shown last.
    int Tips() const { return _tipcode; }
    void SetTips(int tipCode) { _tipcode = tipCode; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    bool IsClear = false;  ///< Set by `Clear`, until the quest view has rebuilt its rows.

private:
    std::shared_ptr<QuestData> FindLatest(int id) const;

    QuestData::List _currentQuestData;
    int _tipcode = 0;
};

}  // namespace game
