/*
 * Finds the tile aimed at on every update and acts on it when a key event asks for it.
 * InteractionCheck probes along the facing, lets a mouse hit override the result, and gives the
 * tile to SwitchFacebox, which moves the outline and the tip. Key events come in between through
 * OnKey and work on the tile found last, kept in _nowfacebox. The item in hand is a copy of what
 * the plant bag says, renewed by the handheld event, and is passed along with each tip or trigger.
 */
#include "game/puzzles/plant/plant_system_player.h"

#include <cmath>

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointer_router.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/key_event_data.h"
#include "game/core/main_context.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/puzzles/plant/plant_box_actions.h"
#include "game/puzzles/plant/smart_tile.h"

namespace game {
namespace {

/// A probe direction shorter than this is none.
constexpr float kLeastDirection = 1e-10f;

// Rounds toward zero, so 2.9 gives 2 and -2.9 gives -2. The squares on both sides of zero
// therefore share the number 0.
int Trunc(float value) {
    return static_cast<int>(std::trunc(value));
}

engine::Ref<engine::Transform> ParentOf(const engine::Transform& transform) {
    const engine::Ref<engine::SceneObject> parent = transform.Owner().Parent();
    return parent ? engine::Ref<engine::Transform>(parent->GetTransform()) : nullptr;
}

}  // namespace

void PlantSystemPlayer::Describe(engine::Type<PlantSystemPlayer>& type) {
    type.Field("_nowfacebox", &PlantSystemPlayer::_nowfacebox)
        .Field("_boxMask", &PlantSystemPlayer::_boxMask)
        .Field("_PlayerPosition", &PlantSystemPlayer::_PlayerPosition)
        .Field("_CheckDirectionPoint", &PlantSystemPlayer::_CheckDirectionPoint)
        .Field("_playerController", &PlantSystemPlayer::_playerController)
        .Field("MouseInTrigger", &PlantSystemPlayer::MouseInTrigger)
        .Field("ItemBag", &PlantSystemPlayer::ItemBag)
        .Field("_NowHandheldItem", &PlantSystemPlayer::_NowHandheldItem)
        .Field("_newId", &PlantSystemPlayer::_newId)
        .Field("_newNumber", &PlantSystemPlayer::_newNumber)
        .Field("_newDur", &PlantSystemPlayer::_newDur)
        .Method("CheckInteractive", &PlantSystemPlayer::CheckInteractive)
        .Method("HandheldItemCheck", &PlantSystemPlayer::HandheldItemCheck)
        .Method("ChangeItem", &PlantSystemPlayer::ChangeItem);
}

void PlantSystemPlayer::Start() {
    _playerController = Owner().GetComponent<PlayerController>();
    // A position set in the level data wins; the parent of the direction point is the fallback.
    // Without either, MouseHit finds nothing and only the facing aims.
    if (!_PlayerPosition && _CheckDirectionPoint) {
        _PlayerPosition = ParentOf(*_CheckDirectionPoint);
    }
    AddGlobalEvent(EventList::OnHandheldUpdate, EventCallback([this] { OnHandheldUpdate(); }));
    AddGlobalEvent(EventList::GameKeyEvent, EventCallback::Of<KeyEventData>(
                                                [this](const KeyEventData& key) { OnKey(key); }));
    // The world keeps the item in hand over a save; the tiles hear of it once one is aimed at.
    if (const PlantBag* bag = CurrentPlantBag()) {
        _NowHandheldItem = bag->HandheldItem();
    }
}

void PlantSystemPlayer::OnDisable() {
    // Lets go of the tile, which would otherwise keep its outline and tip with no update left to
    // clear them.
    SwitchFacebox(nullptr);
}

// Only a hit on something under the UI root counts, so a pointer target out in the scene does not
// block aiming.
bool PlantSystemPlayer::IsOverThePanels(engine::Vec2 screen) {
    const engine::Ref<engine::SceneObject> root = MainContext::Instance().UiRoot();
    const auto hit = engine::Service<engine::PointerRouter>().HitAt(screen);
    return root && hit && hit->object && hit->object->IsChildOf(*root);
}

engine::Ref<engine::Collider> PlantSystemPlayer::MouseHit() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !_PlayerPosition) {
        return nullptr;
    }
    const engine::Vec2 screen = GameInputManager::Instance().MousePosition();
    if (IsOverThePanels(screen)) {
        return nullptr;
    }
    const engine::Vec2 mouse = camera->ScreenToWorld(screen);
    const engine::Vec2 centre(_PlayerPosition->Position());
    // The reach is a square around the role, not a circle, and its edge is outside: with the role
    // at (5, 5), a mouse at (6.5, 6.5) may aim, while one at (6.7, 5) may not.
    if (std::abs(mouse.x - centre.x) >= kMouseReach ||
        std::abs(mouse.y - centre.y) >= kMouseReach) {
        return nullptr;
    }
    const auto hit = engine::Physics::Raycast(mouse, {}, kProbeLength, _boxMask);
    return hit ? hit->collider : nullptr;
}

