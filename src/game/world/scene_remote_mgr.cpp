/*
 * Queues commands addressed by level id and component GUID until the component asks for them.
 * `Send` packs loose parameters into a record, and `Match` removes what it returns, so a command
 * is handed over once. The queue and its commands can both be saved, so undelivered commands can
 * go into a record and come back from it.
 */
#include "game/world/scene_remote_mgr.h"

#include "engine/object/describe.h"
#include "game/core/log.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// The fold compares exact types, so at most one kind stores the value. A double or a `const char*`
// matches none and is dropped.
template <class... Kinds>
void StoreIfOneOf(CommonData& record, const std::string& key, const std::any& value) {
    ((value.type() == typeid(Kinds) ? record.SetValue(key, std::any_cast<Kinds>(value)) : void()),
     ...);
}

CommonDataPtr RecordOf(const std::vector<std::any>& values) {
    const CommonDataPtr record = CommonData::Create();
    // The position advances for a skipped value too: {true, 2.0, 3} fills "0" and "2" and leaves
    // "1" out, as 2.0 is a double.
    for (int position = 0; const std::any& value : values) {
        StoreIfOneOf<bool, int, float, std::string, engine::Vec2, engine::Vec3>(
            *record, std::to_string(position++), value);
    }
    return record;
}

}  // namespace

void DescribeEnum(engine::Enum<CommandType>& type) {
    type.Sequence({"Visible"});
}

std::string SceneRemoteCommand::ToString() const {
    return fmt::format("SceneId:{}  GUID:{}   Type:{}", _sceneId, _guid, engine::EnumName(_type));
}

void SceneRemoteCommand::Save(CommonData& data) {
    data.SetValue("_guid", _guid);
    data.SetValue("_sceneId", _sceneId);
    data.SetValue("_param", _param);
    data.SetValue("_type", _type);
}

void SceneRemoteCommand::Load(const CommonData& data) {
    _guid = data.GetValue("_guid", _guid);
    _sceneId = data.GetValue("_sceneId", _sceneId);
    _param = data.GetValue("_param", _param);
    _type = data.GetEnum<CommandType>("_type");
}

void SceneRemoteMgr::Send(int sceneId, std::string_view guid, CommandType type,
                          const std::vector<std::any>& param) {
    // Both halves of the address are required. Without them the command is dropped before anything
    // is logged.
    if (sceneId == 0 || guid.empty()) {
        return;
    }
    SceneRemoteCommand command;
    command.SetGuid(std::string(guid));
    command.SetSceneId(sceneId);
    command.SetType(type);
    // Null tells the receiver that no parameters were given; `SceneRemoteObject` tests for it.
    command.SetParam(param.empty() ? nullptr : RecordOf(param));
    Log::Info("发送远程命令  " + command.ToString());
    _commands.push_back(std::move(command));
}

std::vector<SceneRemoteCommand> SceneRemoteMgr::Match(std::string_view guid) {
    std::vector<SceneRemoteCommand> matches;
    if (const engine::Ref<SceneInfo> scene = GameManager::Instance().CurrentScene()) {
        const auto isMatch = [&](const SceneRemoteCommand& command) {
            return command.SceneId() == scene->Config()->id && command.Guid() == guid;
        };
        // Copied first, then erased by the same test. With no current level, nothing is taken and
        // the queue stays as it was.
        std::ranges::copy_if(_commands, std::back_inserter(matches), isMatch);
        std::erase_if(_commands, isMatch);
    }
    return matches;
}

void SceneRemoteMgr::Save(CommonData& data) {
    data.SetValue("_commands", _commands);
}

void SceneRemoteMgr::Load(const CommonData& data) {
    _commands = data.GetValue("_commands", _commands);
}

}  // namespace game
