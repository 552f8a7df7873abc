#pragma once

#include "game/scene/actions/base_action.h"

namespace game {

/// Turns the pages of the controller on its target, or above it, one forward or back.
class PageTrigger final : public BaseAction {
public:
    static void Describe(engine::Type<PageTrigger>& type);

    std::string_view ActionName() const override { return "翻页"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    bool _next = false;
};

}  // namespace game
