/*
 * On a mobile device, replaces the anchors, pivot and anchored position of its own rectangle with
 * the three described fields, once, in Awake; elsewhere the rectangle keeps the layout it came
 * with.
 */
#include "game/ui/panels/phone_placement.h"

#include "engine/object/describe.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"

namespace game {

void PhonePlacement::Describe(engine::Type<PhonePlacement>& type) {
    type.Field("_anchors", &PhonePlacement::_anchors)
        .Field("_pivot", &PhonePlacement::_pivot)
        .Field("_position", &PhonePlacement::_position);
}

void PhonePlacement::Awake() {
    if (!GameUtil::IsMobile()) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Of(Owner());
    rect.SetAnchors(_anchors);
    rect.SetPivot(_pivot);
    rect.SetAnchoredPosition(_position);
}

}  // namespace game
