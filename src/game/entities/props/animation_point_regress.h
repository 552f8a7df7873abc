#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace game {

/// Puts an object back where it was anchored when an animation switches it off.
class AnimationPointRegress final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationPointRegress>& type);

    /// Remembers where it is now.
    void Anchor();

private:
    void OnDisable() override;

    engine::Vec3 Point{};
    bool ClearSpeed = true;
};

/// Shows the version of a scene that suits the build's edition.
class HXControl final : public engine::Component {
public:
    static void Describe(engine::Type<HXControl>& type);

private:
    void Awake() override;

    engine::Ref<engine::SceneObject> HX;
    engine::Ref<engine::SceneObject> Normal;
};

}  // namespace game
