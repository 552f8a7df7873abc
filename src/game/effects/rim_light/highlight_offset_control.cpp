/*
 * Drives one rim copy of a sprite. Each LateUpdate takes over the target's picture, works out how
 * far a texel moves the copy, and then writes the offset, light position and strength into the
 * copy's material, by one of two routes for point and parallel lights. A last test of those same
 * material values decides whether the copy is drawn at all. The order matters, as each step reads
 * what the one before it stored in the members or the material. The light and the target have to
 * be set from outside before the copy can show anything.
 */
#include "game/effects/rim_light/highlight_offset_control.h"

#include <cmath>
#include <limits>

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/highlight_side.h"
#include "game/effects/rim_light/role_high_light.h"

namespace game {

namespace {

constexpr float kPointIntensity = 3.5f;
constexpr float kParallelIntensity = 4.0f;
constexpr float kNearestReach = 0.1f;
constexpr float kFalloff = 0.5f;
/// How deep inside a polygon the light reaches full strength.
constexpr float kEdgeDepth = 0.3f;
constexpr float kFarthestEdge = 10.0f;
/// The copy is a child of a sprite below the character's root: the collider above that.
constexpr int kCharacterDepth = 3;

engine::Vec4 AsVector(engine::Vec2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}

// A texture of 256 by 64 gives (1/256, 1/64). The sprite must have a picture, which callers check
// first.
engine::Vec2 OneTexel(const engine::SpriteRenderer& sprite) {
    const engine::Vec2i size = sprite.GetSprite()->GetTexture()->Size();
    return {1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y)};
}

// A missing object counts as not mirrored.
float LocalScaleX(engine::Ref<engine::SceneObject> object) {
    return object ? object->GetTransform().LocalScale().x : 1.0f;
}

/// The smallest distance from a point to the lines through a polygon's edges.
float DistanceToEdges(const std::vector<engine::Vec2>& points, engine::Vec2 at) {
    // This is also the result for a polygon without edges, and the cap for points farther off.
    float nearest = kFarthestEdge;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 from = points[i];
        // The modulo joins the last point to the first and so closes the polygon.
        const engine::Vec2 along = points[(i + 1) % points.size()] - from;
        const float length = glm::length(along);
        // Two equal neighbouring points make an edge without length, which would divide by zero.
        if (length > 0.0f) {
            // The cross product over the edge's length is the distance to its line: for an edge
            // from (0, 0) to (4, 0) and a point at (1, 2) it is 8 / 4 = 2.
            const float cross = along.x * (at - from).y - along.y * (at - from).x;
            nearest = std::min(nearest, std::abs(cross) / length);
        }
    }
    return nearest;
}

}  // namespace

void HighlightOffsetControl::Describe(engine::Type<HighlightOffsetControl>& type) {
    type.Field("_Point", &HighlightOffsetControl::_Point)
        .Field("_Target", &HighlightOffsetControl::_Target)
        .Field("_sprite", &HighlightOffsetControl::_sprite)
        .Field("_Main", &HighlightOffsetControl::_Main)
        .Field("MaxOffset", &HighlightOffsetControl::MaxOffset)
        .Field("NowMaxOffset", &HighlightOffsetControl::NowMaxOffset)
        .Field("HightLightLevel", &HighlightOffsetControl::HightLightLevel)
        .Field("LightStrength", &HighlightOffsetControl::LightStrength)
        .Field("TransparencySet", &HighlightOffsetControl::TransparencySet)
        .Field("HighLightColor", &HighlightOffsetControl::HighLightColor)
        .Field("IsPlayer", &HighlightOffsetControl::IsPlayer)
        .Field("NextPositionCode", &HighlightOffsetControl::NextPositionCode)
        .Field("Zoffset", &HighlightOffsetControl::Zoffset)
        .Field("IgnoreEdge", &HighlightOffsetControl::IgnoreEdge)
        .Field("IsTiled", &HighlightOffsetControl::IsTiled)
        .Method("ModifyAttribute", &HighlightOffsetControl::ModifyAttribute);
}

engine::Material* HighlightOffsetControl::RimMaterial() const {
    return _sprite ? &_sprite->OwnMaterial() : nullptr;
}

void HighlightOffsetControl::ModifyAttribute(engine::Color color) {
    HighLightColor = color;
    // While _Main is unset the colour is only stored, and Start passes it to the material.
    if (_Main) {
        if (engine::Material* material = RimMaterial()) {
            material->SetColor("_HighLightColor", color);
        }
    }
}

void HighlightOffsetControl::Start() {
    // Not when it wakes: whoever makes a copy sets its target after that.
    _Main = &Owner();
    if (_sprite && _Target) {
        _sprite->SetSprite(_Target->GetSprite());
        if (_sprite->GetSprite()) {
            MaxOffset = OneTexel(*_sprite);
        }
    }
    if (engine::Material* material = RimMaterial()) {
        material->SetVector("_HighLightColor", {HighLightColor.r, HighLightColor.g,
                                                HighLightColor.b, HighLightColor.a});
    }
}

