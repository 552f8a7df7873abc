#pragma once

#include "game/scene/actions/base_action.h"

namespace game {

/// Plays a sound event once.
class PlaySourceAction final : public BaseAction {
public:
    static void Describe(engine::Type<PlaySourceAction>& type);

    std::string_view ActionName() const override { return "播放音效"; }
    State DoAction() override;

private:
    std::string _source;
};

}  // namespace game
