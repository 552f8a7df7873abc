/*
 * A light that gives every character inside its trigger a set of rim copies and takes them away on
 * leaving. Contacts fill a grid with one column, or slot, per character and one row per copy;
 * Player holds the character of each slot. Trigger contacts claim slots or enlarge the grid, exits
 * empty them, and Update passes sorting and light values on to the copies. The copies point back
 * to this light and read its reach, direction and strength themselves. Every row must stay as long
 * as Player, since one slot number indexes both.
 */
#include "game/effects/rim_light/highlight_offset_point.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/rim_light/highlight_offset_control.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";
/// The shaders lie in one folder of the store, under their names.
constexpr std::string_view kShaderFolder = "Shaders/";
/// Any margin keeps the rim's samples inside the sprite's own pixels of an atlas.
constexpr float kCopyMargin = 0.002f;
constexpr float kCopyLightStrength = 0.6f;
constexpr int kSlotGrowth = 2;
constexpr float kNearestReach = 0.1f;
constexpr float kCopyDepth = -10.0f;

bool IsCharacter(const engine::SceneObject& object) {
    return object.Tag() == kPlayerTag;
}

}  // namespace

void DescribeEnum(engine::Enum<HighlightOffsetPoint::LightKind>& type) {
    type.Sequence({"Point", "Parallel"});
}

void HighlightOffsetPoint::Describe(engine::Type<HighlightOffsetPoint>& type) {
    type.Field("_LightKind", &HighlightOffsetPoint::_LightKind)
        .Field("ParallelLightX", &HighlightOffsetPoint::ParallelLightX)
        .Field("ParallelLightY", &HighlightOffsetPoint::ParallelLightY)
        .Field("ParallelStrength", &HighlightOffsetPoint::_ParallelStrength)
        .Field("MaxDistance", &HighlightOffsetPoint::_MaxDistance)
        .Field("HighLightColor", &HighlightOffsetPoint::_HighLightColor)
        .Field("LightIntensity", &HighlightOffsetPoint::_LightIntensity)
        .Field("_LightValue", &HighlightOffsetPoint::_LightValue)
        .Field("AnimControl", &HighlightOffsetPoint::AnimControl)
        .Field("Detail", &HighlightOffsetPoint::Detail)
        .Field("_HightLightShader", &HighlightOffsetPoint::_HightLightShader)
        .Field("highlightPrefab", &HighlightOffsetPoint::highlightPrefab)
        .Method("DefaultCollision", &HighlightOffsetPoint::DefaultCollision);
}

std::shared_ptr<const engine::Shader> HighlightOffsetPoint::LoadRimShader() {
    return engine::Resources().Load<engine::Shader>(std::string(kShaderFolder) +
                                                    std::string(kShaderName));
}

void HighlightOffsetPoint::Awake() {
    // The grid starts with as many slots as there are copies per character; GrowSlots adds more
    // when they run out.
    PHighlightOffsetControl.assign(kCopies,
                                   std::vector<engine::Ref<HighlightOffsetControl>>(kCopies));
    Player.assign(kCopies, nullptr);
    // A missing prefab is only reported here; OnTriggerStay then makes no copies.
    if (!highlightPrefab) {
        engine::LogWarning("???prefab");
    }
    if (!_HightLightShader) {
        engine::LogWarning("shader???");
        _HightLightShader = LoadRimShader();
    }
}

engine::Ref<engine::Collider> HighlightOffsetPoint::Trigger() const {
    // A circle wins over a polygon when the light has both; with neither the result is null.
    if (const auto circle = Owner().GetComponent<engine::CircleCollider>()) {
        return circle;
    }
    return Owner().GetComponent<engine::PolygonCollider>();
}

// An index outside the grid gives null, the same as an empty place inside it.
engine::Ref<HighlightOffsetControl> HighlightOffsetPoint::CopyAt(int row, int slot) const {
    if (row < 0 || row >= static_cast<int>(PHighlightOffsetControl.size()) || slot < 0 ||
        slot >= static_cast<int>(PHighlightOffsetControl[row].size())) {
        return nullptr;
    }
    return PHighlightOffsetControl[row][slot];
}

