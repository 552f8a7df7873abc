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

/// Changes the music. The level remembers it, unless it is for a scene game.
class PlayBackground final : public BaseAction {
public:
    static void Describe(engine::Type<PlayBackground>& type);

    std::string_view ActionName() const override { return "播放背景音乐"; }
    State DoAction() override;

private:
    std::string _evt;
    std::string _paramName;
    float _value = 0.0f;
    std::string _paramName2;  ///< Only a scene game has a second parameter.
    float _value2 = 0.0f;
    bool InSceneGame = false;
};

}  // namespace game
