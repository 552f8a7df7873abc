/*
 * Describes an item of the level to the engine and settles which animator it uses.
 */
#include "game/mechanisms/item_proxy.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"

namespace game {

void DescribeEnum(engine::Enum<ItemProxy::AnimationType>& type) {
    type.Sequence({"Stand", "Squat"});
}

void ItemProxy::Describe(engine::Type<ItemProxy>& type) {
    type.Field("_itemId", &ItemProxy::_itemId)
        .Field("_count", &ItemProxy::_count)
        .Field("_animator", &ItemProxy::_animator)
        .Field("_animation", &ItemProxy::_animation)
        .Field("_aniName", &ItemProxy::_aniName);
}

void ItemProxy::Awake() {
    // An animator set beforehand wins. Otherwise one is looked up on this object and its children,
    // and the reference stays empty if none is found.
    if (!_animator) {
        _animator = Owner().GetComponentInChildren<engine::Animator>();
    }
}

}  // namespace game
