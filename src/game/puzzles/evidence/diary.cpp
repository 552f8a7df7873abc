#include "game/puzzles/evidence/diary.h"

#include <memory>

#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_util.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/hotspots/little_game_trigger.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/keys/key_button.h"

namespace game {

namespace {

/// What the item picker answers. The picker may answer after the routine that asked has gone
/// (the diary closed meanwhile), so the routine and the callback share it.
struct PickerAnswer {
    bool reported = false;
    bool used = false;
    int item = 0;
};

}  // namespace

void S08_Diary::Describe(engine::Type<S08_Diary>& type) {
    type.Base<LittleGamePanel>()
        .Field("Tips_GameTake", &S08_Diary::Tips_GameTake)
        .Field("ItemId", &S08_Diary::ItemId)
        .Field("IsStart", &S08_Diary::IsStart)
        .Field("_OpenTrigger", &S08_Diary::_OpenTrigger)
        .Field("FinishStartAction", &S08_Diary::FinishStartAction);
}

void S08_Diary::OnCreate() {
    LittleGamePanel::OnCreate();
    FinishStartAction.BindTarget(*this);
    FinishStartAction.OnInitialize();
    if (Tips_GameTake) {
        Tips_GameTake->SetEnabled(false);
        Tips_GameTake->OnClickEvt.Connect(*this, [this] { StartRoutine(UseItem()); });
    }
    // Whether the diary is open yet is known only once its record has been applied, just after
    // this: a diary opened before a load must not ask for its item again.
    ShowPromptObject(false);
}

void S08_Diary::OnInitState() {
    LittleGamePanel::OnInitState();
    if (!IsStart && !_prompting && !(Tips_GameTake && Tips_GameTake->IsEnabled())) {
        StartRoutine(ShowPrompt());
    }
}

engine::Routine S08_Diary::ShowPrompt() {
    _prompting = true;
    const engine::ScopeExit done([this] { _prompting = false; });
    ShowPromptObject(true);
    co_await GameUtil::WaitForSeconds(kPromptDelay);
    while (DialogueManager::Instance().HasDialog()) {
        co_await engine::NextFrame();
    }
    if (Tips_GameTake && !IsStart) {
        Tips_GameTake->SetEnabled(true);
    }
}

engine::Routine S08_Diary::UseItem() {
    if (_picking || IsStart) {
        co_return;
    }
    _picking = true;
    const engine::ScopeExit picked([this] { _picking = false; });
    const auto answer = std::make_shared<PickerAnswer>();
    ItemTabPanel::UseItem(
        {ItemId},
        [answer](bool used, int item) {
            answer->reported = true;
            answer->used = used;
            answer->item = item;
        },
        /*consume=*/false);
    while (!answer->reported) {
        co_await engine::NextFrame();
    }
    if (!answer->used || answer->item != ItemId) {
        co_return;  // Another item, or none: the diary stays shut, and the prompt usable.
    }
    if (_OpenTrigger) {
        _OpenTrigger->ToClick();
    }
    IsStart = true;
    ShowPromptObject(false);
}

void S08_Diary::OnLoaded() {
    LittleGamePanel::OnLoaded();
    if (IsStart) {
        ShowPromptObject(false);
        RunStartList();
    }
}

void S08_Diary::RunStartList() const {
    FinishStartAction.DoAction();
}

void S08_Diary::ShowPromptObject(bool shown) const {
    if (Tips_GameTake) {
        Tips_GameTake->Owner().SetActive(shown);
    }
}

std::span<const SavedField> S08_Diary::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Of<&S08_Diary::IsStart>("IsStart"),
    };
    return kFields;
}

}  // namespace game
