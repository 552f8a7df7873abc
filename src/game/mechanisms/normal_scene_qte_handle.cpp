/*
 * Offers a QTE in the scene: entering shows a prompt, and confirming it starts the QTE on the
 * focused role. `DoOperation` starts it for a given role and remembers that role for `SetDir`;
 * `DoAction` finishes the run and `DoCancel` breaks it off, and both forget the role. Starting
 * through `DoOperation` and ending either way set the same cooldown, which `FixedUpdate` counts
 * down.
 */
#include "game/mechanisms/normal_scene_qte_handle.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/sound/trigger_fmod.h"
#include "game/entities/role_controller.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/scene/triggers/prompt.h"

namespace game {

void DescribeEnum(engine::Enum<NormalSceneQTEHandle::Setdir>& type) {
    // Each name is tied to its value and not to its position, because the values matter: `SetDir`
    // passes them on as a facing.
    type.Value("right", NormalSceneQTEHandle::Setdir::right)
        .Value("def", NormalSceneQTEHandle::Setdir::def)
        .Value("left", NormalSceneQTEHandle::Setdir::left);
}

void NormalSceneQTEHandle::Describe(engine::Type<NormalSceneQTEHandle>& type) {
    type.Base<SceneItem>()
        .Field("_animator", &NormalSceneQTEHandle::_animator)
        .Field("_priority", &NormalSceneQTEHandle::_priority)
        .Field("_triggerTips", &NormalSceneQTEHandle::_triggerTips)
        .Field("_triggerTipsTitle", &NormalSceneQTEHandle::_triggerTipsTitle)
        .Field("_duration", &NormalSceneQTEHandle::_duration)
        .Field("_navigation", &NormalSceneQTEHandle::_navigation)
        .Field("_roleQTEName", &NormalSceneQTEHandle::_roleQTEName)
        .Field("_overEffect", &NormalSceneQTEHandle::_overEffect)
        .Field("StopRight", &NormalSceneQTEHandle::StopRight)
        .Field("_finishSceneEventId", &NormalSceneQTEHandle::_finishSceneEventId)
        .Field("_sceneEvent", &NormalSceneQTEHandle::_sceneEvent)
        .Field("_cancel", &NormalSceneQTEHandle::_cancel)
        .Field("QTEtriggerFMOD", &NormalSceneQTEHandle::_qteTriggerFMOD);
}

void NormalSceneQTEHandle::Awake() {
    SceneItem::Awake();
    // The target is bound first, so that the cancel action already has it when it is initialised.
    _cancel.BindTarget(*this);
    _cancel.OnInitialize();
}

void NormalSceneQTEHandle::FixedUpdate() {
    // Pause tokens do not hold the cooldown.
    if (_cd > 0.0f) {
        _cd -= engine::Time::kFixedDelta;
    }
}

void NormalSceneQTEHandle::OnEnter() {
    // The callback holds a reference that it can test, so confirming after this item or the
    // focused role is gone does nothing.
    Prompt{.tipsId = _triggerTips, .title = _triggerTipsTitle}.Show(
        *this, [self = engine::Ref(*this)] {
            const auto role = RoleController::Instance();
            if (self && role) {
                role->StartSceneQTE(*self);
                self->HidePrompt();
            }
        });
}

void NormalSceneQTEHandle::OnExit() {
    HidePrompt();
}

void NormalSceneQTEHandle::HidePrompt() {
    Prompt::Hide(*this);
}

void NormalSceneQTEHandle::DoOperation(engine::Ref<RoleController> role) {
    if (role) {
        role->StartSceneQTE(*this);
    }
    HidePrompt();
    _curRole = role;
    _cd = kCooldown;
}

void NormalSceneQTEHandle::Play(std::string_view state) const {
    if (_animator) {
        _animator->Play(state);
    }
}

void NormalSceneQTEHandle::SetDir() const {
    // This needs the role stored by `DoOperation`, so it must come before `DoAction` or
    // `DoCancel`; once they have cleared it, nobody is turned.
    if (StopRight != Setdir::def && _curRole) {
        _curRole->SetFace(static_cast<int>(StopRight), true);
    }
}

void NormalSceneQTEHandle::DoAction() {
    // An id of 0 sends no event. One finish can fire both the id and the component, in that order,
    // and the role is cleared only after them.
    if (_finishSceneEventId != 0) {
        EventMgr::Send(EventList::TriggerSceneEvent, _finishSceneEventId);
    }
    if (_sceneEvent) {
        _sceneEvent->Trigger();
    }
    _curRole = nullptr;
    _cd = kCooldown;
}

void NormalSceneQTEHandle::DoCancel() {
    // A cancelled run fires its own action in place of the two finish events, but the cooldown
    // starts again just the same.
    _cancel.DoAction();
    _curRole = nullptr;
    _cd = kCooldown;
}

}  // namespace game
