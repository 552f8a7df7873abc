/*
 * Looks up the parent panel on demand and keeps it; a hide followed by a close reaches
 * OnHideOrClose once.
 */
#include "game/ui/panels/sub_view_ui.h"

#include "engine/object/scene_object.h"
#include "game/ui/panels/base_ui.h"

namespace game {

engine::Ref<BaseUI> SubViewUI::Parent() {
    if (!_parent) {
        _parent = Owner().GetComponentInParent<BaseUI>();
    }
    return _parent;
}

void SubViewUI::Leave() {
    if (!std::exchange(_isHide, true)) {
        OnHideOrClose();
    }
}

}  // namespace game
