/*
 * Runs a character's clips from a list of entries sorted by layer, and keeps their time here
 * instead of leaving it to the animator. Awake indexes the controller's clips by name, Play adds
 * an entry, and PlayTop makes the last one in the list current. Update then poses the animator at
 * the fraction of the current entry played so far and advances that time. Remove can hand over to
 * the entry below and moves the character to where its body is, while StopByLayer goes round that
 * step.
 */
#include "game/entities/components/animation_component.h"

#include "engine/animation/animator.h"
#include "game/boot/main_game.h"
#include "game/data/records/common_data.h"
#include "game/entities/components/model_component.h"
#include "game/entities/entity_component.h"

namespace game {

void AnimationComponent::PlayInfo::Save(CommonData& data) {
    data.SetValue("_id", Id);
    data.SetValue("_layer", Layer);
    data.SetValue("_isLoop", IsLoop);
    data.SetValue("_animationClip", AnimationClip);
    data.SetValue("_autoDestroy", AutoDestroy);
    data.SetValue("_animationTime", AnimationTime);
    data.SetValue("_duration", Duration);
}

void AnimationComponent::PlayInfo::Load(const CommonData& data) {
    Id = data.GetValue("_id", Id);
    Layer = data.GetValue("_layer", Layer);
    IsLoop = data.GetValue("_isLoop", IsLoop);
    AnimationClip = data.GetValue("_animationClip", AnimationClip);
    AutoDestroy = data.GetValue("_autoDestroy", AutoDestroy);
    AnimationTime = data.GetValue("_animationTime", AnimationTime);
    Duration = data.GetValue("_duration", Duration);
}

void AnimationComponent::Awake() {
    BaseComponent::Awake();
    _modelComponent = ModelComponent::Of(EntityCom());
    const auto animator = _modelComponent->Animator();
    if (!animator || !animator->Controller()) {
        return;
    }
    for (const auto& clip : animator->Controller()->Clips()) {
        // The first clip of a name is kept; a later one with the same name is only reported, and
        // Play cannot reach it.
        if (!_clips.emplace(clip->Name(), clip).second) {
            Error("重复动画:" + clip->Name());
        }
    }
}

int AnimationComponent::Play(std::string_view clipName, bool isLoop, int layer, bool autoDestroy) {
    // This comes before anything is removed, so a call with an unknown clip leaves what the layer
    // is playing.
    if (!_clips.contains(clipName) || !_modelComponent->Animator()) {
        return kNotPlayed;
    }
    const auto entry = std::make_shared<PlayInfo>();
    entry->Id = _curId;
    entry->Layer = layer;
    entry->IsLoop = isLoop;
    entry->AnimationClip = clipName;
    entry->AutoDestroy = autoDestroy;
    entry->AnimationTime = GetAnimationDuration(clipName);
    // Testing before adding avoids signed overflow: after the largest int the next id is 1.
    // Counting from 1, no id equals kNotPlayed.
    _curId = _curId < std::numeric_limits<int>::max() ? _curId + 1 : 1;

    // Without autoPlay the entry below is not shown in between. If the old entry was current, the
    // character takes over its body's offset before the new clip starts.
    Remove(Find(&PlayInfo::Layer, layer), false);
    _playInfos.push_back(entry);
    // With layers 0 and 5 held, a Play on layer 2 gives 0, 2, 5. Layer 5 is still last, so it
    // stays current and the new entry waits with its Duration at 0.
    std::ranges::stable_sort(_playInfos, {}, &PlayInfo::Layer);
    PlayTop();
    return entry->Id;
}

void AnimationComponent::RemoveAnimation(int id) {
    Remove(Find(&PlayInfo::Id, id), true);
}

void AnimationComponent::RemoveAnimationLayer(int layer) {
    Remove(Find(&PlayInfo::Layer, layer), true);
}

void AnimationComponent::StopByLayer(int layer) {
    std::erase(_playInfos, Find(&PlayInfo::Layer, layer));
    PlayTop();
}

void AnimationComponent::DirectUpdate() {
    if (!_curPlayAnimation.empty() && _modelComponent->Animator()) {
        ShowAt(0.0f);
        _modelComponent->Animator()->Evaluate();
    }
}

std::string AnimationComponent::GetCurrentAnimationName() const {
    return _currentPlayInfo ? _currentPlayInfo->AnimationClip : "";
}

float AnimationComponent::GetCurrentAnimationDuration() const {
    return GetAnimationDuration(GetCurrentAnimationName());
}

float AnimationComponent::GetAnimationDuration(std::string_view name) const {
    const auto clip = _clips.find(name);
    return clip == _clips.end() ? 0.0f : clip->second->Length();
}

void AnimationComponent::Save(CommonData& data) {
    data.SetValue("_playInfos", _playInfos);
    data.SetValue("_currentPlayInfo", _currentPlayInfo);
    data.SetValue("_curId", _curId);
}

void AnimationComponent::Load(const CommonData& data) {
    _playInfos = data.GetValue("_playInfos", _playInfos);
    if (data.GetObject("_currentPlayInfo")) {
        _currentPlayInfo = data.GetCustomData<PlayInfo>("_currentPlayInfo");
    }
    _curId = data.GetValue("_curId", _curId);
}

void AnimationComponent::Update() {
    if (!_currentPlayInfo || !EntityCom().IsStarted) {
        return;
    }
    PlayInfo& current = *_currentPlayInfo;
    // A clip of length 0 counts as over at once, so the division below never has a zero divisor.
    const bool isOver = !(current.Duration < current.AnimationTime);
    if (!_curPlayAnimation.empty()) {
        // Half a second into a clip of 2 seconds gives 0.25. A Duration that has overshot to 2.01
        // gives 1.0, so the last frame is shown before the clip restarts or goes.
        ShowAt(isOver ? 1.0f : current.Duration / current.AnimationTime);
    }
    if (!isOver) {
        current.Duration += MainGame::DeltaTime();
    } else if (current.IsLoop) {
        current.Duration = 0.0f;
    } else if (current.AutoDestroy) {
        // So that the character moves by all of the clip, and not by all but its last frame.
        if (const auto animator = _modelComponent->Animator()) {
            // This copy keeps the entry alive while Remove takes it out of the list and clears
            // _currentPlayInfo.
            const Entry finished = _currentPlayInfo;
            animator->Evaluate();
            Remove(finished, true);
        }
    }
}

AnimationComponent::Entry AnimationComponent::Find(int PlayInfo::* field, int value) const {
    const auto found = std::ranges::find(_playInfos, value, field);
    return found == _playInfos.end() ? nullptr : *found;
}

void AnimationComponent::PlayTop() {
    // A change on a lower layer ends here, so it does not restart the clip that is showing.
    if (_playInfos.empty() || _playInfos.back() == _currentPlayInfo) {
        return;
    }
    _currentPlayInfo = _playInfos.back();
    _curPlayAnimation = _currentPlayInfo->AnimationClip;
    // Duration is not reset, so an entry that was covered partway goes on from there at the next
    // Update.
    ShowAt(0.0f);
}

void AnimationComponent::Remove(Entry entry, bool autoPlay) {
    std::erase(_playInfos, entry);
    if (!entry || entry != _currentPlayInfo) {
        return;  // Where the body is, is the doing of a clip that goes on.
    }
    if (autoPlay) {
        // With nothing below it, it would stay current and move the character in every frame.
        _currentPlayInfo = nullptr;
        PlayTop();
    }
    MoveToBody();
}

void AnimationComponent::MoveToBody() {
    const auto model = _modelComponent->Model();
    const auto body = _modelComponent->Body();
    if (!model || !body) {
        return;
    }
    const engine::Vec2 offset = body->GetTransform().LocalPosition();
    if (offset != engine::Vec2()) {
        body->GetTransform().SetLocalPosition(engine::Vec2());
        // The offset is in the model's space, so its scale converts it: with a model mirrored by
        // (-1, 1), an offset of (0.5, 0) moves the character by (-0.5, 0).
        GetTransform().Translate(offset * engine::Vec2(model->GetTransform().LocalScale()));
    }
}

void AnimationComponent::ShowAt(float progress) {
    if (const auto animator = _modelComponent->Animator()) {
        animator->Play(_curPlayAnimation, 0, progress);
    }
}

}  // namespace game
