#include "game/mechanisms/actions/overlay_actions.h"

#include "engine/object/describe.h"
#include "game/ui/screens/scene_name.h"

namespace game {

void SceneNameAction::Describe(engine::Type<SceneNameAction>& type) {
    type.Base<BaseAction>().Field("_id", &SceneNameAction::_id);
}

BaseAction::State SceneNameAction::DoAction() {
    SceneName::Show(_id);
    return State::Success;
}

}  // namespace game
