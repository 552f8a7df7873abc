/*
 * Fades a piece of the HUD while something that the player needs to see lies under it. In
 * LateUpdate the drawn area of the piece is measured and tested against prompts, roles, puzzle
 * figures, plant hints, speech bubbles and doors, and the group's alpha then moves a step towards
 * the faded or the full value. The area is in the canvas's space, so whatever lives in the level
 * goes through OnCanvas before the two are compared. A missing object, camera or canvas counts as
 * not covered.
 */
#include "game/ui/hud/clear_of_prompts.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/main_context.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/mechanisms/pushbox/door.h"
#include "game/mechanisms/pushbox/monster_controller.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/pressure_plate.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/mechanisms/pushbox/statue.h"
#include "game/mechanisms/pushbox/trigger.h"
#include "game/puzzles/plant/plant_system_player.h"
#include "game/puzzles/plant/smart_tile.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/props/tips_obj.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

/// Of what is drawn of the rows below it, their shades and texts, leaving out the room that their
/// rectangles keep beside them; empty when nothing is drawn.
std::optional<engine::Rect> BoundsBelow(const engine::SceneObject& object) {
    // Starts without a rectangle, so that the first part sets the bounds and the union isn't
    // stretched to a default one.
    std::optional<engine::Rect> bounds;
    for (const auto& graphic : object.GetComponentsInChildren<engine::Graphic>()) {
        const engine::Ref<engine::RectTransform> rect =
            graphic->Owner().GetComponent<engine::RectTransform>();
        if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0.0f || !rect) {
            continue;
        }
        const engine::Rect part = rect->WorldBounds();
        if (!part.IsEmpty()) {
            bounds = bounds ? bounds->Union(part) : part;
        }
    }
    return bounds;
}

/// Of what is drawn of it in the level; empty when nothing is.
std::optional<engine::Rect> DrawnBounds(const engine::SceneObject& object) {
    std::optional<engine::Rect> bounds;
    // Sprites alone are measured, so a figure whose renderers are all disabled or have no sprite
    // gives no bounds and can't cause a fade.
    for (const auto& sprite : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (sprite->IsActiveAndEnabled() && sprite->GetSprite()) {
            bounds = bounds ? bounds->Union(sprite->Bounds()) : sprite->Bounds();
        }
    }
    return bounds;
}

}  // namespace

void ClearOfPrompts::Describe(engine::Type<ClearOfPrompts>& type) {
    type.Field("_fadedAlpha", &ClearOfPrompts::_fadedAlpha)
        .Field("_fadeSeconds", &ClearOfPrompts::_fadeSeconds);
}

void ClearOfPrompts::Awake() {
    _group = Owner().GetComponent<engine::CanvasGroup>();
    // Added when the object has none, so LateUpdate can use _group without a check.
    if (!_group) {
        _group = Owner().AddComponent<engine::CanvasGroup>();
    }
}

void ClearOfPrompts::LateUpdate() {
    const float goal = IsCovering() ? _fadedAlpha : 1.0f;
    // _fadeSeconds is the time for a whole sweep from 0 to 1. With 0.2 and a frame of 0.02 s the
    // step is 0.1, so going from 1 down to 0.2 takes about 0.16 s. Zero or less gives a step of 1,
    // which jumps straight to the goal. Unscaled time keeps the fade going while the game's time
    // is stopped.
    const float step = _fadeSeconds > 0.0f ? engine::Time::UnscaledDelta() / _fadeSeconds : 1.0f;
    const float alpha = _group->Alpha();
    if (alpha != goal) {
        // Clamped to the goal, so alpha lands on it exactly and the comparison above then stops
        // further writes instead of swinging around it.
        _group->SetAlpha(alpha < goal ? std::min(goal, alpha + step)
                                      : std::max(goal, alpha - step));
    }
}

