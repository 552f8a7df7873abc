#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/playhead.h"

namespace engine {

/// Writes clips into the objects below a root. A field's rest value is what it held before any
/// clip wrote it; when one clip follows another, what only the earlier one keyed goes back to rest.
class Poser {
public:
    /// Shows one playhead for each layer, later ones over earlier ones. A playhead without a clip
    /// leaves its layer's fields as they are. Costs next to nothing while no playhead has moved.
    void Show(const SceneObject& root, std::span<const Playhead> playheads);

    /// Makes it look for each clip's objects again.
    void Rebind() { _bindings.clear(); }

private:
    /// One field of one object.
    struct Target {
        Ref<Object> object;
        const FieldInfo* field = nullptr;
        void* self = nullptr;
        Vec4 rest;
        std::function<void(void*)> restoreRest;  ///< For a field that steps.
    };

    struct Binding {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Target*> targets;  ///< One for each track; null where nothing was found.
    };

    struct Layer {
        std::shared_ptr<const Binding> binding;
        float time = 0.0f;
        std::vector<std::size_t> assignedKeys;  ///< By track, so that a step is made once.
    };

    std::shared_ptr<const Binding> Bind(const SceneObject& root,
                                        const std::shared_ptr<const AnimationClip>& clip);
    Target* FindOrAddTarget(const SceneObject& root, const AnimationTrack& track);
    static void RestoreUnkeyed(const Binding& earlier, const Binding& later);
    static void Write(Layer& layer);
    static void WriteChannels(const Target& target, const FloatChannels& channels, unsigned mask,
                              Vec4 value);

    std::deque<Target> _targets;
    std::map<const AnimationClip*, std::shared_ptr<const Binding>> _bindings;
    std::vector<Layer> _layers;
};

}  // namespace engine
