/*
 * Applies the commands waiting for this component to its owner, before the base class initialises.
 */
#include "game/world/scene_remote_object.h"

#include "engine/object/describe.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/world/scene_remote_mgr.h"

namespace game {

void SceneRemoteObject::Describe(engine::Type<SceneRemoteObject>& type) {
    type.Base<BaseSceneComponent>();
}

void SceneRemoteObject::OnInitialize() {
    // `Match` has already removed these from the queue. They run oldest first, so the last
    // visibility command wins.
    for (const SceneRemoteCommand& command : SceneRemoteMgr::Instance().Match(Guid())) {
        Log::Info(fmt::format("处理远程命令[{}] {}", Owner().Name(), command.ToString()));
        // Other commands are logged but change nothing.
        if (command.Type() == CommandType::Visible && command.Param()) {
            Owner().SetActive(command.Param()->GetBool("0", Owner().IsActiveSelf()));
        }
    }
    BaseSceneComponent::OnInitialize();
}

}  // namespace game
