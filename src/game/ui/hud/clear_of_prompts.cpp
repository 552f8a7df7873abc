#include "game/ui/hud/clear_of_prompts.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/main_context.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/props/tips_obj.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

/// Of the rows below it; empty without any.
std::optional<engine::Rect> BoundsBelow(const engine::SceneObject& object) {
    std::optional<engine::Rect> bounds;
    for (const auto& rect : object.GetComponentsInChildren<engine::RectTransform>()) {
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
    if (!_group) {
        _group = Owner().AddComponent<engine::CanvasGroup>();
    }
}

void ClearOfPrompts::LateUpdate() {
    const float goal = IsCovering() ? _fadedAlpha : 1.0f;
    const float step = _fadeSeconds > 0.0f ? engine::Time::UnscaledDelta() / _fadeSeconds : 1.0f;
    const float alpha = _group->Alpha();
    if (alpha != goal) {
        _group->SetAlpha(alpha < goal ? std::min(goal, alpha + step)
                                      : std::max(goal, alpha - step));
    }
}

bool ClearOfPrompts::IsCovering() const {
    const std::optional<engine::Rect> area = BoundsBelow(Owner());
    return area && (IsOverAPrompt(*area) || IsOverTheRole(*area) || IsOverADoor(*area));
}

bool ClearOfPrompts::IsOverAPrompt(const engine::Rect& area) const {
    const engine::Ref<engine::SceneObject> root = MainContext::Instance().UiRoot();
    if (!root) {
        return false;
    }
    // The level's prompts stand right below the UI's root.
    for (int i = 0; i < root->ChildCount(); ++i) {
        const engine::Ref<TipsObj> prompt = root->Child(i).GetComponent<TipsObj>();
        if (prompt && prompt->IsShown() && prompt->Bounds().Overlaps(area)) {
            return true;
        }
    }
    return false;
}

bool ClearOfPrompts::IsOverTheRole(const engine::Rect& area) const {
    // A little more than the body, for the hat and the lantern.
    constexpr engine::Vec2 kMargin{0.06f, 0.1f};
    const engine::Ref<RoleController> role = RoleController::Instance();
    const engine::Ref<engine::Collider> body =
        role && role->PhysicCom ? role->PhysicCom->Collider() : nullptr;
    if (!body) {
        return false;
    }
    const engine::Rect bounds = body->Bounds();
    const auto shown = OnCanvas({bounds.min - kMargin, bounds.max + kMargin});
    return shown && shown->Overlaps(area);
}

bool ClearOfPrompts::IsOverADoor(const engine::Rect& area) const {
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
        if (shown && shown->Overlaps(area)) {
            return true;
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
    const engine::Vec2 a = canvas->ScreenToWorld(camera->WorldToScreen(world.min));
    const engine::Vec2 b = canvas->ScreenToWorld(camera->WorldToScreen(world.max));
    return engine::Rect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace game
