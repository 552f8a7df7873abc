#pragma once

#include "game/scene/base_scene_component.h"

namespace game {

/// Takes the commands that other levels have sent to its GUID, whenever its level is initialised.
class SceneRemoteObject final : public BaseSceneComponent {
public:
    static void Describe(engine::Type<SceneRemoteObject>& type);

    void OnInitialize() override;
};

}  // namespace game
