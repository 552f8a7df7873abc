/*
 * Shows short toasts for accepted and finished quests, one after another. Global events are
 * filtered into a queue, `Update` starts a routine for the front entry when none is under way, and
 * that routine opens the matching toast, fills in the quest's text, waits and closes it. Events
 * that arrive meanwhile wait their turn in the order they came.
 */
#include "game/ui/hud/quest_push_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"

namespace game {

void DescribeEnum(engine::Enum<QuestPushPanel::DataTypeEnum>& type) {
    type.Sequence({"Finish", "Accept"});
}

void QuestPushPanel::Describe(engine::Type<QuestPushPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_accept", &QuestPushPanel::_accept)
        .Field("_acceptContent", &QuestPushPanel::_acceptContent)
        .Field("_finish", &QuestPushPanel::_finish)
        .Field("_finishOne", &QuestPushPanel::_finishOne)
        .Field("_finishTow", &QuestPushPanel::_finishTow)
        .Field("_finishContent", &QuestPushPanel::_finishContent);
}

void QuestPushPanel::OnEnable() {
    AddGlobalEvent(EventList::OnQuestAccept,
                   [this](const EventParam& param) { Enqueue(param, DataTypeEnum::Accept); });
    AddGlobalEvent(EventList::OnQuestFinish,
                   [this](const EventParam& param) { Enqueue(param, DataTypeEnum::Finish); });
}

void QuestPushPanel::OnDisable() {
    RemoveGlobalEvent();
    AdditiveUI::OnDisable();
}

void QuestPushPanel::Update() {
    // `_currentPop` is the guard that keeps two toasts from overlapping.
    if (!_currentPop && !_queue.empty()) {
        _currentPop = StartRoutine(PopQueue());
    }
}

void QuestPushPanel::Enqueue(const EventParam& param, DataTypeEnum type) {
    // The puzzle's own bar reports its end with no values, and shows nothing here.
    const auto* values = std::any_cast<GameUtil::ParamArray>(&param);
    if (!values || values->size() < 2) {
        return;
    }
    // The values are the quest's id and a flag to keep quiet: {12, false} is queued, {12, true} is
    // dropped. The pointer form of `any_cast` gives null for any other type instead of throwing,
    // so the types must match exactly.
    const int* id = std::any_cast<int>(&(*values)[0]);
    const bool* hideUI = std::any_cast<bool>(&(*values)[1]);
    if (id && hideUI && !*hideUI) {
        _queue.push_back({.Id = *id, .Type = type});
    }
}

engine::Routine QuestPushPanel::PopQueue() {
    // Copied and removed before the first wait, because the queue may grow while the toast plays.
    const Data toast = _queue.front();
    _queue.pop_front();
    if (toast.Type == DataTypeEnum::Finish) {
        co_await PlayToast(_finish, _finishContent, toast.Id, true);
    } else {
        co_await PlayToast(_accept, _acceptContent, toast.Id, false);
    }
}

// The references are taken by value, so the routine holds its own across its waits.
engine::Routine QuestPushPanel::PlayToast(engine::Ref<engine::Animator> toast,
                                          engine::Ref<engine::Text> text, int questId,
                                          bool fitsDecoration) {
    constexpr float kShownSeconds = 2.0f;
    constexpr float kClosingSeconds = 1.0f;
    const auto config = ConfigMgr::Instance().GetConfig<QuestConfig>(questId);
    // An id with no config ends the routine before anything is shown.
    if (!config) {
        co_return;
    }
    toast->Owner().SetActive(true);
    toast->Play("open");
    if (text) {
        text->SetText(LangMgr::GetValue(config->content));
    }
    if (fitsDecoration) {
        // The line count is read a frame after the text is set, to give the layout time to run.
        // One line shows `_finishOne`, two show `_finishTow`, and three or more show neither; a
        // missing text counts as one line.
        co_await engine::NextFrame();
        const int lines = text ? text->LineCount() : 1;
        if (_finishOne) {
            _finishOne->SetActive(lines == 1);
        }
        if (_finishTow) {
            _finishTow->SetActive(lines == 2);
        }
    }
    co_await GameUtil::WaitForSeconds(kShownSeconds);
    toast->Play("close");
    // The object stays active for this second so that its closing animation can be seen.
    co_await GameUtil::WaitForSeconds(kClosingSeconds);
    toast->Owner().SetActive(false);
}

}  // namespace game