void PlantSystemPlayer::InteractionCheck() {
    if (!_CheckDirectionPoint) {
        return;
    }
    // The direction point is used as a vector: the probe starts at its parent and runs along its
    // local position. Without a parent it starts at the point itself.
    const engine::Ref<engine::Transform> origin = ParentOf(*_CheckDirectionPoint);
    const engine::Vec2 from(origin ? origin->Position() : _CheckDirectionPoint->Position());
    const auto facing = engine::Physics::Raycast(
        from, engine::Vec2(_CheckDirectionPoint->LocalPosition()), kProbeLength, _boxMask);
    engine::Ref<engine::Collider> hit = facing ? facing->collider : nullptr;

    switch (GameInputManager::Instance().InputMode()) {
        case InputModeEnum::KeyboardMouse:
            // A finger on a phone leaves the pointer where it last lifted, on the bar or a button:
            // there only the facing aims.
            if (GameUtil::IsMobile()) {
                MouseInTrigger = false;
            } else if (const engine::Ref<engine::Collider> mouse = MouseHit()) {
                MouseInTrigger = true;
                // Clears the facing while the mouse aims. Once the mouse leaves the tile, the
                // facing probe has no direction until OnKey stores a new one.
                _CheckDirectionPoint->SetLocalPosition(engine::Vec3{});
                hit = mouse;
            } else {
                MouseInTrigger = false;
            }
            break;
        case InputModeEnum::PS4:
            MouseInTrigger = false;
            break;
        case InputModeEnum::Xbox:
            break;
    }

    // The collider may sit on a child object, so the tile is looked for up the hierarchy. A
    // collider without a tile counts as no hit.
    const engine::Ref<SmartTile> tile =
        hit ? hit->Owner().GetComponentInParent<SmartTile>() : nullptr;
    // A full switch happens only when the tile changes or is lost. For the same tile only the tip
    // is checked, since its state can change while it stays aimed at.
    if (!tile || tile != _nowfacebox) {
        SwitchFacebox(tile);
    } else {
        tile->RefreshTips(_NowHandheldItem);
    }
}

// The old tile is released before the new one is taken, so at most one tile is outlined from here.
// Passing null just releases. A tile that has been destroyed tests as null and is skipped.
void PlantSystemPlayer::SwitchFacebox(engine::Ref<SmartTile> tile) {
    if (_nowfacebox) {
        _nowfacebox->UnLock();
        _nowfacebox->HideTips();
    }
    _nowfacebox = tile;
    if (tile) {
        tile->Lock();
        tile->ShowTips(_NowHandheldItem);
    }
}

// The interact key works on any tile aimed at, but a left click only when the mouse itself found
// the tile. A direction is stored only while the role stands still. Its squared length is what is
// compared with the bound, so 1e-10 stands for a length of about 0.00001.
void PlantSystemPlayer::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledPlayerAndInput()) {
        return;
    }
    if (key.IsDown(KeyType::Trigger) || (key.IsDown(KeyType::MouseLeftButton) && MouseInTrigger)) {
        CheckInteractive();
    } else if (key.KeyId == KeyType::PlantRayDirection &&
               engine::LengthSquared(key.Value2) >= kLeastDirection && _CheckDirectionPoint &&
               !(_playerController && _playerController->IsMove())) {
        _CheckDirectionPoint->SetLocalPosition(engine::Vec3(key.Value2, 0.0f));
    }
}

void PlantSystemPlayer::OnHandheldUpdate() {
    if (const PlantBag* bag = CurrentPlantBag()) {
        _NowHandheldItem = bag->HandheldItem();
    }
    if (_nowfacebox) {
        _nowfacebox->SwitchHeldItem(_NowHandheldItem);
    }
}