void HighlightOffsetPoint::DefaultCollision() {
    if (const auto circle = Owner().GetComponent<engine::CircleCollider>()) {
        circle->SetOffset({});
        // A _MaxDistance of 5 gives a radius of 4.9. A light without a circle is left as it is.
        circle->SetRadius(_MaxDistance - kNearestReach);
    }
}

// The caller must have checked highlightPrefab, which is used here without a test.
HighlightOffsetControl& HighlightOffsetPoint::MakeCopy(
    engine::Ref<engine::SceneObject> parent) const {
    engine::SceneObject& made = engine::Instantiate(highlightPrefab->Root(), parent);
    // Inactive objects are searched too, so a prefab whose control is switched off still works.
    const auto control =
        made.GetComponentInChildren<HighlightOffsetControl>(engine::Inactive::Include);
    if (!control) {
        // The new object is destroyed before the throw, or it would stay behind in the scene under
        // the character.
        engine::Destroy(made);
        throw std::runtime_error(
            fmt::format("{}: its highlightPrefab has no HighlightOffsetControl", Owner().Path()));
    }
    if (const auto sprite = control->_sprite) {
        // Made here, and held by the copy's renderer alone, so that it dies with the copy.
        sprite->SetMaterial(nullptr);
        engine::Material& material = sprite->OwnMaterial();
        material = engine::Material(_HightLightShader.Get());
        material.SetMargin(kCopyMargin);
        material.SetFloat("_EdgeWidth", 0.0f);
        // What the shader shows before a copy has written them, as a parallel light never does.
        material.SetFloat("_Transparency", 1.0f);
        material.SetFloat("_IgnoreEdge", 1.0f);
        material.SetFloat("_Attenuation", 1.0f);
    }
    // The copy's Start writes this colour to the material, so it is enough to store it here.
    control->HighLightColor = _HighLightColor;
    return *control;
}

void HighlightOffsetPoint::OnTriggerStay(engine::Collider& other) {
    engine::SceneObject& character = other.Owner();
    if (!IsCharacter(character) || !highlightPrefab) {
        return;
    }
    // The contact repeats while the character stays inside, so one that gets no slot now can get
    // it at a later call.
    const auto free = std::ranges::find_if(Player, [](const auto& slot) { return !slot; });
    if (free == Player.end() || SlotOf(character) >= 0) {
        // A full grid makes room, even for one that is in it already; who is waiting takes a slot
        // at a later contact.
        if (free == Player.end()) {
            // Only room is made here. If the last free slot has been taken, the next contact adds
            // two empty ones and the contact after that can fill the first.
            GrowSlots();
        }
        return;
    }
    TakeSlot(character);
}

// There must be a free slot and the character must not hold one yet, as OnTriggerStay ensures;
// with a full grid the index below would lie past the end.
void HighlightOffsetPoint::TakeSlot(engine::SceneObject& character) {
    const auto target = character.GetComponentInChildren<engine::SpriteRenderer>();
    // Nothing has been claimed yet, so a character without a sprite leaves the slot free and is
    // tried again.
    if (!target) {
        return;
    }
    const int slot = static_cast<int>(
        std::ranges::find_if(Player, [](const auto& it) { return !it; }) - Player.begin());
    Player[slot] = &character;
    // A sprite on the character itself has no turning parent below the root, so its copies go
    // without the IsPlayer mirroring in FaceTheLight.
    const bool onCharacter = &target->Owner() == &character;
    const bool directChild = target->Owner().Parent().Get() == &character;
    for (int row = 0; row < kCopies; ++row) {
        HighlightOffsetControl& copy = MakeCopy(&target->Owner());
        copy.LightStrength = kCopyLightStrength;
        copy._Target = target;
        copy._Point = this;
        copy.IsPlayer = !onCharacter;
        engine::Transform& pose = copy.GetTransform();
        pose.SetLocalScale(engine::Vec3(1.0f));
        pose.SetLocalEulerAngles({});
        if (directChild) {
            // The world position is read back after the local one is set, so x and y follow the
            // sprite's pose while z ends at 0 in the world, whatever the sprite's depth.
            pose.SetLocalPosition(engine::Vec3(0.0f, 0.0f, kCopyDepth));
            const engine::Vec3 world = pose.Position();
            pose.SetPosition(engine::Vec3(world.x, world.y, 0.0f));
        } else {
            pose.SetLocalPosition(engine::Vec3(0.0f));
        }
        if (copy._sprite) {
            copy._sprite->SetSortingLayer(target->GetSortingLayer());
            // One order higher in the same layer draws the copy just over its sprite.
            copy._sprite->SetSortingOrder(target->SortingOrder() + 1);
        }
        // Codes run from 1, so row 0 gets code 1; the code picks the copy's side under a point
        // light.
        copy.NextPositionCode = row + 1;
        PHighlightOffsetControl[row][slot] = &copy;
    }
}

