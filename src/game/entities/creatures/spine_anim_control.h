#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/component.h"

namespace engine {
class Material;
class MeshRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// Picks a skeletal animation by index: one chosen by the level, or idling between a main and a
/// secondary animation, and now and then a short override at half speed.
class SpineAnimControl final : public engine::Component {
public:
    static void Describe(engine::Type<SpineAnimControl>& type);

    /// Plays that animation for so many seconds, unless an override runs; then it only lasts
    /// longer.
    void ToPlay(int tocode, float time);

    bool IsOverriding() const { return InCtntrol > 0.0f; }

private:
    void Start() override;
    void Update() override;

    /// On track 0; an index without a name plays nothing.
    void PlayIndex(int index, bool loop);
    void CycleIdle(float delta);
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(Name.size()); }

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    std::vector<std::string> Name;
    std::vector<float> AnimTime;
    int _Target = 0;
    int _Now = 0;
    bool Refresh = false;
    bool Idle = false;
    int _IdleAnim = 0;
    int _IdleSubAnim = 1;
    float _SubAnimTimeMin = 1.0f;
    float _SubAnimTimeMax = 4.0f;
    float idletime = 0.0f;
    float NeedIdleTime = 0.0f;
    bool NeedSubAnim = false;
    float InCtntrol = 0.0f;
};

/// Keeps a skeletal animation's mesh in the material that it is meant to have.
class SpinePrefabMaterialControl final : public engine::Component {
public:
    static void Describe(engine::Type<SpinePrefabMaterialControl>& type);

private:
    void Start() override;
    void Update() override;

    engine::Asset<engine::Material> _SpineMaterial;
    engine::Ref<engine::MeshRenderer> _renderer;
};

}  // namespace game
