/*
 * Changes the progress of a game: states, items, saves, archives, chapters and dialogue choices.
 * The actions hold only their settings; what they change lives in GameManager, in the current
 * world or in a SceneState, and is written within DoAction. A state change reads the old value,
 * works out the new one in Apply and writes it back. Gaining an item may also show a tips panel,
 * which reports through _isFinish when it is done.
 */
#include "game/mechanisms/actions/progress_actions.h"

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "game/core/log.h"
#include "game/core/util/odin_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/scene/scene_state.h"
#include "game/ui/items/item_tips_panel.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void DescribeEnum(engine::Enum<SetStateAction::Operation>& type) {
    // The names stand in the same order as the signs in SetStateAction::ToString; a new operation
    // needs a place in both, and a case in Apply.
    type.Sequence({"Set", "Plus", "Minus", "Mul", "Div"});
}

void SetStateAction::Describe(engine::Type<SetStateAction>& type) {
    type.Base<BaseAction>()
        .Field("_stateType", &SetStateAction::_stateType)
        .Field("_sceneState", &SetStateAction::_sceneState)
        .Field("_stateId", &SetStateAction::_stateId)
        .Field("_operation", &SetStateAction::_operation)
        .Field("_value", &SetStateAction::_value);
}

std::string SetStateAction::ToString() const {
    constexpr std::string_view kSigns[] = {"=", "+=", "-=", "*=", "/="};
    // The operation's number is the index into kSigns, so a Plus of 3 on a global state reads as
    // [G], the name, += and 3.
    return fmt::format("[设置状态] {} {} {} {}", IsGlobal() ? "[G]" : "[S]", StateName(),
                       kSigns[static_cast<int>(_operation)], _value);
}

std::string SetStateAction::ErrorInfo() const {
    // Only a negative id counts as unset; 0 is a state like others.
    if (_stateId < 0) {
        return "未设置状态ID";
    }
    // The scene state object matters only for a state that is not global.
    return IsGlobal() || _sceneState ? "" : "未设置场景状态对象";
}

BaseAction::State SetStateAction::DoAction() {
    if (IsGlobal()) {
        GameManager& game = GameManager::Instance();
        game.SetGlobalState(_stateId, Apply(game.GetGlobalState(_stateId)));
    } else {
        _sceneState->SetState(_stateId, Apply(_sceneState->GetState(_stateId)));
    }
    return State::Success;
}

std::string SetStateAction::StateName() const {
    if (IsGlobal()) {
        return OdinUtil::_GetStateName(_stateId);
    }
    if (!_sceneState) {
        return "[Null]";
    }
    const SceneState::State* state = _sceneState->FindState(_stateId);
    return state ? state->_name : "未选择";
}

// Works out a new value without touching any state. Results outside the range of int stop at its
// limits and do not wrap: 100000 times 100000 gives 2147483647.
int SetStateAction::Apply(Operation operation, int current, int value) {
    // The sums are done in 64 bits, where two ints cannot overflow when added, subtracted or
    // multiplied. The one quotient too large for an int, -2147483648 / -1, is covered too.
    const std::int64_t wide = current;
    switch (operation) {
        case Operation::Set:
            // Set ignores the current value and takes the return after the switch.
            break;
        case Operation::Plus:
            return engine::ClampToInt(wide + value);
        case Operation::Minus:
            return engine::ClampToInt(wide - value);
        case Operation::Mul:
            return engine::ClampToInt(wide * value);
        case Operation::Div:
            // Dividing by zero gives 0. Otherwise the fraction is cut off towards zero: 7 / 2 is 3
            // and -7 / 2 is -3.
            return value == 0 ? 0 : engine::ClampToInt(wide / value);
    }
    return value;
}

void SaveAction::Describe(engine::Type<SaveAction>& type) {
    type.Base<BaseAction>().Field("_savePoint", &SaveAction::_savePoint);
}

std::string SaveAction::ToString() const {
    return fmt::format("存档  ==>  {}", _savePoint);
}

BaseAction::State SaveAction::DoAction() {
    // Save point 0 saves nothing, and the action still succeeds.
    if (_savePoint != 0) {
        GameManager::Instance().AutoSaveWorld(_savePoint);
    }
    return State::Success;
}

void GainItemAction::Describe(engine::Type<GainItemAction>& type) {
    type.Base<BaseAction>()
        .Field("_item", &GainItemAction::_item)
        .Field("_count", &GainItemAction::_count)
        .Field("_showTips", &GainItemAction::_showTips);
}

BaseAction::State GainItemAction::DoAction() {
    // True from the start, so that the early returns below, and a gain without tips, leave no wait
    // behind.
    _isFinish = true;
    // Nothing is taken away here: a count of zero or less is ignored. RemoveItemAction does the
    // taking.
    if (_count <= 0) {
        return State::Success;
    }
    // An unknown id is logged and skipped before any count changes, and the Success lets the list
    // go on.
    if (!ConfigMgr::Instance().GetConfig<ItemConfig>(_item)) {
        Log::Waring(fmt::format("无法添加道具数量,无效道具ID:{}", _item));
        return State::Success;
    }
    GameManager::Instance().GainItemCount(_item, _count);
    if (_showTips) {
        ItemTipsPanel::ShowItem(_item, Setter(_isFinish, true));
        _isFinish = false;
    }
    return State::Success;
}

void RemoveItemAction::Describe(engine::Type<RemoveItemAction>& type) {
    type.Base<BaseAction>()
        .Field("_multi", &RemoveItemAction::_multi)
        .Field("_items", &RemoveItemAction::_items)
        .Field("_item", &RemoveItemAction::_item)
        .Field("_count", &RemoveItemAction::_count);
}

BaseAction::State RemoveItemAction::DoAction() {
    // With _multi the list is used and _item is ignored, otherwise only _item. Both cases give a
    // temporary vector, which lives until the loop ends.
    for (const int item : _multi ? _items : std::vector{_item}) {
        // The same _count is taken for each entry, so an id listed twice loses it twice: with a
        // count of 2, that is 4 in all.
        GameManager::Instance().GainItemCount(item, -_count);
    }
    return State::Success;
}

void UnlockArchive::Describe(engine::Type<UnlockArchive>& type) {
    type.Base<BaseAction>().Field("_archiveId", &UnlockArchive::_archiveId);
}

BaseAction::State UnlockArchive::DoAction() {
    // The unlocking is recorded in the archives data that GameManager hands out, not in this
    // action, which keeps only the id.
    GameManager::Instance().GetArchivesData().UnlockItem(_archiveId);
    return State::Success;
}

void UnlockChapterAction::Describe(engine::Type<UnlockChapterAction>& type) {
    type.Base<BaseAction>().Field("_chapterSelectId", &UnlockChapterAction::_chapterSelectId);
}

BaseAction::State UnlockChapterAction::DoAction() {
    GameManager::Instance().UnlockChapter(_chapterSelectId);
    return State::Success;
}

void UnlockDialogChooseAction::Describe(engine::Type<UnlockDialogChooseAction>& type) {
    type.Base<BaseAction>().Field("_lockId", &UnlockDialogChooseAction::_lockId);
}

BaseAction::State UnlockDialogChooseAction::DoAction() {
    // Dialogue locks belong to the current world, unlike chapters, which are unlocked on
    // GameManager itself.
    GameManager::Instance().CurrentWorld()->UnlockDialog(_lockId);
    return State::Success;
}

}  // namespace game