// Reads the bag directly instead of waiting for the event. No bag counts as an empty hand. The
// stored item is renewed only while a tile is aimed at; otherwise it stays as it was.
void PlantSystemPlayer::HandheldItemCheck() {
    const PlantBag* bag = CurrentPlantBag();
    const int held = bag ? bag->HandheldItem() : SmartTile::kNoHeldItem;
    if (held == SmartTile::kNoHeldItem && _nowfacebox) {
        _nowfacebox->SwitchHeldItem(SmartTile::kNoHeldItem);
    }
    if (held != _NowHandheldItem && _nowfacebox) {
        _nowfacebox->SwitchHeldItem(held);
        _NowHandheldItem = held;
    }
}

void PlantSystemPlayer::ChangeItem() {
    if (PlantBag* bag = CurrentPlantBag()) {
        bag->GainPlantItem(_newId, _newNumber, static_cast<float>(_newDur));
    }
}

// A difference in rows decides before one in columns. With the role at (2.6, 4.3), a tile at (1.5,
// 5.5) is a row higher and gives Up, though it is also to the left. A tile at (2.2, 4.5) shares
// the square (2, 4), so the real x decides and gives Left.
void PlantSystemPlayer::FaceTile(engine::Vec2 tile) {
    if (!_playerController) {
        return;
    }
    const engine::Vec2 role(_playerController->GetTransform().Position());
    const int tx = Trunc(tile.x);
    const int ty = Trunc(tile.y);
    const int px = Trunc(role.x);
    const int py = Trunc(role.y);
    // Within one whole-unit square the rows and columns say nothing: the role would turn its back
    // on a tile just to its left, as on a sack picked up from its own square, so there it turns by
    // where the tile really is.
    const bool isLeft = tx != px ? tx - px < 0 : tile.x < role.x;
    using Direction = DirectionEnum;
    _playerController->SetDirection(ty - py > 0 ? Direction::Up
                                    : ty != py  ? Direction::Down
                                    : isLeft    ? Direction::Left
                                                : Direction::Right);
}

void PlantSystemPlayer::CheckInteractive() {
    // The tile may have been a bag on the ground that has just been picked up.
    if (!_nowfacebox) {
        return;
    }
    FaceTile(engine::Vec2(_nowfacebox->GetTransform().Position()));
    // Held separately because the trigger may destroy the tile or change _nowfacebox. The tip is
    // redrawn only if the tile still exists and is still the one aimed at.
    const engine::Ref<SmartTile> tile = _nowfacebox;
    tile->DoTrigger(_NowHandheldItem);
    // What was done may have changed what the tile does next: a sown box no longer offers to sow.
    if (tile && tile == _nowfacebox) {
        tile->HideTips();
        tile->ShowTips(_NowHandheldItem);
    }
}

// Puts the item into a bag lying in the same or a neighbouring square, diagonals included, and
// makes a new bag only if there is none. For a role at (3.7, 2.2), square (3, 2), a bag at (4.9,
// 1.0) is near enough and one at (5.0, 2.0) is not. If no bag can be had, nothing is dropped.
void PlantSystemPlayer::GenerateDiscardBag(int itemId, int count, float durable) {
    if (!_playerController) {
        return;
    }
    const engine::Vec2 role(_playerController->GetTransform().Position());
    const int rx = Trunc(role.x);
    const int ry = Trunc(role.y);
    engine::Ref<Plant_ItemGain> bag;
    for (const engine::Ref<Plant_ItemGain>& lying : engine::FindComponents<Plant_ItemGain>()) {
        const engine::Vec2 at(lying->GetTransform().Position());
        if (std::abs(Trunc(at.x) - rx) <= 1 && std::abs(Trunc(at.y) - ry) <= 1) {
            bag = lying;
            // The first bag found is taken, which need not be the nearest.
            break;
        }
    }
    if (!bag) {
        // A new bag lies at the whole-number corner of the role's square: a role at (3.7, 2.2)
        // leaves it at (3, 2).
        const engine::Ref<engine::SceneObject> made = GameUtil::CreatePrefab(
            ItemBag, engine::Vec3(static_cast<float>(rx), static_cast<float>(ry), 0.0f));
        bag = made ? made->GetComponent<Plant_ItemGain>() : nullptr;
    }
    if (!bag) {
        return;
    }
    PlantItemData item;
    item.ItemId = itemId;
    item.Count = count;
    item.Durable = durable;
    item.QuickLock = 0;
    bag->AddItem(item);
}

}  // namespace game
