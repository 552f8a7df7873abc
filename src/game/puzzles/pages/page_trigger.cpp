/*
 * An action that turns pages: DoAction looks for a page controller on the target or above it and
 * steps it by one page.
 */
#include "game/puzzles/pages/page_trigger.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/puzzles/pages/base_page_controller.h"

namespace game {

void PageTrigger::Describe(engine::Type<PageTrigger>& type) {
    type.Base<BaseAction>().Field("_next", &PageTrigger::_next);
}

std::string PageTrigger::ToString() const {
    return _next ? "下一页" : "上一页";
}

BaseAction::State PageTrigger::DoAction() {
    if (const auto target = Target()) {
        if (const auto controller = target->Owner().GetComponentInParent<BasePageController>()) {
            _next ? controller->Next() : controller->Previous();
        }
    }
    // The base still decides the returned state, also when no controller was found.
    return BaseAction::DoAction();
}

}  // namespace game
