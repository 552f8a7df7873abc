/*
 * Gives characters in a stretch of water their effects and takes them away again. Update first
 * scans the current world's entities and records newcomers through InitEnter, then goes over
 * _enterRole to move effects, spawn drips and drop those who have left. That list is the shared
 * state: Exist checks it so that a character is not entered twice, and OnDisable empties it.
 */
#include "game/effects/water/water_effect.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "game/core/game_util.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void WaterEffect::Describe(engine::Type<WaterEffect>& type) {
    type.Field("_waterEffect", &WaterEffect::_waterEffect)
        .Field("_dripEffect", &WaterEffect::_dripEffect)
        .Field("InModel", &WaterEffect::InModel)
        .Field("CloseY", &WaterEffect::CloseY);
}

engine::Ref<engine::BoxCollider> WaterEffect::Box() {
    // If the object has no box, the search is repeated on the next call.
    if (!_box) {
        _box = Owner().GetComponent<engine::BoxCollider>();
    }
    return _box;
}

bool WaterEffect::Exist(const RoleController& role) const {
    return std::ranges::any_of(
        _enterRole, [&](const EnterData& data) { return data.Role && data.Role.Get() == &role; });
}

void WaterEffect::InitEnter(RoleController& role) {
    // The entry is made even when there is no surface effect to spawn, since the drip depends on
    // it too.
    EnterData data{.Role = role, .IsEnterTop = true};
    if (const auto effect = _waterEffect.Get()) {
        engine::SceneObject& host = role.Owner();
        const auto children = host.Children();
        // A character without children gets the effect on its own object, even with InModel set.
        const engine::Ref<engine::SceneObject> parent =
            InModel && !children.empty() ? children.front()
                                         : engine::Ref<engine::SceneObject>(host);
        data.Eff = engine::Instantiate(effect->Root(), parent);
    }
    _enterRole.push_back(std::move(data));
}

void WaterEffect::Awake() {
    if (const auto box = Box()) {
        // A disabled collider touches nothing, yet Area can still read its size and offset.
        box->SetEnabled(false);
    }
}

void WaterEffect::OnDisable() {
    for (const EnterData& data : _enterRole) {
        GameUtil::SafeDestroy(data.Eff);
    }
    _enterRole.clear();
}

engine::Rect WaterEffect::Area() {
    const auto box = Box();
    const engine::Vec2 size = box ? box->Size() : engine::Vec2();
    const engine::Vec2 center =
        engine::Vec2(GetTransform().Position()) + (box ? box->Offset() : engine::Vec2());
    // An object at height 3 with an offset of -1 and a size of 4 gives a centre of 2, so the water
    // runs from 0 to 4. Without a box the area shrinks to a point at the object, with top and
    // bottom equal.
    return engine::Rect::FromSize(center - size * 0.5f, size);
}

void WaterEffect::Update() {
    const engine::Rect area = Area();
    const float top = area.max.y;
    const float bottom = area.min.y;
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        for (const World::Entity& entity : world->InstanceEntity()) {
            const auto role = entity ? entity->Owner().GetComponent<RoleController>() : nullptr;
            if (role && role->GetTransform().Position().y <= top && !Exist(*role)) {
                InitEnter(*role);
            }
        }
    }
    // Newest first, so that dropping one leaves the rest in place.
    for (std::size_t i = _enterRole.size(); i-- > 0;) {
        EnterData& data = _enterRole[i];
        // The character may have been destroyed since the last frame, so its effect is removed and
        // the entry goes before anything reads its position.
        if (!data.Role) {
            GameUtil::SafeDestroy(data.Eff);
            _enterRole.erase(_enterRole.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float y = data.Role->GetTransform().Position().y;
        if (y <= bottom) {
            data.IsEnterBottom = true;
        } else if (data.IsEnterBottom) {
            // Clearing the flag gives one drip per rise. With the bottom at 0, heights of -1, 0.5
            // and 1 drip once, at 0.5; going down to 0 or lower arms it again.
            data.IsEnterBottom = false;
            if (const auto drip = _dripEffect.Get()) {
                engine::Instantiate(drip->Root(), data.Role->Owner());
            }
        }
        Follow(data, top);
        // Entering takes a height at or below the top and leaving one strictly above it, so a
        // character exactly at the top stays entered.
        if (y > top) {
            GameUtil::SafeDestroy(data.Eff);
            _enterRole.erase(_enterRole.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void WaterEffect::Follow(EnterData& data, float top) {
    // There is nothing to move when no effect was spawned or it is already gone.
    if (!data.Eff) {
        return;
    }
    const engine::Vec2 at = data.Role->GetTransform().Position();
    data.Eff->GetTransform().SetPosition(engine::Vec3(at.x, CloseY ? at.y : top, 0.0f));
}

}  // namespace game
