#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/object/component.h"

namespace engine {
class BoxCollider;
}

namespace game {

class RoleController;

/// An area of water, marked by a box that only measures it: a character who goes below its top
/// gets a surface effect that rides the water with it, and one who comes back up through its
/// bottom edge drips. Only heights count.
class WaterEffect final : public engine::Component {
public:
    struct EnterData {
        engine::Ref<RoleController> Role;
        engine::Ref<engine::SceneObject> Eff;
        bool IsEnterTop = false;
        bool IsEnterBottom = false;  ///< It has been below the bottom edge.
    };

    static void Describe(engine::Type<WaterEffect>& type);

    /// Taken on first use.
    engine::Ref<engine::BoxCollider> Box();
    bool Exist(const RoleController& role) const;
    void InitEnter(RoleController& role);

    const std::vector<EnterData>& Entered() const { return _enterRole; }

private:
    void Awake() override;
    void Update() override;
    /// A water switched off leaves nobody with its effects.
    void OnDisable() override;

    /// Of the box, in the world: its centre is the object's position plus its offset.
    engine::Rect Area();
    void Follow(EnterData& data, float top);

    engine::Asset<engine::Template> _waterEffect;
    engine::Asset<engine::Template> _dripEffect;
    bool InModel = false;  ///< Under the character's first child rather than the character.
    bool CloseY = false;   ///< The effect keeps the character's height, not the water's top.
    engine::Ref<engine::BoxCollider> _box;
    std::vector<EnterData> _enterRole;
};

}  // namespace game
