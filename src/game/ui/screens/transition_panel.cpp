/*
 * Drives a full-screen cover from two animated values, _progress and _invert. LateUpdate hands
 * them on each frame to whichever image is active: as material parameters to the wipe, or with
 * _progress alone as the alpha of the black fade. ChangeToSlowly and ChangeToNormal pick the
 * image, and ToClose ends the panel from a routine.
 */
#include "game/ui/screens/transition_panel.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/ui_image.h"

namespace game {

void TransitionPanel::Describe(engine::Type<TransitionPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("_image", &TransitionPanel::_image)
        .Field("_imageSlowly", &TransitionPanel::_imageSlowly)
        .Field("_progress", &TransitionPanel::_progress)
        .Field("_invert", &TransitionPanel::_invert)
        .Field("SetLayer", &TransitionPanel::SetLayer)
        .Field("MaxTime", &TransitionPanel::MaxTime)
        .Method("ToClose", &TransitionPanel::ToClose)
        .Method("ToOpen", &TransitionPanel::ToOpen);
}

// LateUpdate has no mode field and reads the choice from the active flag of _image, so the two
// objects must be switched together.
void TransitionPanel::ChangeToSlowly() {
    engine::LogInfo("开启黑幕");
    _image->Owner().SetActive(false);
    _imageSlowly->Owner().SetActive(true);
}

void TransitionPanel::ChangeToNormal() {
    engine::LogInfo("关闭黑幕");
    _image->Owner().SetActive(true);
    _imageSlowly->Owner().SetActive(false);
}

void TransitionPanel::SetColor(engine::Color color) {
    // Reaches the wipe alone; LateUpdate paints the fade black whatever is set here.
    _image->SetColor(color);
}

void TransitionPanel::ToClose(float time) {
    StartRoutine(CloseAfter(time));
}

void TransitionPanel::ToOpen() {
    Owner().GetComponent<engine::Animator>()->Play(kInState);
}

void TransitionPanel::OnShow() {
    AdditiveUI::OnShow();
    SetColor(engine::kBlack);
}

// Late, so that it shows this frame's step of the animation.
void TransitionPanel::LateUpdate() {
    if (MaxTime < _curtime) {
        StopAllRoutines();
        _curtime += engine::Time::Delta();
        Close(true);
    }
    if (_image->Owner().IsActiveSelf()) {
        engine::Material& material = _image->OwnMaterial();
        material.SetFloat("_Progress", _progress);
        material.SetFloat("_Invert", _invert ? 1.0f : 0.0f);
    } else {
        // Progress is the opacity here: 0.5 gives a half-transparent black, and 1 hides the
        // screen.
        _imageSlowly->SetColor(engine::kBlack.WithAlpha(_progress));
    }
}

engine::Routine TransitionPanel::CloseAfter(float time) {
    co_await engine::WaitSeconds(time);
    Close(true);
}

}  // namespace game
