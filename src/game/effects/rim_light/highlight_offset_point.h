#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/types/enum.h"
#include "engine/physics/contacts.h"

namespace engine {
class Collider;
class Shader;
class SpriteRenderer;
class Template;
}  // namespace engine

namespace game {

class HighlightOffsetControl;

/// A light in the level that gives the characters inside its trigger (a circle or a polygon) a thin
/// bright rim on the side that faces it: three copies of each one's sprite, drawn just above it
/// with the rim shader and each nudged about a texel towards one side.
class HighlightOffsetPoint final : public engine::Component, public engine::TriggerListener {
public:
    enum class LightKind { Point, Parallel };

    static constexpr int kCopies = 3;
    static constexpr std::string_view kShaderName = "Entity/HighLight/HighLight";

    static void Describe(engine::Type<HighlightOffsetPoint>& type);

    /// The rim shader named by `kShaderName`, from the store.
    static std::shared_ptr<const engine::Shader> LoadRimShader();

    /// Makes the copies of one sprite a rim of this light. `engine::Instantiate` wakes them, and
    /// their own work begins at their start, once the caller has set their target.
    HighlightOffsetControl& MakeCopy(engine::Ref<engine::SceneObject> parent) const;

    /// For editing tools: fits a circle trigger to the reach.
    void DefaultCollision();

    LightKind Kind() const { return _LightKind; }
    engine::Vec2 ParallelDirection() const { return {ParallelLightX, ParallelLightY}; }
    float ParallelStrength() const { return _ParallelStrength; }
    float MaxDistance() const { return _MaxDistance; }
    engine::Color HighLightColor() const { return _HighLightColor; }
    float LightIntensity() const { return _LightIntensity; }
    float LightValue() const { return _LightValue; }

    /// Its trigger, or null.
    engine::Ref<engine::Collider> Trigger() const;

    /// Who holds each slot, empty for a free one.
    const std::vector<engine::Ref<engine::SceneObject>>& Players() const { return Player; }
    engine::Ref<HighlightOffsetControl> CopyAt(int row, int slot) const;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void TakeSlot(engine::SceneObject& character);
    void GrowSlots();
    void ReleaseSlot(int slot);
    int SlotOf(const engine::SceneObject& character) const;
    void ApplyLimits();

    LightKind _LightKind = LightKind::Point;
    float ParallelLightX = 0.0f;
    float ParallelLightY = 0.0f;
    float _ParallelStrength = 0.2f;
    std::vector<engine::Ref<engine::SceneObject>> Player;
    /// Row j holds copy j + 1 of the character in each column. The copies may go at any time, with
    /// the sprite that they hang from: weak.
    std::vector<std::vector<engine::Ref<HighlightOffsetControl>>> PHighlightOffsetControl;
    float _MaxDistance = 2.0f;
    engine::Color _HighLightColor;
    float _LightIntensity = 1.0f;
    float _LightValue = 3.0f;
    bool AnimControl = false;
    bool Detail = false;  ///< Groups the settings in an editing view.
    engine::Asset<engine::Shader> _HightLightShader;
    engine::Asset<engine::Template> highlightPrefab;
};

void DescribeEnum(engine::Enum<HighlightOffsetPoint::LightKind>& type);

}  // namespace game
