#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/resource_store.h"

namespace engine {

/// Clips, and the state machine that chooses among them. docs/content.md has the format.
class AnimatorController {
public:
    static constexpr std::string_view kExtension = ".anim.yaml";
    static std::shared_ptr<AnimatorController> Load(ResourceFile& file);

    struct Condition {
        std::string parameter;
        bool wanted = true;
    };

    struct Transition {
        std::string to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< The normalised time that must have been reached.
    };

    struct State {
        std::string name;
        int hash = 0;
        std::string clip;  ///< Empty for a state that leaves the pose as it is.
        float speed = 1.0f;
        std::vector<Transition> transitions;
    };

    struct Layer {
        const State* FindState(int hash) const;

        std::vector<State> states;
        std::string start;
        std::vector<Transition> fromAnyState;
    };

    /// Those of the base first, each in the order written.
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

    /// At least one, and none without a state.
    const std::vector<Layer>& Layers() const { return _layers; }

    bool HasBool(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;

    /// Says what in its own clips finds nothing below `root`; "" if all fits. The clips of a base
    /// are shared by bodies that differ, so they may key what a body lacks.
    std::string FindMisfit(const SceneObject& root) const;

private:
    friend class ControllerReader;

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<std::shared_ptr<const AnimationClip>> _ownClips;
    std::vector<Layer> _layers{1};
    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
};

}  // namespace engine