bool HighlightOffsetControl::FollowTarget() {
    if (!_Target) {
        engine::LogInfo("失去目标");
        return false;
    }
    if (!_sprite) {
        return false;
    }
    // The picture is taken afresh every frame, so the copy keeps up with an animated target;
    // MaxOffset is worked out again below because another picture may lie in a texture of another
    // size.
    _sprite->SetSprite(_Target->GetSprite());
    // A tiled sprite's area comes from its renderer's size, so the copy needs both the mode and
    // the size to cover the same area. IsTiled also makes LightFromPoint measure along x alone.
    if (_Target->DrawMode() == engine::SpriteDrawMode::Tiled) {
        IsTiled = true;
        _sprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
        _sprite->SetSize(_Target->Size());
    }
    if (!_sprite->GetSprite()) {
        return false;
    }
    MaxOffset = OneTexel(*_sprite);
    return true;
}

void HighlightOffsetControl::LateUpdate() {
    if (!FollowTarget()) {
        return;
    }
    // A copy whose light is gone removes itself.
    if (!_Point) {
        engine::Destroy(Owner());
        return;
    }
    // A light that is switched off keeps its scenery's copies, but lights nothing.
    const bool lit = _Point->IsActiveAndEnabled();
    _sprite->SetEnabled(lit);
    if (!lit) {
        return;
    }
    // This comes before either light method, because both read NowMaxOffset and the point light
    // also reads IgnoreEdge. The material cannot be null here, as FollowTarget succeeds only with
    // a renderer.
    FaceTheLight();
    engine::Material& material = *RimMaterial();
    const engine::Vec2 centre = _sprite->Bounds().Center();
    if (_Point->Kind() == HighlightOffsetPoint::LightKind::Parallel) {
        LightFromParallel(material, centre);
    } else {
        LightFromPoint(material, centre);
    }
    // This has to come last, as it judges the values just written. A copy hidden here is tested
    // again next frame, since the light's state enables it first.
    _sprite->SetEnabled(AddsLight(material));
}

/// Whether the rim shader, with these values, lights any pixel: a copy on the side away from the
/// light, or out of its reach, covers its whole sprite with pixels that add nothing.
bool HighlightOffsetControl::AddsLight(const engine::Material& material) const {
    const engine::Vec4 offset = material.GetVector("_HighlightOffset");
    // A negative _IgnoreEdge counts as a rim even without an offset.
    const bool hasRim =
        material.GetFloat("_IgnoreEdge") < 0.0f || offset.x != 0.0f || offset.y != 0.0f;
    return hasRim &&
           material.GetFloat("_lightIntensity") * material.GetFloat("_Transparency") > 0.0f &&
           material.GetVector("_HighLightColor").w > 0.0f && _sprite->Alpha() > 0.0f;
}

void HighlightOffsetControl::FaceTheLight() {
    if (IsPlayer) {
        // The sprite's parent turns the character round by its scale, or the sprite itself does.
        const auto sprite = Owner().Parent();
        // Two mirrorings cancel out: scales of -1 and 1 count as mirrored, -1 and -1 do not.
        const bool mirrored = (LocalScaleX(sprite) < 0.0f) !=
                              (LocalScaleX(sprite ? sprite->Parent() : nullptr) < 0.0f);
        NowMaxOffset = {mirrored ? -MaxOffset.x : MaxOffset.x, MaxOffset.y};
    }
    // A role found above replaces the offset worked out for IsPlayer, and takes the facing from
    // the world scale, which already includes every parent.
    if (const auto role = Owner().GetComponentInParent<Role_HighLight>()) {
        NowMaxOffset = MaxOffset * role->OffsetSet();
        if (_sprite->GetTransform().WorldScale().x <= 0.0f) {
            NowMaxOffset.x = -NowMaxOffset.x;
        }
        RimMaterial()->SetFloat("_Attenuation", role->AttenuationIndex());
        IgnoreEdge = role->IgnoreEdge();
    }
}

