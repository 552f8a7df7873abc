/*
 * Changes the opacity of sprites by three separate rules. AlphaControl multiplies recorded
 * opacities by one share on each update, once ToInit has recorded them. ObjectCulling looks up the
 * current role on each update and turns its place in a box into an opacity through a curve.
 * ObstructTransparent acts on trigger events instead: it counts what is inside and starts tweens
 * towards the matching opacity.
 */
#include "game/effects/presentation/fades.h"

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/role_controller.h"

namespace game {

void AlphaControl::Describe(engine::Type<AlphaControl>& type) {
    type.Field("percentage", &AlphaControl::_percentage)
        .Field("_sprite", &AlphaControl::_sprite)
        .Field("InitPercentage", &AlphaControl::InitPercentage)
        .Method("ToInit", &AlphaControl::ToInit);
}

void AlphaControl::ToInit() {
    _sprite = Owner().GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include);
    InitPercentage.clear();
    for (const auto& sprite : _sprite) {
        // One entry for each sprite, in the same order, as Update pairs the two lists by index.
        // Calling this in the middle of a fade records the faded values as the new full ones.
        InitPercentage.push_back(sprite->Alpha());
    }
    _percentage = 1.0f;
    _taken = true;
}

void AlphaControl::Update() {
    if (!_taken) {
        return;
    }
    // Both lists are also registered fields and may differ in length, so the shorter one sets the
    // end.
    for (std::size_t i = 0; i < _sprite.size() && i < InitPercentage.size(); ++i) {
        if (_sprite[i]) {
            // Starts from the recorded value, not the current one, which would shrink further on
            // each frame: 0.8 at a share of 0.5 stays at 0.4.
            _sprite[i]->SetAlpha(InitPercentage[i] * _percentage);
        }
    }
}

void ObjectCulling::Describe(engine::Type<ObjectCulling>& type) {
    type.Field("_renderers", &ObjectCulling::_renderers)
        .Field("_curve", &ObjectCulling::_curve)
        .Field("UpdateBox", &ObjectCulling::UpdateBox)
        .Field("UseY", &ObjectCulling::UseY);
}

void ObjectCulling::Awake() {
    _box = Owner().GetComponent<engine::BoxCollider>();
    if (_box) {
        // The bounds are read while the box is still enabled; Update likewise enables it before it
        // reads them again.
        _bounds = _box->Bounds();
        _box->SetEnabled(false);
    }
}

void ObjectCulling::OnEnable() {
    // Makes the sprites opaque when the focus changes; the next Update then goes by the new role.
    // The callback holds this object, so OnDisable has to remove it.
    AddGlobalEvent(EventList::OnFocusPlayerChanged, [this] { SelectPlayer(nullptr); });
}

void ObjectCulling::OnDisable() {
    RemoveGlobalEvent();
}

void ObjectCulling::SelectPlayer(engine::Ref<RoleController> role) {
    if (role != _curSelectPlayer) {
        _curSelectPlayer = role;
    }
    if (!role) {
        SetAlpha(1.0f);
    }
}

void ObjectCulling::SetAlpha(float alpha) {
    for (const auto& renderer : _renderers) {
        if (renderer) {
            renderer->SetAlpha(alpha);
        }
    }
}

void ObjectCulling::Update() {
    if (UpdateBox && _box) {
        _box->SetEnabled(true);
        _bounds = _box->Bounds();
    }
    _player = RoleController::Instance();
    if (!_player) {
        return;
    }
    const engine::Vec2 at(_player->GetTransform().Position());
    // Above or below the box the sprites are opaque. Level with it but off to a side, they take
    // the curve's value at 1.
    if (at.y < _bounds.min.y || at.y > _bounds.max.y) {
        SelectPlayer(nullptr);
        return;
    }
    if (at.x < _bounds.min.x || at.x > _bounds.max.x) {
        SetAlpha(_curve.Evaluate(1.0f));
        return;
    }
    SelectPlayer(_player);
    const engine::Vec2 size = _bounds.Size();
    // Runs from 1 at the left edge to 0 at the right: in a box from x = 10 to 20, a role at 12.5
    // gives 0.75. A box without width gives 0 instead of a division by zero.
    const float across = size.x > 0.0f ? (_bounds.max.x - at.x) / size.x : 0.0f;
    const float up = size.y > 0.0f ? (_bounds.max.y - at.y) / size.y : 0.0f;
    // With UseY the smaller share counts, so the nearness of the top edge can decide as well.
    const float k = UseY && up < across ? up : across;
    if (k >= 0.0f && k <= 1.0f) {
        SetAlpha(_curve.Evaluate(k));
    }
}

void ObstructTransparent::Describe(engine::Type<ObstructTransparent>& type) {
    type.Field("_renderers", &ObstructTransparent::_renderers)
        .Field("_alpha", &ObstructTransparent::_alpha)
        .Field("_duration", &ObstructTransparent::_duration);
}

void ObstructTransparent::OnTriggerEnter(engine::Collider& /*other*/) {
    ++_enterCount;
    FadeAll();
}

void ObstructTransparent::OnTriggerExit(engine::Collider& /*other*/) {
    --_enterCount;
    FadeAll();
}

void ObstructTransparent::FadeAll() {
    for (const engine::TweenHandle& fade : _cur) {
        // Old fades are stopped first, or two tweens would write to the same sprite.
        fade.Kill();
    }
    _cur.clear();
    // With two colliders inside, the first to leave brings the count to 1 and the sprites stay at
    // _alpha; the second brings it to 0 and they go back to 1.
    const float to = _enterCount > 0 ? _alpha : 1.0f;
    for (const auto& renderer : _renderers) {
        if (!renderer) {
            continue;
        }
        // The callbacks hold their own references to the sprite, so they don't depend on the list
        // while the tween runs.
        _cur.push_back(engine::Tween(
            *renderer, [sprite = renderer] { return sprite->Alpha(); },
            [sprite = renderer](float alpha) { sprite->SetAlpha(alpha); }, to,
            {.seconds = _duration}));
    }
}

}  // namespace game
