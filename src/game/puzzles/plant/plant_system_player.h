#pragma once

#include "engine/math/vector.h"
#include "engine/object/scene_object.h"
#include "game/core/base_mono.h"
#include "game/core/game_util.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class SmartTile;
struct KeyEventData;

/// The plant game's aiming and using side of the role: each frame it finds the tile that the role
/// faces, or that the mouse points at within reach, outlines it and shows its hint for the item in
/// hand, and on the interact key uses that item on it. It also drops discarded items on the
/// ground, as a bag.
class PlantSystemPlayer final : public BaseMono {
public:
    /// How far the facing probe reaches.
    static constexpr float kProbeLength = 1.1f;
    /// How far from the role, on either axis, the mouse may aim.
    static constexpr float kMouseReach = 1.6f;
    /// Layers 1, 3 and 4.
    static constexpr engine::LayerMask kDefaultMask = 26;

    static void Describe(engine::Type<PlantSystemPlayer>& type);

    void SwitchFacebox(engine::Ref<SmartTile> tile);
    void CheckInteractive();
    void GenerateDiscardBag(int itemId, int count, float durable);
    void HandheldItemCheck();
    void ChangeItem();

    engine::Ref<SmartTile> FaceBox() const { return _nowfacebox; }
    int NowHandheldItem() const { return _NowHandheldItem; }
    bool IsMouseInTrigger() const { return MouseInTrigger; }

private:
    void Start() override;
    void Update() override { InteractionCheck(); }
    void OnDisable() override;

    void InteractionCheck();
    /// The collider under the mouse, within reach, in keyboard-mouse mode. A tile behind the bag or
    /// another panel is not aimed at: a click there is the panel's.
    engine::Ref<engine::Collider> MouseHit();
    static bool IsOverThePanels(engine::Vec2 screen);
    void OnKey(const KeyEventData& key);
    void OnHandheldUpdate();
    /// The role faces the tile by whole rows and columns.
    void FaceTile(engine::Vec2 tile);

    engine::Ref<SmartTile> _nowfacebox;
    engine::LayerMask _boxMask = kDefaultMask;
    engine::Ref<engine::Transform> _PlayerPosition;
    engine::Ref<engine::Transform> _CheckDirectionPoint;
    engine::Ref<PlayerController> _playerController;
    bool MouseInTrigger = false;
    GameUtil::Prefab ItemBag;
    int _NowHandheldItem = -1;
    int _newId = -1;
    int _newNumber = 1;
    int _newDur = -1;
};

}  // namespace game
