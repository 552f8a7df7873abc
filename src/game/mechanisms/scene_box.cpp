#include "game/mechanisms/scene_box.h"

#include "engine/object/describe.h"

namespace game {

void SceneBox::Describe(engine::Type<SceneBox>& type) {
    type.Base<BaseSceneComponent>().Field("_priority", &SceneBox::_priority);
}

}  // namespace game
