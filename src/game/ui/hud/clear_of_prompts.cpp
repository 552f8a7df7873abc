#include "game/ui/hud/clear_of_prompts.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/main_context.h"
#include "game/scene/props/tips_obj.h"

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
    const float goal = IsUnderAPrompt() ? _fadedAlpha : 1.0f;
    const float step = _fadeSeconds > 0.0f ? engine::Time::UnscaledDelta() / _fadeSeconds : 1.0f;
    const float alpha = _group->Alpha();
    if (alpha != goal) {
        _group->SetAlpha(alpha < goal ? std::min(goal, alpha + step)
                                      : std::max(goal, alpha - step));
    }
}

bool ClearOfPrompts::IsUnderAPrompt() const {
    const engine::Ref<engine::SceneObject> root = MainContext::Instance().UiRoot();
    const std::optional<engine::Rect> list = BoundsBelow(Owner());
    if (!root || !list) {
        return false;
    }
    // The level's prompts stand right below the UI's root.
    for (int i = 0; i < root->ChildCount(); ++i) {
        const engine::Ref<TipsObj> prompt = root->Child(i).GetComponent<TipsObj>();
        if (prompt && prompt->IsShown() && prompt->Bounds().Overlaps(*list)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
