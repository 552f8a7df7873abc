/*
 * Chooses which skeletal animation plays, and keeps a mesh on its assigned material. In
 * SpineAnimControl a timed override from ToPlay comes first and suspends the rest of Update; after
 * that come a changed _Target, a requested Refresh and the idle cycle. SpinePrefabMaterialControl
 * works on its own, through the object's mesh renderer.
 */
#include "game/entities/creatures/spine_anim_control.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {

constexpr float kOverrideSpeed = 0.5f;
constexpr float kSubAnimLead = 0.15f;  ///< How much sooner than its end a secondary idle ends.

}  // namespace

void SpineAnimControl::Describe(engine::Type<SpineAnimControl>& type) {
    type.Field("_skeletonAnimation", &SpineAnimControl::_skeletonAnimation)
        .Field("Name", &SpineAnimControl::Name)
        .Field("AnimTime", &SpineAnimControl::AnimTime)
        .Field("_Target", &SpineAnimControl::_Target)
        .Field("Refresh", &SpineAnimControl::Refresh)
        .Field("Idle", &SpineAnimControl::Idle)
        .Field("_IdleAnim", &SpineAnimControl::_IdleAnim)
        .Field("_IdleSubAnim", &SpineAnimControl::_IdleSubAnim)
        .Field("_SubAnimTimeMin", &SpineAnimControl::_SubAnimTimeMin)
        .Field("_SubAnimTimeMax", &SpineAnimControl::_SubAnimTimeMax);
}

// While an override runs, tocode is ignored and time replaces what is left: with 0.05 remaining, a
// call with 0.15 makes it 0.15. Update applies the slower speed.
void SpineAnimControl::ToPlay(int tocode, float time) {
    if (!(InCtntrol > 0.0f)) {
        PlayIndex(tocode, _skeletonAnimation && _skeletonAnimation->Loop());
    }
    InCtntrol = time;
}

void SpineAnimControl::Start() {
    if (!_skeletonAnimation) {
        _skeletonAnimation = Owner().GetComponent<engine::SkeletonAnimation>();
    }
    PlayIndex(_Target, _skeletonAnimation && _skeletonAnimation->Loop());
    // Marks the target as playing, so Update does not start it a second time.
    _Now = _Target;
}

void SpineAnimControl::Update() {
    const float delta = engine::Time::Delta();
    if (InCtntrol > 0.0f) {
        InCtntrol -= delta;
        if (_skeletonAnimation) {
            _skeletonAnimation->SetSpeed(kOverrideSpeed);
        }
        // An expired override goes to index 0 of Name at normal speed. With 0.15 set and frames of
        // 0.1, the first frame leaves 0.05 and the second ends it.
        if (!(InCtntrol > 0.0f)) {
            PlayIndex(0, _skeletonAnimation && _skeletonAnimation->Loop());
            if (_skeletonAnimation) {
                _skeletonAnimation->SetSpeed(1.0f);
            }
        }
        return;
    }
    const bool loop = _skeletonAnimation && _skeletonAnimation->Loop();
    if (!Idle && _Target != _Now && IsValid(_Target)) {
        PlayIndex(_Target, loop);
        idletime = 0.0f;
        NeedIdleTime = 0.0f;
        // Makes the next idle cycle begin with the main animation.
        NeedSubAnim = true;
        _Now = _Target;
    }
    if (Refresh) {
        PlayIndex(_Target, loop);
        Refresh = false;
    }
    if (Idle) {
        // No valid _Target equals -1, so the target plays again as soon as Idle is switched off.
        _Now = -1;
        CycleIdle(delta);
    }
}

// NeedSubAnim true means the main animation is due, false the secondary one. Both loop, as this
// clock and not the animation's end decides the change.
void SpineAnimControl::CycleIdle(float delta) {
    if (idletime <= NeedIdleTime) {
        idletime += delta;
        return;
    }
    if (NeedSubAnim) {
        PlayIndex(_IdleAnim, true);
        NeedIdleTime = engine::RandomRange(_SubAnimTimeMin, _SubAnimTimeMax);
        NeedSubAnim = false;
    } else {
        PlayIndex(_IdleSubAnim, true);
        const bool hasLength =
            _IdleSubAnim >= 0 && _IdleSubAnim < static_cast<int>(AnimTime.size());
        // A length of 1 gives 0.85, so the change comes before the loop starts over. Without a
        // length the result is -0.15, and the main animation follows on the next call.
        NeedIdleTime = (hasLength ? AnimTime[_IdleSubAnim] : 0.0f) - kSubAnimLead;
        NeedSubAnim = true;
    }
    idletime = 0.0f;
}

void SpineAnimControl::PlayIndex(int index, bool loop) {
    if (_skeletonAnimation && IsValid(index)) {
        _skeletonAnimation->SetAnimation(0, Name[index], loop);
    }
}

void SpinePrefabMaterialControl::Describe(engine::Type<SpinePrefabMaterialControl>& type) {
    type.Field("_SpineMaterial", &SpinePrefabMaterialControl::_SpineMaterial);
}

void SpinePrefabMaterialControl::Start() {
    _renderer = Owner().GetComponent<engine::MeshRenderer>();
    if (_renderer) {
        _renderer->SetMaterial(_SpineMaterial);
    }
}

// Puts the material back if something else has replaced it, and assigns only on a difference.
// Without a renderer nothing happens.
void SpinePrefabMaterialControl::Update() {
    if (_renderer && !(_renderer->SharedMaterial() == _SpineMaterial)) {
        _renderer->SetMaterial(_SpineMaterial);
    }
}

}  // namespace game
