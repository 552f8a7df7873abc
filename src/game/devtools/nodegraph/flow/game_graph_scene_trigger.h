#pragma once

#include <memory>

#include "game/devtools/nodegraph/flow/inline_player.h"
#include "game/devtools/nodegraph/graph_setting.h"
#include "game/scene/base_scene_component.h"

namespace game {

class SceneTriggerGraph;

/// Holds a level's scene-trigger graph, bound to a player of its own. The game carries it as
/// data: nothing starts or steps that player yet.
class GameGraphSceneTrigger : public BaseSceneComponent, public IGraphOwner {
public:
    static void Describe(engine::Type<GameGraphSceneTrigger>& type);

    Graph* GraphData() const override;
    engine::SceneObject& Owner() const override { return Component::Owner(); }
    const InlinePlayer& Player() const { return _player; }

private:
    void Awake() override;

    std::shared_ptr<SceneTriggerGraph> _graph;
    InlinePlayer _player;
};

}  // namespace game
