/*
 * Starts conversations, bubble lines and subtitles from an action list, and holds the list until
 * they are over. DoAction hands the line to the dialogue manager, a bubble or a panel; OnUpdate
 * then polls a completion or counts time. A conversation with a place also borrows the view: it
 * puts a second camera in front at the start and behind at the end, with a blend time that depends
 * on how far to the side the place lies.
 */
#include "game/mechanisms/actions/dialogue_actions.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/render/rigs/camera_brain.h"
#include "engine/render/rigs/camera_rig.h"
#include "engine/text/utf8.h"
#include "game/boot/main_game.h"
#include "game/core/camera/camrea_controller.h"
#include "game/core/camera/game_camera.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/language_configs.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/overlays/subtitle_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr int kInFront = 20;
constexpr int kBehind = -10;
// Added to the blend time when the cut is restored: a blend of 1.5 s asks for 1.7 s.
constexpr float kRestoreMargin = 0.2f;
constexpr std::string_view kMainCameraName = "MainVirtualCamera";

}  // namespace

void ConversationAction::Describe(engine::Type<ConversationAction>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_dialogId", &ConversationAction::_dialogId)
        .Field("DelayBack", &ConversationAction::DelayBack);
}

std::string ConversationAction::ToString() const {
    const auto row = ConfigMgr::Instance().GetConfig<DialogueConfig>(_dialogId);
    return row ? fmt::format("[对话] [{0}] {1} {2}", _dialogId, row->name, row->comment)
               : std::string("未选择对话");
}

BaseAction::State ConversationAction::DoAction() {
    DialogueManager::Instance().StartDialogue(_dialogId, _isFinish.Begin());
    // A local position of exactly zero stands for "no place given", and the view is then left
    // alone. OnUpdate makes the same test, so the two must stay in step.
    if (TargetLocalPosition() != engine::Vec3()) {
        LookAtTheTalk();
    }
    return State::Success;
}

// Without Wait this does not hold for the end of the dialogue, and goes straight on to giving the
// view back.
BaseAction::State ConversationAction::OnUpdate() {
    if (Wait() && !_isFinish.IsDone()) {
        return State::Running;
    }
    // DelayBack leaves the camera at its front priority. Without a place LookAtTheTalk has not
    // run, so there is nothing to give back.
    if (DelayBack || TargetLocalPosition() == engine::Vec3()) {
        return State::Success;
    }
    if (_temVir) {
        _temVir->SetPriority(kBehind);
    }
    if (const auto controller = Brain ? Brain->Owner().GetComponent<CamreaController>() : nullptr) {
        controller->restoreCut(BlendSeconds() + kRestoreMargin);
    }
    return State::Success;
}

void ConversationAction::LookAtTheTalk() {
    // The camera is looked up by name, so conversations share one object; a later talk moves the
    // same camera, even if an earlier one kept it in front.
    engine::Ref<engine::SceneObject> camera = engine::FindObject(kCameraName);
    if (!camera) {
        camera = engine::CreateObject(std::string(kCameraName));
    }
    _temVir = camera->GetOrAddComponent<engine::CameraRig>();
    const auto main = engine::FindObject(kMainCameraName)->GetComponent<engine::CameraRig>();
    const engine::Vec3 from = main->GetTransform().Position();
    // Only x follows the talk; height and depth come from the main camera. With that at (3, 5,
    // -10) and the target at x = 12, the camera goes to (12, 5, -10). The half height is copied
    // too, so the zoom does not change.
    _temVir->GetTransform().SetPosition({TargetPosition().x, from.y, from.z});
    _temVir->SetHalfHeight(main->HalfHeight());
    _temVir->SetPriority(kInFront);

    Brain = GameCamera::Instance().Brain();
    if (const auto controller = Brain->Owner().GetComponent<CamreaController>()) {
        controller->StopCut();
    }
    // Brain must be set by now, because BlendSeconds reads the controller through it. The blend
    // stays set on the brain, so it is still there when OnUpdate lowers the priority.
    Brain->SetDefaultBlend(
        {.style = engine::CameraBlend::Style::EaseInOut, .seconds = BlendSeconds()});
}