void HighlightOffsetPoint::GrowSlots() {
    // The new places are empty and the old ones keep their index, so characters already held are
    // not disturbed.
    Player.resize(Player.size() + kSlotGrowth);
    for (auto& row : PHighlightOffsetControl) {
        row.resize(Player.size());
    }
}

int HighlightOffsetPoint::SlotOf(const engine::SceneObject& character) const {
    const auto held = std::ranges::find_if(
        Player, [&](const auto& slot) { return slot && slot.Get() == &character; });
    // The answer -1 means the character holds no slot; empty slots are passed over.
    return held == Player.end() ? -1 : static_cast<int>(held - Player.begin());
}

void HighlightOffsetPoint::OnTriggerExit(engine::Collider& other) {
    engine::SceneObject& character = other.Owner();
    if (!IsCharacter(character)) {
        return;
    }
    // A character that left before it got a slot has nothing to release.
    if (const int slot = SlotOf(character); slot >= 0) {
        ReleaseSlot(slot);
    }
}

void HighlightOffsetPoint::ReleaseSlot(int slot) {
    // The slot is emptied, not erased, because erasing would shift the numbers of the characters
    // after it.
    Player[slot] = nullptr;
    for (auto& row : PHighlightOffsetControl) {
        // A copy can be gone already, for instance after destroying itself, so each place is
        // tested before use.
        if (row[slot]) {
            engine::Destroy(row[slot]->Owner());
        }
        row[slot] = nullptr;
    }
}

void HighlightOffsetPoint::Update() {
    // The limits come first, so the copies do not work with values that an animation has driven
    // out of range.
    if (AnimControl) {
        ApplyLimits();
    }
    for (std::size_t slot = 0; slot < Player.size(); ++slot) {
        if (!Player[slot]) {
            continue;
        }
        for (auto& row : PHighlightOffsetControl) {
            const engine::Ref<HighlightOffsetControl>& copy = row[slot];
            if (!copy) {
                continue;
            }
            if (const auto parent = copy->Owner().Parent()) {
                if (const auto sprite = parent->GetComponent<engine::SpriteRenderer>();
                    sprite && copy->_sprite) {
                    // Layer and order are copied again each frame, so the rim stays above a sprite
                    // whose sorting changes while it is lit.
                    copy->_sprite->SetSortingLayer(sprite->GetSortingLayer());
                    copy->_sprite->SetSortingOrder(sprite->SortingOrder() + 1);
                }
            }
            if (engine::Material* material = copy->RimMaterial()) {
                material->SetFloat("_LightValue", _LightValue);
            }
            // The colour is passed on only for an animated light; otherwise the copies keep the
            // one they were made with.
            if (AnimControl) {
                copy->ModifyAttribute(_HighLightColor);
            }
        }
    }
}

void HighlightOffsetPoint::ApplyLimits() {
    _LightIntensity = std::max(_LightIntensity, 0.0f);
    if (_LightKind == LightKind::Point) {
        // The floor equals the reach at which a copy's transparency becomes 0: a _MaxDistance of
        // -2 is raised to 0.1, and the point light then shows no rim. A parallel light does not
        // fade with distance, so its value is left alone.
        _MaxDistance = std::max(_MaxDistance, kNearestReach);
    }
}

}  // namespace game
