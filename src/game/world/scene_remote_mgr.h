#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/records/save_hooks.h"
#include "game/data/single_script.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

enum class CommandType { Visible };
void DescribeEnum(engine::Enum<CommandType>& type);

/// An order for a component of a level that need not be loaded.
class SceneRemoteCommand final : public ICustomSave {
public:
    const std::string& Guid() const { return _guid; }
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    int SceneId() const { return _sceneId; }
    void SetSceneId(int sceneId) { _sceneId = sceneId; }
    /// The parameters under "0", "1" and so on; null if there were none.
    const CommonDataPtr& Param() const { return _param; }
    void SetParam(CommonDataPtr param) { _param = std::move(param); }
    CommandType Type() const { return _type; }
    void SetType(CommandType type) { _type = type; }

    /// Its address and type, for the log.
    std::string ToString() const;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    std::string _guid;
    int _sceneId = 0;
    CommonDataPtr _param;
    CommandType _type = CommandType::Visible;
};

/// Keeps commands until their level is next initialised, when its `SceneRemoteObject`s take them.
class SceneRemoteMgr final : public SingleScript<SceneRemoteMgr>, public ICustomSave {
public:
    /// A parameter is a bool, int, float, `std::string`, `Vec2` or `Vec3`; any other is skipped.
    void Send(int sceneId, std::string_view guid, CommandType type,
              const std::vector<std::any>& param = {});

    /// Takes the commands for that component of the current level, oldest first.
    std::vector<SceneRemoteCommand> Match(std::string_view guid);

    void Clear() { _commands.clear(); }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    std::vector<SceneRemoteCommand> _commands;
};

}  // namespace game
