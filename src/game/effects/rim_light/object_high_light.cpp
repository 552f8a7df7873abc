/*
 * Hangs three rim copies from a piece of scenery and keeps them in step with one bound light.
 * `MatchLight` makes a copy through the light and fills in its settings; `Start` and `lsMatch` run
 * it for all three slots. From then on `LateUpdate` passes the current sprite, texel size,
 * strength and light colour to each copy. Without a light or a sprite renderer on the object no
 * copy is made.
 */
#include "game/effects/rim_light/object_high_light.h"

#include <limits>

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/rim_light/highlight_offset_control.h"
#include "game/effects/rim_light/highlight_offset_point.h"

namespace game {

namespace {
// The farthest distance, in world units, at which a light is still chosen for being near.
constexpr float kSearchBound = 999.0f;
constexpr float kDefaultIntensity = 0.6f;
}  // namespace

void ObjectHighLight::Describe(engine::Type<ObjectHighLight>& type) {
    type.Field("_LightPoint", &ObjectHighLight::_LightPoint)
        .Field("OffsetSet", &ObjectHighLight::OffsetSet)
        .Field("LightIntensitySet", &ObjectHighLight::LightIntensitySet)
        .Field("LightControl", &ObjectHighLight::LightControl)
        .Field("IgnoreEdge", &ObjectHighLight::IgnoreEdge)
        .Method("MatchLight", &ObjectHighLight::MatchLight)
        .Method("lsMatch", &ObjectHighLight::lsMatch)
        .Method("GetLightPoint", &ObjectHighLight::GetLightPoint);
}

engine::Ref<engine::SceneObject> ObjectHighLight::CopyObject(int code) const {
    return code >= 0 && code < kCopies ? _lightControl[code] : nullptr;
}

void ObjectHighLight::Start() {
    _lightControl = {};
    // Whatever the template says: the scenery's rims are all of one strength.
    LightIntensitySet = kDefaultIntensity;
    for (int code = 0; code < kCopies; ++code) {
        MatchLight(code);
    }
}

// Remakes the copies only on an awake component; before that, `Start` will make them anyway.
void ObjectHighLight::lsMatch() {
    if (IsAwake()) {
        for (int code = 0; code < kCopies; ++code) {
            MatchLight(code);
        }
    }
}

// Binds the light only: copies made earlier stay with their old `_Point` until `MatchLight`
// remakes them. A level without lights clears the binding.
void ObjectHighLight::GetLightPoint() {
    const engine::Vec2 here(GetTransform().Position());
    const auto lights = engine::FindComponents<HighlightOffsetPoint>();
    float nearest = kSearchBound;
    engine::Ref<HighlightOffsetPoint> found;
    for (const auto& light : lights) {
        const float distance = glm::distance(here, engine::Vec2(light->GetTransform().Position()));
        // On a tie the later light in the list wins.
        if (distance <= nearest) {
            nearest = distance;
            found = light;
        }
    }
    // With all the lights beyond the bound, the first in the list is taken, however far it is.
    if (!found && !lights.empty()) {
        found = lights.front();
    }
    _LightPoint = found;
}

// The checks come before the old copy is destroyed, so a call that cannot make a new one leaves
// the old one in place.
void ObjectHighLight::MatchLight(int code) {
    const auto target = Owner().GetComponent<engine::SpriteRenderer>();
    if (!_LightPoint || !target || code < 0 || code >= kCopies) {
        return;
    }
    engine::Destroy(_lightControl[code]);
    HighlightOffsetControl& copy = _LightPoint->MakeCopy(&Owner());
    // The copy hangs from this object, so a zero local position lays it exactly over the sprite;
    // the rim's shift comes from the texel offsets instead.
    copy.GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    copy.TransparencySet = LightControl;
    copy.ModifyAttribute(_LightPoint->HighLightColor());
    copy.LightStrength = LightIntensitySet;
    copy._Point = _LightPoint;
    copy._Target = target;
    if (target->GetSprite()) {
        const engine::Vec2i size = target->GetSprite()->GetTexture()->Size();
        // One texel as a fraction of the texture: 256 x 128 gives (1/256, 1/128).
        copy.MaxOffset = {1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y)};
    }
    copy.IsPlayer = false;
    if (copy._sprite) {
        // The copy hangs from the scenery and is turned with it, so it is mirrored just as its
        // target is.
        copy._sprite->SetFlipX(target->FlipX());
        copy._sprite->SetSortingLayer(target->GetSortingLayer());
        copy._sprite->SetSortingOrder(target->SortingOrder() + 1);
    }
    // Slots count from 0 and position codes from 1, so slots 0, 1 and 2 become copies 1, 2 and 3.
    copy.NextPositionCode = code + 1;
    copy.IgnoreEdge = IgnoreEdge;
    _lightControl[code] = &copy.Owner();
}

// Slot 0 stands for the whole set: while it is empty none of the copies is updated. Once the light
// is gone, they keep the last values they were given.
void ObjectHighLight::LateUpdate() {
    if (!_lightControl[0] || !_LightPoint) {
        return;
    }
    const auto target = Owner().GetComponent<engine::SpriteRenderer>();
    const auto parent = Owner().Parent();
    // Looks at the direct parent's own scale alone; a mirroring further up, or on this object
    // itself, is not counted.
    const bool mirrored = parent && parent->GetTransform().LocalScale().x < 0.0f;
    for (const auto& object : _lightControl) {
        const auto copy = object ? object->GetComponent<HighlightOffsetControl>() : nullptr;
        if (!copy) {
            continue;
        }
        copy->TransparencySet = LightControl;
        copy->ModifyAttribute(_LightPoint->HighLightColor());
        if (copy->_sprite && target) {
            // An animated target changes its sprite from frame to frame, and the new one may lie
            // on a texture of another size, so the texel size is taken again too.
            copy->_sprite->SetSprite(target->GetSprite());
            if (target->GetSprite()) {
                const engine::Vec2i size = target->GetSprite()->GetTexture()->Size();
                copy->MaxOffset = {1.0f / static_cast<float>(size.x),
                                   1.0f / static_cast<float>(size.y)};
            }
        }
        // Worked out afresh from `MaxOffset` in each frame, so the sign change below cannot pile
        // up. With 1/256 and an `OffsetSet` of 2 it is 1/128, or -1/128 when mirrored.
        copy->NowMaxOffset = copy->MaxOffset * OffsetSet;
        if (mirrored) {
            copy->NowMaxOffset.x = -copy->NowMaxOffset.x;
        }
        copy->LightStrength = LightIntensitySet;
        copy->IgnoreEdge = IgnoreEdge;
        if (engine::Material* material = copy->RimMaterial()) {
            material->SetFloat("_LightValue", _LightPoint->LightValue());
        }
    }
}

}  // namespace game
