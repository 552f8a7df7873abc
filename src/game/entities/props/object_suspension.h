#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/component.h"

namespace engine {
class Template;
}

namespace game {

/// Shows one of its templates hovering above it; an animation picks which by `_initObjectCone`.
class ObjectSuspension final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectSuspension>& type);

    engine::Ref<engine::SceneObject> Shown() const { return NowObject; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show(int index);
    void Forget();

    std::vector<engine::Asset<engine::Template>> _Object;
    float _Hight = 0.5f;
    int _initObjectCone = -1;
    engine::Ref<engine::SceneObject> NowObject;
    int NowCode = -1;
};

}  // namespace game
