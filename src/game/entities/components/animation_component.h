#pragma once

#include <map>
#include <memory>

#include "game/entities/base_component.h"

namespace engine {
class AnimationClip;
}

namespace game {

class ModelComponent;

/// Plays a character's clips as a stack with one entry for each layer, of which the highest shows.
/// It keeps the clip's time itself, so that a pause stops it and a save keeps it.
///
/// When a clip is removed, the character moves to wherever the clip has taken its body.
class AnimationComponent final : public BaseComponent, public ICustomSave {
public:
    static constexpr int kNotPlayed = -1;

    /// Replaces what that layer holds, and returns the entry's id. With `autoDestroy`, a clip that
    /// does not loop is removed at its end; without, it stays on its last frame.
    int Play(std::string_view clipName, bool isLoop, int layer, bool autoDestroy);

    void RemoveAnimation(int id);
    void RemoveAnimationLayer(int layer);
    /// Unlike those two, it leaves the character where it is.
    void StopByLayer(int layer);

    /// Shows the start of the current clip at once.
    void DirectUpdate();

    std::string GetCurrentAnimationName() const;
    float GetCurrentAnimationDuration() const;
    /// In seconds; 0 for an unknown clip.
    float GetAnimationDuration(std::string_view name) const;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    struct PlayInfo final : ICustomSave {
        void Save(CommonData& data) override;
        void Load(const CommonData& data) override;

        int Id = 0;
        int Layer = 0;
        bool IsLoop = false;
        std::string AnimationClip;
        bool AutoDestroy = false;
        float AnimationTime = 0.0f;  ///< The clip's length.
        float Duration = 0.0f;       ///< How much of it has been played.
    };
    using Entry = std::shared_ptr<PlayInfo>;

    void Awake() override;
    void Update() override;

    Entry Find(int PlayInfo::* field, int value) const;
    void PlayTop();
    void Remove(Entry entry, bool autoPlay);
    void MoveToBody();
    void ShowAt(float progress);

    engine::Ref<ModelComponent> _modelComponent;
    std::vector<Entry> _playInfos;  ///< Lowest layer first.
    Entry _currentPlayInfo;
    int _curId = 1;
    std::map<std::string, std::shared_ptr<const engine::AnimationClip>, std::less<>> _clips;
    std::string _curPlayAnimation;  ///< Empty after a load, until the top is selected again.
};

}  // namespace game
