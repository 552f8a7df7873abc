/*
 * Plays a cut-scene as a chain of callbacks, while OnUpdate only polls the two flags the chain
 * leaves behind. DoAction hides the quest view, blocks the players' triggers and has the stage
 * created, behind a transition panel unless that is disabled. When the scene reports its end, the
 * chain either teleports away or goes back to the level. Once the triggers are blocked, each way
 * out must release them and set one of the flags, or a waiting list would never go on.
 */
#include "game/mechanisms/actions/cg_actions.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/entities/role_controller.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/scene_games/cg_event.h"

namespace game {

void PlayCGAction::Describe(engine::Type<PlayCGAction>& type) {
    type.Base<BaseAction>()
        .Field("_cgSceneId", &PlayCGAction::_cgSceneId)
        .Field("_disableBlackIn", &PlayCGAction::_disableBlackIn)
        .Field("_disableBlackOut", &PlayCGAction::_disableBlackOut)
        .Field("slowlyBlackInOut", &PlayCGAction::slowlyBlackInOut);
}

std::string PlayCGAction::ToString() const {
    const auto config = ConfigMgr::Instance().GetConfig<CGSceneConfig>(_cgSceneId);
    return fmt::format("[播放CG] {0}", config ? config->comment : std::to_string(_cgSceneId));
}

BaseAction::State PlayCGAction::DoAction() {
    // The same action can run again, so the flags of an earlier run must not end this one.
    _isFinish = false;
    _isBreak = false;
    EventMgr::Send(EventList::QuestClose);
    engine::LogInfo("开始CG");
    const auto config = ConfigMgr::Instance().GetConfig<CGSceneConfig>(_cgSceneId);
    // With no row there is nothing to stage. The triggers are not blocked yet, so setting the flag
    // is enough for OnUpdate to reopen the quest view and succeed.
    if (!config) {
        _isFinish = true;
        return State::Success;
    }
    GameState::SetDisablePlayerTrigger(true);
    // The step may run frames later, inside a routine, so it keeps the action alive through Self()
    // and carries its own path and id.
    Cover(_disableBlackIn,
          [self = Self(), path = config->path, id = config->id] { self->CreateScene(path, id); });
    return State::Success;
}

BaseAction::State PlayCGAction::OnUpdate() {
    if (_isFinish) {
        engine::LogInfo("完成CG");
        EventMgr::Send(EventList::QuestOpen);
        return State::Success;
    }
    if (_isBreak) {
        engine::LogInfo("CG关闭");
        EventMgr::Send(EventList::QuestOpen);
        return State::Fail;
    }
    return State::Running;
}

void PlayCGAction::Cover(bool direct, Step step) {
    if (direct) {
        step();
    } else {
        Target()->StartRoutine(RunCovered(std::move(step)));
    }
}

// Static, with the step taken by value: the routine's frame owns all it needs across its waits. If
// no panel comes up, the step still runs, only uncovered.
engine::Routine PlayCGAction::RunCovered(Step step) {
    constexpr float kSettle = 0.01f;
    const GameUI::Panel panel = GameUI::Show(kTransitionPanel);
    if (panel) {
        co_await panel->WaitAnimation(kSettle);
    }
    step();
    co_await GameUtil::WaitForSeconds(kSettle);
    GameUI::Hide(kTransitionPanel);
}

void PlayCGAction::CreateScene(std::string path, int id) {
    _cgScene = GameUtil::CreatePrefab(path, kStagePosition);
    const engine::Ref<CGEvent> scene = _cgScene ? _cgScene->GetComponent<CGEvent>() : nullptr;
    // Catches both a template that could not be created and one without a CGEvent.
    if (!scene) {
        Log::Waring(fmt::format("CG场景未挂载事件:{0}", fmt::format("[{}] {}", id, path)));
        engine::Destroy(std::exchange(_cgScene, nullptr));
        // Nothing will end it, so the roles may select their triggers again now.
        GameState::SetDisablePlayerTrigger(false);
        _isFinish = true;
        return;
    }
    scene->Initialize([self = Self(), scene] { self->OnSceneEnded(scene); });
    SoundMgr::Instance().SetState(SoundMgr::StateEnum::CG);
    CursorManager::Instance().RestUntilMouseMoves();
    if (const auto role = RoleController::Instance()) {
        role->UnSelectTrigger();
    }
}

void PlayCGAction::OnSceneEnded(engine::Ref<CGEvent> scene) {
    if (scene->UseTeleport()) {
        TeleportAway(*scene);
    } else {
        Cover(_disableBlackOut, [self = Self()] { self->BackToLevel(); });
    }
}

void PlayCGAction::TeleportAway(const CGEvent& scene) {
    SoundMgr::Instance().SetState(SoundMgr::StateEnum::Game);
    _isBreak = true;
    GameState::SetDisablePlayerTrigger(false);
    // The stage is not destroyed here but in onHiding, so it stays in view until the teleport
    // calls that. The callback holds its own reference to the stage and needs nothing from the
    // action.
    GameManager::Instance().TeleportScene({
        .sceneId = scene.SceneId(),
        .targetDoorName = scene.TargetDoorName(),
        .useLoading = scene.UseLoading(),
        .loadingConfig = scene.LoadingConfig(),
        .state = scene.State(),
        .UseButton = scene.WaitButton(),
        .useChapterId = scene.ChapterLoadingId(),
        .chapterTime = scene.ChapterLoadingTim(),
        .onHiding = [cg = _cgScene] { engine::Destroy(cg); },
    });
}

// As a covered step this runs before the panel is hidden, so a waiting list can go on while the
// screen is still being uncovered.
void PlayCGAction::BackToLevel() {
    GameState::SetDisablePlayerTrigger(false);
    _isFinish = true;
    SoundMgr::Instance().SetState(SoundMgr::StateEnum::Game);
    engine::Destroy(std::exchange(_cgScene, nullptr));
}

}  // namespace game