void HighlightOffsetControl::LightFromPoint(engine::Material& material, engine::Vec2 centre) {
    const HighlightOffsetPoint& light = *_Point;
    const engine::Vec2 lightAt(light.GetTransform().Position());
    engine::Vec2 toLight = lightAt - centre;
    float distance = glm::length(toLight);
    // For a tiled sprite only the horizontal gap counts, so the light's height changes neither the
    // direction nor the fading.
    if (IsTiled) {
        toLight.y = 0.0f;
        distance = std::abs(lightAt.x - centre.x);
    }
    const engine::Vec2 direction = engine::Normalized(toLight);

    // Into the sprite's own frame, where the rim's texels are.
    float angle = _Target->GetTransform().LocalAngle();
    const auto holder = _Target->Owner().Parent();
    // The opposite angle undoes the target's rotation. Below a mirrored holder the rotation runs
    // the other way round, so there the angle keeps its sign.
    if (!holder || holder->GetTransform().WorldScale().x >= 0.0f) {
        angle = -angle;
    }
    // NextPositionCode tells the copies of one sprite apart: the same direction can give each its
    // own offset and weight.
    const rim::Side side =
        rim::SideOf(rim::OntoUnitSquare(engine::Rotated(direction, angle)), NextPositionCode);
    Zoffset = side.offset;

    material.SetVector("_HighlightOffset", AsVector(Zoffset * NowMaxOffset));
    // The shader gets a point one step from the centre towards the light; a tiled sprite gets the
    // light's real position further down.
    material.SetVector("_LightPosition", AsVector(centre + direction));
    // With LightStrength 0.6 and the other factors at 1, the intensity is 0.6 * 3.5 = 2.1, before
    // a role scales it.
    float intensity = light.LightIntensity() * LightStrength * HightLightLevel * kPointIntensity *
                      _Target->Alpha();
    if (const auto role = Owner().GetComponentInParent<Role_HighLight>()) {
        intensity *= role->Intensity();
    }
    material.SetFloat("_lightIntensity", intensity);
    material.SetFloat("_IgnoreEdge", IgnoreEdge ? -1.0f : 1.0f);

    const float reach = light.MaxDistance();
    // With a reach of 10 and a distance of 4 the falloff is 6 / 10 * 0.5 = 0.3. Clamping the
    // distance makes it 0 beyond the reach instead of negative, and the test on the reach keeps
    // the division away from zero.
    const float transparency = reach > kNearestReach
                                   ? EdgeFactor(centre) * side.weight *
                                         ((reach - std::min(distance, reach)) / reach * kFalloff) *
                                         TransparencySet
                                   : 0.0f;
    material.SetFloat("_Transparency", transparency);
    if (IsTiled) {
        material.SetFloat("_Transparency", transparency);
        material.SetVector("_LightPosition", AsVector(lightAt));
    }
}

float HighlightOffsetControl::EdgeFactor(engine::Vec2 centre) const {
    const auto polygon = _Point->Owner().GetComponent<engine::PolygonCollider>();
    // Only a light with a polygon and no circle fades towards its edge.
    if (!polygon || _Point->Owner().GetComponent<engine::CircleCollider>()) {
        return 1.0f;
    }
    if (!polygon->Contains(centre)) {
        return 0.0f;
    }
    std::vector<engine::Vec2> points = polygon->Points();
    // The points do not include the collider's offset. Once it is added they share the local frame
    // into which the centre is converted below, so the depth is in local units.
    for (engine::Vec2& point : points) {
        point += polygon->Offset();
    }
    const float depth =
        DistanceToEdges(points, polygon->GetTransform().InverseTransformPoint(centre));
    // A depth of 0.15 gives 0.5; from 0.3 on the factor is 1.
    return depth > kEdgeDepth ? 1.0f : depth / kEdgeDepth;
}

// All copies of a sprite move the same way here, as NextPositionCode plays no part. _Transparency
// and _IgnoreEdge are not written, so they keep the values they already had.
void HighlightOffsetControl::LightFromParallel(engine::Material& material, engine::Vec2 centre) {
    const HighlightOffsetPoint& light = *_Point;
    const engine::Vec2 direction = engine::Normalized(light.ParallelDirection());

    // The character's collider, whose depth inside the light's trigger fades the rim in. A copy
    // that hangs from no character has none, and so no rim.
    engine::Ref<engine::SceneObject> character = &Owner();
    // The climb ends early at an object without a parent.
    for (int i = 0; i < kCharacterDepth && character->Parent(); ++i) {
        character = character->Parent();
    }
    const auto body = character->GetComponentInParent<engine::Collider>();
    const auto trigger = light.Trigger();
    // Overlap counts as a negative distance; colliders that are apart give 0 and so no rim.
    const float depth = body && trigger ? std::min(trigger->DistanceTo(*body), 0.0f) : 0.0f;
    // A depth of -0.15 gives a share of 0.5, and anything below -0.3 gives 1.
    const float share = depth < -kEdgeDepth ? 1.0f : depth / -kEdgeDepth;

    const engine::Vec2 offset =
        -(direction * light.ParallelStrength() * NowMaxOffset * HightLightLevel);
    // The share scales both the offset and the intensity, so the rim grows out of the sprite as it
    // brightens. At 0 both vanish and AddsLight hides the copy.
    material.SetVector("_HighlightOffset", AsVector(offset * share));
    material.SetVector("_LightPosition", AsVector(centre + direction));
    material.SetFloat("_lightIntensity", share * light.ParallelStrength() * light.LightIntensity() *
                                             LightStrength * HightLightLevel * kParallelIntensity *
                                             _Target->Alpha());
}

}  // namespace game