bool ClearOfPrompts::IsCovering() const {
    // Measured once and shared by all the tests. With nothing drawn there is nothing to hide
    // behind, so the alpha goes back to 1. The tests stop at the first hit.
    const std::optional<engine::Rect> area = BoundsBelow(Owner());
    return area && (IsOverAPrompt(*area) || IsOverTheRole(*area) || IsOverTheBoxRole(*area) ||
                    IsOverASceneGamesFigure(*area) || IsOverAPlantHint(*area) ||
                    IsOverABubble(*area) || IsOverADoor(*area));
}

bool ClearOfPrompts::IsOverAPrompt(const engine::Rect& area) const {
    const engine::Ref<engine::SceneObject> root = MainContext::Instance().UiRoot();
    if (!root) {
        return false;
    }
    // The level's prompts stand right below the UI's root.
    for (int i = 0; i < root->ChildCount(); ++i) {
        const engine::Ref<TipsObj> prompt = root->Child(i).GetComponent<TipsObj>();
        // Compared without OnCanvas, since prompts are children of the UI's root and not of the
        // level.
        if (prompt && prompt->IsShown() && prompt->Bounds().Overlaps(area)) {
            return true;
        }
    }
    return false;
}

bool ClearOfPrompts::IsOverTheRole(const engine::Rect& area) const {
    // A little more than the body, for the hat and the lantern.
    constexpr engine::Vec2 kMargin{0.06f, 0.1f};
    const auto covers = [&](const engine::Ref<RoleController>& role) {
        // The collider stands for the role here, not its sprites; a role without a physics
        // component or collider is passed over.
        const engine::Ref<engine::Collider> body =
            role && role->PhysicCom ? role->PhysicCom->Collider() : nullptr;
        if (!body) {
            return false;
        }
        const engine::Rect bounds = body->Bounds();
        const auto shown = OnCanvas({bounds.min - kMargin, bounds.max + kMargin});
        return shown && shown->Overlaps(area);
    };
    if (covers(RoleController::Instance())) {
        return true;
    }
    // Nor the other role, following or left behind, who would stand there headless.
    const std::shared_ptr<World> world = GameManager::Instance().CurrentWorld();
    // Entities without a RoleController yield a null role, which covers turns down, so the whole
    // list can be passed through it.
    return world && std::ranges::any_of(world->InstanceEntity(), [&](const World::Entity& entity) {
               return entity && covers(entity->Owner().GetComponent<RoleController>());
           });
}

bool ClearOfPrompts::IsOverTheBoxRole(const engine::Rect& area) {
    const engine::Ref<PlayerController> role = PlayerController::Instance();
    // Each step passes an empty value on, so no role, nothing drawn or no camera all end in false.
    const auto drawn = role ? DrawnBounds(role->Owner()) : std::nullopt;
    const auto shown = drawn ? OnCanvas(*drawn) : std::nullopt;
    return shown && shown->Overlaps(area);
}

bool ClearOfPrompts::IsOverASceneGamesFigure(const engine::Rect& area) {
    const engine::Ref<PushBoxController> game = PushBoxController::Instance();
    // Leaves early outside a push-box game, which also spares the searches through all components
    // below.
    if (!game) {
        return false;
    }
    const auto covers = [&](const engine::SceneObject& figure) {
        const auto drawn = DrawnBounds(figure);
        const auto shown = drawn ? OnCanvas(*drawn) : std::nullopt;
        return shown && shown->Overlaps(area);
    };
    // Either role may be missing, as in a room for one.
    for (const engine::Ref<PlayerController>& role : {game->P1(), game->P2()}) {
        if (role && covers(role->Owner())) {
            return true;
        }
    }
    // What the rooms' puzzles are made of: a statue pushed under the list, or the plate, gate or
    // key that the player looks for, must not be hidden either.
    const auto anyCovered = [&]<class Figure>(std::type_identity<Figure>) {
        return std::ranges::any_of(engine::FindComponents<Figure>(), [&](const auto& figure) {
            return figure && figure->IsActiveAndEnabled() && covers(figure->Owner());
        });
    };
    return anyCovered(std::type_identity<MonsterController>()) ||
           anyCovered(std::type_identity<Statue>()) ||
           anyCovered(std::type_identity<PressurePlate>()) ||
           anyCovered(std::type_identity<Door>()) || anyCovered(std::type_identity<Trigger>());
}

