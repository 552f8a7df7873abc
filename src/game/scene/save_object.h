#pragma once

#include <optional>

#include "game/scene/base_scene_component.h"

namespace engine {
class Animator;
class Collider;
class StateMachine;
}  // namespace engine

namespace game {

/// Saves how its object looks: activity, pose, and the animator, state machine and collider on it.
class SaveObject final : public BaseSceneComponent {
public:
    static void Describe(engine::Type<SaveObject>& type);

    bool SaveName() const { return _saveName; }
    bool SaveAnimation() const { return _saveAnimation; }
    // These three change nothing: what they name is always saved.
    bool SaveActive() const { return _saveActive; }
    bool SavePosition() const { return _savePosition; }
    bool SaveCollider() const { return _saveCollider; }

    engine::Ref<engine::Animator> Animator() const;
    engine::Ref<engine::StateMachine> FSM() const;
    engine::Ref<engine::Collider> Collider2D() const;

    void OnSave(CommonData& data) override;
    void OnLoad(const CommonData& data) override;

private:
    struct SavedAnimation {
        int stateHash = 0;
        float normalizedTime = 0.0f;
    };

    void OnEnable() override;

    engine::Ref<engine::Animator> SavedAnimator() const;
    void LoadPose(const CommonData& data) const;

    bool _saveName = false;
    bool _saveAnimation = true;
    bool _saveActive = true;
    bool _savePosition = true;
    bool _saveCollider = true;

    std::optional<SavedAnimation> _loadedAnimation;  ///< Taken up again whenever it is enabled.
};

}  // namespace game
