#pragma once

#include "game/scene/actions/base_action.h"

namespace game {

/// Shows the card with a place's name, which goes away by itself.
class SceneNameAction final : public BaseAction {
public:
    static void Describe(engine::Type<SceneNameAction>& type);

    std::string_view ActionName() const override { return "显示场景名"; }
    std::string ErrorInfo() const override { return _id == 0 ? "未设置场景名ID" : ""; }
    State DoAction() override;

private:
    int _id = 0;
};

}  // namespace game
