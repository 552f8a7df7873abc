/*
 * Small components that copy a state from one object to another. Most of them poll: on each update
 * they read a position, a scale, a sprite or an animated progress and write it to their target,
 * and they skip the step when a reference is missing. NPCLayer is driven by physics contacts
 * instead and reads its value from an NPCLayerMaterial on the object touched. AnimationEffectUtil
 * acts when it is called with an index.
 */
#include "game/effects/presentation/followers.h"

#include <cmath>

#include "engine/animation/waypoint_path.h"
#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/role_controller.h"

namespace game {

void AnimationEffectUtil::Describe(engine::Type<AnimationEffectUtil>& type) {
    type.Field("_sceneEffects", &AnimationEffectUtil::_sceneEffects)
        .Method("Show", &AnimationEffectUtil::Show)
        .Method("Hide", &AnimationEffectUtil::Hide);
}

void AnimationEffectUtil::Show(int index) {
    // An index outside the list, or an empty entry, is ignored, so a wrong number in an animation
    // does nothing.
    if (index >= 0 && index < static_cast<int>(_sceneEffects.size()) && _sceneEffects[index]) {
        _sceneEffects[index]->SetActive(true);
    }
}

void AnimationEffectUtil::Hide(int index) {
    if (index >= 0 && index < static_cast<int>(_sceneEffects.size()) && _sceneEffects[index]) {
        _sceneEffects[index]->SetActive(false);
    }
}

void AnimationMovable::Describe(engine::Type<AnimationMovable>& type) {
    type.Field("_curves", &AnimationMovable::_curves)
        .Field("_progress", &AnimationMovable::_progress)
        .Field("_index", &AnimationMovable::_index)
        .Field("_lookAt", &AnimationMovable::_lookAt)
        .Field("_moveTarget", &AnimationMovable::_moveTarget);
}

void AnimationMovable::Update() {
    if (!_moveTarget || _index < 0 || _index >= static_cast<int>(_curves.size()) ||
        !_curves[_index]) {
        return;
    }
    // The points are copied once for each change of index. _lastIndex starts at -1, which no valid
    // index equals, so the first update loads them. A curve that changes later is not seen until
    // the index does.
    if (_index != _lastIndex) {
        _p = _curves[_index]->CurvedPoints();
        _lastIndex = _index;
    }
    const int count = static_cast<int>(_p.size());
    if (count == 0) {
        return;
    }
    // The fraction is cut off, so the target steps from point to point: with 5 points a progress
    // of 0.6 gives 2.4 and so point 2, and the last point is reached at 1.
    const int at = static_cast<int>(engine::Lerp(0.0f, static_cast<float>(count - 1), _progress));
    _moveTarget->SetPosition(engine::Vec3(_p[at].x, _p[at].y, 0.0f));
    // On the last two points the target keeps the angle that it had.
    if (_lookAt && at < count - 2) {
        const engine::Vec2 ahead = engine::Vec2(_p[at + 1]) - engine::Vec2(_p[at]);
        // Two equal points give no direction, so the angle stays as it was.
        if (ahead != engine::Vec2(0.0f)) {
            // Its up points along the path.
            _moveTarget->SetAngle(
                std::atan2(ahead.y, ahead.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
        }
    }
}

void HandrailMask::Describe(engine::Type<HandrailMask>& type) {
    type.Field("_sprite", &HandrailMask::_sprite).Field("_target", &HandrailMask::_target);
}

void HandrailMask::Awake() {
    _sprite = Owner().GetComponent<engine::SpriteRenderer>();
}

void HandrailMask::FixedUpdate() {
    engine::Ref<engine::Transform> from = _target;
    if (!from) {
        // Looked up on each step instead of being kept, so that a change of role is followed. A
        // set _target goes first.
        if (const auto role = RoleController::Instance()) {
            from = role->GetTransform();
        }
    }
    if (!from || !_sprite) {
        return;
    }
    const engine::Vec3 at = from->Position();
    // Written to the sprite's own material, so that others drawn with the same one are not
    // changed.
    _sprite->OwnMaterial().SetVector(WorldPos, {at.x, at.y, at.z, 0.0f});
}

void SyncTransformLight2D::Describe(engine::Type<SyncTransformLight2D>& type) {
    type.Field("_light", &SyncTransformLight2D::_light)
        .Field("_parent", &SyncTransformLight2D::_parent)
        .Field("_invert", &SyncTransformLight2D::_invert);
}

void SyncTransformLight2D::Awake() {
    _light = Owner().GetComponent<engine::Light2D>();
}

void SyncTransformLight2D::LateUpdate() {
    if (!_light || !_parent) {
        return;
    }
    const float scale = _parent->LocalScale().x;
    // A positive x scale flips the light, or a negative one when _invert is set; a scale of 0
    // leaves it unflipped either way. Just the parent's local scale counts, not that of the
    // objects above it.
    _light->SetFlipX(_invert ? scale < 0.0f : scale > 0.0f);
}

void SpriteMaskSync::Describe(engine::Type<SpriteMaskSync>& type) {
    type.Field("_spriteRenderer", &SpriteMaskSync::_spriteRenderer)
        .Field("_mask", &SpriteMaskSync::_mask);
}

void SpriteMaskSync::Awake() {
    _spriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    _mask = Owner().GetComponent<engine::SpriteMask>();
}

void SpriteMaskSync::LateUpdate() {
    if (_spriteRenderer && _mask) {
        // Copied without checking for a change, so the mask follows whichever sprite the renderer
        // shows at that moment.
        _mask->SetSprite(_spriteRenderer->GetSprite());
    }
}

void NPCLayerMaterial::Describe(engine::Type<NPCLayerMaterial>& type) {
    type.Field("_roleLayer", &NPCLayerMaterial::_roleLayer);
}

void NPCLayer::Describe(engine::Type<NPCLayer>& type) {
    type.Field("_spriteRenderer", &NPCLayer::_spriteRenderer);
}

void NPCLayer::OnTriggerStay(engine::Collider& other) {
    TakeLayerOf(other.Owner());
}

void NPCLayer::OnCollisionStay(const engine::Collision& collision) {
    TakeLayerOf(collision.other.Owner());
}

void NPCLayer::TakeLayerOf(const engine::SceneObject& other) {
    // The marker has to be on the touched collider's own object. Ground without one leaves the
    // order alone, and so does leaving a marked ground: the last order taken stays. With two
    // marked grounds touched at once, the one reported last wins.
    if (const auto marker = other.GetComponent<NPCLayerMaterial>(); marker && _spriteRenderer) {
        _spriteRenderer->SetSortingOrder(marker->RoleLayer());
    }
}

}  // namespace game
