/*
 * Runs the level actions that open, close and solve puzzle panels, change a panel's reading page,
 * and activate a point on a DivineBall. The two opening actions begin a completion in DoAction and
 * hand its result to the panel; the OnUpdate in the header then keeps them running until that
 * completion is done. Closing and finishing share one lookup, which goes from config row to prefab
 * name to shown panel, and they succeed even when no panel is shown. The last two actions hold
 * direct references instead, and fail without them.
 */
#include "game/mechanisms/actions/puzzle_actions.h"

#include <stdexcept>

#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/mechanical/divine_ball.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void OpenLittleGame::Describe(engine::Type<OpenLittleGame>& type) {
    // The completion is not described as a field: it is run state, which DoAction begins afresh.
    type.Base<BaseAction>().Field("_littleGame", &OpenLittleGame::_littleGame);
}

BaseAction::State OpenLittleGame::DoAction() {
    auto finish = _isFinish.Begin();
    if (!LittleGamePanel::Open(_littleGame, std::move(finish), LittleGamePanel::kLayer)) {
        // The result of Begin has been moved into Open by now, so the completion is ended through
        // the member. Otherwise a failed open would leave a wait begun with no panel to finish it.
        _isFinish.End();
        return State::Fail;
    }
    return State::Success;
}

void OpenSnookerGame::Describe(engine::Type<OpenSnookerGame>& type) {
    type.Base<BaseAction>().Field("_configId", &OpenSnookerGame::_configId);
}

BaseAction::State OpenSnookerGame::DoAction() {
    auto finish = _isFinish.Begin();
    const auto panel = LittleGamePanel::Open(LittleGamePanel::kSnookerLittleGame, std::move(finish),
                                             LittleGamePanel::kLayer);
    if (!panel) {
        // Ends the wait begun above, as in OpenLittleGame, before reporting that no panel opened.
        _isFinish.End();
        return State::Fail;
    }
    // TODO: load table `_configId` into the panel (`SnookerGameController::LoadGame`) once the
    // snooker table's controller exists; until then the panel opens with its template's layout.
    return State::Success;
}

void CloseLittleGame::Describe(engine::Type<CloseLittleGame>& type) {
    type.Base<BaseAction>().Field("_littleGame", &CloseLittleGame::_littleGame);
}

// Static so that finishLittleGameAction can use it too. Neither caller catches the exception, so a
// row that does not exist leaves their DoAction as a throw, while a puzzle that is merely not
// shown comes back as null.
engine::Ref<LittleGamePanel> CloseLittleGame::FindShown(int littleGame) {
    const auto config = ConfigMgr::Instance().GetConfig<LittleGameConfig>(littleGame);
    if (!config) {
        throw std::runtime_error(fmt::format("未找到小游戏:{0}", littleGame));
    }
    if (!GameUI::IsShown(config->prefab_name)) {
        return nullptr;
    }
    return GameUI::FindUI(config->prefab_name).As<LittleGamePanel>();
}

BaseAction::State CloseLittleGame::DoAction() {
    if (const auto panel = FindShown(_littleGame)) {
        // Success here means only that the close was requested; the action does not wait for the
        // panel to go.
        panel->Close(true);
    }
    return State::Success;
}

void finishLittleGameAction::Describe(engine::Type<finishLittleGameAction>& type) {
    type.Base<BaseAction>().Field("_littleGame", &finishLittleGameAction::_littleGame);
}

BaseAction::State finishLittleGameAction::DoAction() {
    if (const auto panel = CloseLittleGame::FindShown(_littleGame)) {
        panel->SuccessEvent();
    }
    return State::Success;
}

void ChangeRInfo::Describe(engine::Type<ChangeRInfo>& type) {
    type.Base<BaseAction>()
        .Field("_littleGame", &ChangeRInfo::_littleGame)
        .Field("_newCheckId", &ChangeRInfo::_newCheckId);
}

BaseAction::State ChangeRInfo::DoAction() {
    // Unlike closing, which is content with an absent panel, this has a direct reference and fails
    // when it is empty.
    if (!_littleGame) {
        return State::Fail;
    }
    _littleGame->SetCurrentReadConfigId(_newCheckId);
    return State::Success;
}

void ActivePoint::Describe(engine::Type<ActivePoint>& type) {
    type.Base<BaseAction>()
        .Field("_divineBall", &ActivePoint::_divineBall)
        .Field("_point", &ActivePoint::_point);
}

std::string ActivePoint::ErrorInfo() const {
    // Tests the same condition that makes DoAction fail, so the fault can be reported before the
    // action is run.
    return _divineBall ? "" : "未设置占卜球";
}

BaseAction::State ActivePoint::DoAction() {
    if (!_divineBall) {
        return State::Fail;
    }
    _divineBall->Active(_point);
    return State::Success;
}

}  // namespace game
