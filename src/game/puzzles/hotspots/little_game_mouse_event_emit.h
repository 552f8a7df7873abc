#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"

namespace engine {
class Collider;
}

namespace game {

class LittleGamePanel;
class LittleGameTrigger;
struct KeyEventData;

/// Follows the pointer over a puzzle panel, its own or a pad's, and tells the hotspot under it
/// that it came, stays or went, and of its clicks. Of hotspots that overlap, the one of the
/// highest priority takes it. A mouse button or a touch that goes down on the panel clicks the
/// hotspot under it; the confirm keys click for a pointer that a pad or the keys steer.
class LittleGameMouseEventEmit final : public BaseMono, public engine::PointerPressHandler {
public:
    struct ReceiverData {
        static void Describe(engine::Type<ReceiverData>& type);

        std::string _name;
        engine::Ref<engine::Collider> _collider2D;
        engine::Ref<LittleGameTrigger> _receiver;
    };

    static void Describe(engine::Type<LittleGameMouseEventEmit>& type);

    /// At that point of the screen.
    void UpdateMouse(float x, float y);
    /// Lists the hotspots below it that are new, and drops those that are gone. Returns whether
    /// it changed anything.
    bool RefreshScene();

    engine::Ref<LittleGameTrigger> Entered() const { return _curEnter; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }
    void Update() override;
    void OnPointerDown(engine::UiPointerEvent& event) override;

    bool HasFocus() const;
    void UpdateMouseAtPointer();
    void ExitEntered();
    void OnUIKey(const KeyEventData& key);
    static bool IsSteeredPointer();
    engine::Routine CheckAfterFocus();

    engine::Ref<LittleGamePanel> _panel;
    std::vector<ReceiverData> _data;
    engine::Ref<LittleGameTrigger> _curEnter;
    engine::Vec2 _lastMouse{0.0f};
    engine::RoutineHandle _check;
};

}  // namespace game
