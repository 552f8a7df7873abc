#pragma once

#include <optional>

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
struct Rect;
}  // namespace engine

namespace game {

/// Fades what it sits on, a part of the quest list or of a scene game's HUD, while the focused role
/// (or a role, monster, statue, plate, gate or key of a scene game), a prompt of the level, a plant
/// game's hint, a character's speech bubble or one of its doors is beneath it, so that none is
/// hidden; it comes back once they are clear. Only what the list draws counts, and a door only once
/// the greater part of it is covered: one that shows a corner under the list, as a signpost at the
/// edge of the screen does, still reads.
class ClearOfPrompts final : public engine::Component {
public:
    static void Describe(engine::Type<ClearOfPrompts>& type);

private:
    void Awake() override;
    void LateUpdate() override;

    /// Whether something that the player must see is beneath it.
    bool IsCovering() const;
    bool IsOverAPrompt(const engine::Rect& area) const;
    bool IsOverTheRole(const engine::Rect& area) const;
    static bool IsOverAPlantHint(const engine::Rect& area);
    static bool IsOverTheBoxRole(const engine::Rect& area);
    static bool IsOverASceneGamesFigure(const engine::Rect& area);
    static bool IsOverABubble(const engine::Rect& area);
    bool IsOverADoor(const engine::Rect& area) const;
    /// Where a rectangle of the level appears on the UI's canvas; empty without a camera.
    static std::optional<engine::Rect> OnCanvas(const engine::Rect& world);

    engine::Ref<engine::CanvasGroup> _group;
    float _fadedAlpha = 0.2f;
    float _fadeSeconds = 0.2f;
};

}  // namespace game
