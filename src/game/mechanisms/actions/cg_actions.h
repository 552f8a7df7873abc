#pragma once

// The action that plays a staged cut-scene.

#include <functional>

#include "game/data/configs/row_id.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class SceneObject;
}

namespace game {

struct CGSceneConfig;

class CGEvent;

/// Plays a cut-scene, a template with a `CGEvent`, far above the level, between optional black
/// transitions, with the quest view hidden. It waits, if asked, until the view is back; a cut-scene
/// that ends in a teleport fails its list, so that the teleport takes over.
class PlayCGAction final : public BaseAction {
public:
    /// Where cut-scenes are staged, out of sight of any level.
    static constexpr engine::Vec3 kStagePosition = {0.0f, 100.0f, 0.0f};
    static constexpr std::string_view kTransitionPanel = "TransitionPanel_CG";

    static void Describe(engine::Type<PlayCGAction>& type);

    std::string_view ActionName() const override { return "播放场景CG"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _cgSceneId == 0 ? "未设置CG" : ""; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    using Step = std::function<void()>;

    std::shared_ptr<PlayCGAction> Self() {
        return std::static_pointer_cast<PlayCGAction>(shared_from_this());
    }
    /// Covers the screen, takes the step, and uncovers it; or takes it at once if `direct`.
    void Cover(bool direct, Step step);
    static engine::Routine RunCovered(Step step);

    void CreateScene(std::string path, int id);
    void OnSceneEnded(engine::Ref<CGEvent> scene);
    void TeleportAway(const CGEvent& scene);
    void BackToLevel();

    RowId<CGSceneConfig> _cgSceneId;
    bool _disableBlackIn = false;
    bool _disableBlackOut = false;
    bool slowlyBlackInOut = false;  ///< Every teleport's fade is slow anyway.

    bool _isFinish = false;  ///< The cut-scene is over and the level in view.
    bool _isBreak = false;   ///< It has ended in a teleport.
    engine::Ref<engine::SceneObject> _cgScene;
};

}  // namespace game
