#pragma once

#include "game/scene/actions/base_action.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

/// An order for a `SceneRemoteObject` of another level, which obeys when that is next entered.
class BaseRemoteAction : public BaseAction {
public:
    static void Describe(engine::Type<BaseRemoteAction>& type);

protected:
    int _sceneId = 0;
    std::string _guid;
};

class RemoteSetVisibleAction final : public BaseRemoteAction {
public:
    enum class Type { Hide, Show };

    static void Describe(engine::Type<RemoteSetVisibleAction>& type);

    std::string_view ActionName() const override { return "远程设置对象显隐"; }
    State DoAction() override;

private:
    Type _type = Type::Hide;
};

void DescribeEnum(engine::Enum<RemoteSetVisibleAction::Type>& type);

}  // namespace game
