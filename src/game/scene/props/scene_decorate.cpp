/*
 * Plays an animator's clips when a collider enters or leaves its area. Both handlers share one
 * mark, reached through Triggered, which with _triggerOnce lets just the first reaction through.
 * With _useSave that mark is the field kept in the save, otherwise one that lasts only as long as
 * the object.
 */
#include "game/scene/props/scene_decorate.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/data/records/common_data.h"
#include "game/entities/role_controller.h"

namespace game {

void SceneDecorate::Describe(engine::Type<SceneDecorate>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_animator", &SceneDecorate::_animator)
        .Field("_triggerOnce", &SceneDecorate::_triggerOnce)
        .Field("_enterAnimation", &SceneDecorate::_enterAnimation)
        .Field("_startDontTrigger", &SceneDecorate::_startDontTrigger)
        .Field("_exitAnimation", &SceneDecorate::_exitAnimation)
        .Field("_enterTrigger", &SceneDecorate::_enterTrigger)
        .Field("_useSave", &SceneDecorate::_useSave)
        .Field("_PlayerCheck", &SceneDecorate::_PlayerCheck);
}

void SceneDecorate::Save(CommonData& data) {
    data.SetValue("_startDontTrigger", _startDontTrigger);
    data.SetValue("_isTriggered", _isTriggered);
}

void SceneDecorate::Load(const CommonData& data) {
    // The current value is the default, so a save without the key leaves the content's setting.
    _startDontTrigger = data.GetBool("_startDontTrigger", _startDontTrigger);
    _isTriggered = data.GetBool("_isTriggered", _isTriggered);
}

void SceneDecorate::OnTriggerEnter(engine::Collider& other) {
    // Tested first, so that something else coming in does not use up _startDontTrigger or the
    // single reaction.
    if (_PlayerCheck && !other.Owner().GetComponent<RoleController>()) {
        return;
    }
    if (std::exchange(_startDontTrigger, false) || (_triggerOnce && Triggered())) {
        return;
    }
    if (!_enterAnimation.empty()) {
        _animator->Play(_enterAnimation);
    }
    if (!_enterTrigger.empty()) {
        _animator->SetTrigger(_enterTrigger);
    }
    Triggered() = true;
}

void SceneDecorate::OnTriggerExit(engine::Collider& /*other*/) {
    // With _triggerOnce an entry that reacted silences the exit, but after an entry ignored
    // through _startDontTrigger the exit can still play.
    if (!_exitAnimation.empty() && !(_triggerOnce && Triggered())) {
        _animator->Play(_exitAnimation);
        Triggered() = true;
    }
}

}  // namespace game
