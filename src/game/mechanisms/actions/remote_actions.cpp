/*
 * Sends orders to objects of other levels through SceneRemoteMgr, addressed by the scene id and
 * guid that the base class describes for its derived actions.
 */
#include "game/mechanisms/actions/remote_actions.h"

#include "engine/object/describe.h"
#include "game/world/scene_remote_mgr.h"

namespace game {

void BaseRemoteAction::Describe(engine::Type<BaseRemoteAction>& type) {
    type.Base<BaseAction>()
        .Field("_sceneId", &BaseRemoteAction::_sceneId)
        .Field("_guid", &BaseRemoteAction::_guid);
}

void DescribeEnum(engine::Enum<RemoteSetVisibleAction::Type>& type) {
    // Hide comes first here, the reverse of ShowHideQuestViewAction::Option; the names must keep
    // the enum's order.
    type.Sequence({"Hide", "Show"});
}

void RemoteSetVisibleAction::Describe(engine::Type<RemoteSetVisibleAction>& type) {
    type.Base<BaseRemoteAction>().Field("_type", &RemoteSetVisibleAction::_type);
}

BaseAction::State RemoteSetVisibleAction::DoAction() {
    // The payload is a single bool, true for Show. Success means the order was sent, not that an
    // object has obeyed it.
    SceneRemoteMgr::Instance().Send(_sceneId, _guid, CommandType::Visible, {_type == Type::Show});
    return State::Success;
}

}  // namespace game