// Reads the controller's curve at the sideways distance, so local x of -4 and 4 give the same
// time. Without a brain or controller it is 0.
float ConversationAction::BlendSeconds() const {
    const auto controller = Brain ? Brain->Owner().GetComponent<CamreaController>() : nullptr;
    return controller ? controller->DialogueCameraTime().Evaluate(std::abs(TargetLocalPosition().x))
                      : 0.0f;
}

BaseAction::State DialogueContinueAction::DoAction() {
    DialogueManager::Instance().Continue();
    return State::Success;
}

BaseAction::State CloseDialogAction::DoAction() {
    DialogueManager::Instance().StopDialogue();
    return State::Success;
}

void ContinuousDiaSceneSceneAction::Describe(engine::Type<ContinuousDiaSceneSceneAction>& type) {
    type.Base<BaseAction>()
        .Field("_dialog", &ContinuousDiaSceneSceneAction::_dialog)
        .Field("_target", &ContinuousDiaSceneSceneAction::_target)
        .Field("_Autoduration", &ContinuousDiaSceneSceneAction::_Autoduration)
        .Field("_duration", &ContinuousDiaSceneSceneAction::_duration)
        .Field("_showHit", &ContinuousDiaSceneSceneAction::_showHit)
        .Field("SceneAnimCode", &ContinuousDiaSceneSceneAction::SceneAnimCode)
        .Field("IdleCode", &ContinuousDiaSceneSceneAction::IdleCode);
}

BaseAction::State ContinuousDiaSceneSceneAction::DoAction() {
    // The time comes from the length of the looked-up text, and overwrites the configured
    // _duration.
    if (_Autoduration) {
        _duration = DiaScene::ChatterSeconds(engine::utf8::Length(LangMgr::GetValue(_dialog)));
    }
    // Left at the old value, a second run would count as over on its first update.
    _curDuration = 0.0f;
    // A missing target is only logged; the list still waits out the duration.
    if (_target) {
        _target->ManualShow(_dialog, _showHit);
        _target->PlaySceneAnim(SceneAnimCode, _duration, IdleCode);
    } else {
        engine::LogInfo("丢失目标");
    }
    return State::Success;
}

// Compares before it adds, so with 1 s and frames of 0.4 s it runs for three updates and ends on
// the fourth. A duration of 0 ends on the first.
BaseAction::State ContinuousDiaSceneSceneAction::OnUpdate() {
    if (_curDuration < _duration) {
        _curDuration += MainGame::DeltaTime();
        return State::Running;
    }
    if (_target) {
        _target->Owner().SetActive(false);
    }
    return State::Success;
}

void ControlDialogueHiddenAction::Describe(engine::Type<ControlDialogueHiddenAction>& type) {
    type.Base<BaseAction>().Field("TipCode", &ControlDialogueHiddenAction::TipCode);
}

BaseAction::State ControlDialogueHiddenAction::DoAction() {
    EventMgr::Send(EventList::OnContolTip, GameUtil::CreateParams(TipCode));
    return State::Success;
}

void ShowSubtitleAction::Describe(engine::Type<ShowSubtitleAction>& type) {
    type.Base<BaseAction>()
        .Field("_language", &ShowSubtitleAction::_language)
        .Field("_showTotalTime", &ShowSubtitleAction::_showTotalTime);
}

BaseAction::State ShowSubtitleAction::DoAction() {
    auto finish = _isFinish.Begin();
    if (const auto panel = GameUI::Show<SubtitlePanel>()) {
        panel->Initialize(_language, _showTotalTime, std::move(finish));
    } else {
        // With no panel to report the end, the action reports it itself; otherwise OnUpdate would
        // run forever.
        finish();
    }
    return State::Success;
}

}  // namespace game