bool ClearOfPrompts::IsOverAPlantHint(const engine::Rect& area) {
    // A hint shows only over the tile that the gardener aims at.
    const engine::Ref<PlayerController> role = PlayerController::Instance();
    // Follows the chain from the role through its aim and the faced tile to the item's hint; any
    // link may be null, as when no tile is faced.
    const engine::Ref<PlantSystemPlayer> aim =
        role ? role->Owner().GetComponent<PlantSystemPlayer>() : nullptr;
    const engine::Ref<SmartTile> tile = aim ? aim->FaceBox() : nullptr;
    const engine::Ref<SceneItem> item = tile ? tile->Owner().GetComponent<SceneItem>() : nullptr;
    const engine::Ref<engine::SceneObject> hint = item ? item->CurrentBoxTips() : nullptr;
    // An item can hold a hint that is hidden at the moment, so its being active is checked before
    // it is measured.
    const auto drawn = hint && hint->IsActiveInHierarchy() ? DrawnBounds(*hint) : std::nullopt;
    const auto shown = drawn ? OnCanvas(*drawn) : std::nullopt;
    return shown && shown->Overlaps(area);
}

bool ClearOfPrompts::IsOverABubble(const engine::Rect& area) {
    return std::ranges::any_of(DiaScene::Enabled(), [&](const engine::Ref<DiaScene>& bubble) {
        // A bubble may have no card to show, and is then skipped.
        const auto card = bubble ? bubble->CardBounds() : std::nullopt;
        const auto shown = card ? OnCanvas(*card) : std::nullopt;
        return shown && shown->Overlaps(area);
    });
}

bool ClearOfPrompts::IsOverADoor(const engine::Rect& area) const {
    // One that shows the most of itself beside the list still reads.
    constexpr float kHiddenShare = 0.5f;
    const engine::Ref<SceneInfo> level = GameManager::Instance().CurrentScene();
    if (!level) {
        return false;
    }
    for (const engine::Ref<SceneDoor>& door : level->Doors()) {
        if (!door || !door->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const auto drawn = DrawnBounds(door->Owner());
        const auto shown = drawn ? OnCanvas(*drawn) : std::nullopt;
        // The test for emptiness must stay ahead of the division below, which divides by the
        // door's area.
        if (shown && !shown->IsEmpty() && shown->Overlaps(area)) {
            const engine::Rect covered = shown->Intersection(area);
            // The covered part of the door's own area. A door of 2 by 4 with 1.2 of its width
            // under the list gives 4.8 / 8 = 0.6 and counts as hidden; with 1.0 covered it gives
            // 0.5, which doesn't exceed the limit. Doors are judged one by one, so two that are
            // partly covered don't add up.
            const float share =
                covered.Width() * covered.Height() / (shown->Width() * shown->Height());
            if (share > kHiddenShare) {
                return true;
            }
        }
    }
    return false;
}

std::optional<engine::Rect> ClearOfPrompts::OnCanvas(const engine::Rect& world) {
    const MainContext& context = MainContext::Instance();
    const engine::Ref<engine::Camera> camera = context.GameCamera();
    const engine::Ref<engine::Canvas> canvas = context.Canvas();
    if (!camera || !canvas) {
        return std::nullopt;
    }
    // Goes from the level to the screen and from there to the canvas, as the camera and the canvas
    // have no other space in common. Two opposite corners are enough while the view isn't rotated.
    const engine::Vec2 a = canvas->ScreenToWorld(camera->WorldToScreen(world.min));
    const engine::Vec2 b = canvas->ScreenToWorld(camera->WorldToScreen(world.max));
    // Sorted per axis, so that min stays below max even if a conversion flips one.
    return engine::Rect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace game
