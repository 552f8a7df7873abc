/*
 * Starts one of two conversations and keeps the player disabled until it ends. `_isRunning` bars a
 * second start meanwhile, and the roles are asked to select anew both at the start and at the end,
 * since the answer of `CanOperation` changes at each.
 */
#include "game/scene/triggers/scene_dialog_trigger.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scene/triggers/prompt.h"

namespace game {

void SceneDialogTrigger::Describe(engine::Type<SceneDialogTrigger>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_title", &SceneDialogTrigger::_title)
        .Field("_dialog", &SceneDialogTrigger::_dialog)
        .Field("_dialog2", &SceneDialogTrigger::_dialog2)
        .Field("_priority", &SceneDialogTrigger::_priority)
        .Field("_useTips", &SceneDialogTrigger::_useTips)
        .Field("_tipsIcon", &SceneDialogTrigger::_tipsIcon)
        .Field("_tipsTitle", &SceneDialogTrigger::_tipsTitle)
        .Field("_useOutline", &SceneDialogTrigger::_useOutline)
        .Field("_sceneItem", &SceneDialogTrigger::_sceneItem)
        .Field("_isFirst", &SceneDialogTrigger::_isFirst);
}

void SceneDialogTrigger::OnEnter() {
    if (_isFirst) {
        const Prompt prompt{_useTips, _tipsIcon, _tipsTitle, _useOutline};
        prompt.Show(_sceneItem, Prompt::OperateOnTap(this));
    }
}

void SceneDialogTrigger::OnExit() {
    Prompt::Hide(_sceneItem);
}

void SceneDialogTrigger::DoOperation(engine::Ref<RoleController> /*role*/) {
    // Copied into the callback, so the player can be released even if this component no longer
    // exists.
    const Token token = *this;
    _isRunning = true;
    GameState::DisabledPlayer(token);
    // Reads and clears the flag in one step: the first call takes `_dialog`, later ones
    // `_dialog2`. It changes at the start of the conversation, so a save made during it already
    // counts the first as used.
    const int dialog = std::exchange(_isFirst, false) ? _dialog : _dialog2;
    DialogueManager::Instance().StartDialogue(dialog, [self = engine::Ref(*this), token] {
        // Kept outside the test of `self`, or the player would stay disabled when the trigger was
        // destroyed during the conversation.
        GameState::EnabledPlayer(token);
        if (self) {
            self->_isRunning = false;
        }
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    });
    EventMgr::Send(EventList::UpdatePlayerTrigger);
}

void SceneDialogTrigger::Save(CommonData& data) {
    data.SetValue("_isFirst", _isFirst);
}

void SceneDialogTrigger::Load(const CommonData& data) {
    _isFirst = data.GetBool("_isFirst", _isFirst);
}

}  // namespace game
