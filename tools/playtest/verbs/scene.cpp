#include "engine/object/scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/input/input_actions.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "playtest/locate.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

const InputAction& RequireAction(std::string_view name) {
    for (const Ref<InputActions>& actions : FindComponents<InputActions>()) {
        if (const InputAction* action = actions->FindAction(name)) {
            return *action;
        }
    }
    throw std::runtime_error(fmt::format("there is no input action '{}'", name));
}

/// What the first text at or below the object reads, without its tags.
std::string ReadText(const SceneObject& object) {
    const Ref<Text> text = object.GetComponentInChildren<Text>();
    if (!text) {
        throw std::runtime_error(fmt::format("'{}' shows no text", object.Path()));
    }
    std::string plain;
    for (const TextCharacter& character : text->Layout().Characters()) {
        utf8::Append(plain, character.code);
    }
    return plain;
}

/// The controls that a press at their middle would work, as a player sees them.
std::vector<std::string> PressableWidgets() {
    std::vector<std::string> paths;
    const Rect screen = Rect::FromSize({}, Screen::Size());
    for (const Ref<Widget>& widget : FindComponents<Widget>()) {
        if (!widget->IsInteractable() || !widget->IsActiveAndEnabled()) {
            continue;
        }
        const Vec2 middle = ScreenPointOf(widget->Owner());
        const std::optional<PointerHit> hit =
            screen.Contains(middle) ? Service<PointerRouter>().HitAt(middle) : std::nullopt;
        if (hit && FindPressTarget(hit->object) == Ref(widget->Owner())) {
            paths.push_back(widget->Owner().Path());
        }
    }
    return paths;
}

/// A rectangle of the screen, in pixels from the bottom left, as a play reads it.
Record ScreenRectOf(const Rect& covered) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {{"left", round(covered.min.x)},
            {"bottom", round(covered.min.y)},
            {"right", round(covered.max.x)},
            {"top", round(covered.max.y)}};
}

/// What the sprites at and below a world object cover on the screen, through the camera that
/// shows them.
Record WorldScreenRectOf(const SceneObject& object, bool alone) {
    std::optional<Rect> covered;
    const auto cover = [&](const SpriteRenderer& sprite) {
        const Rect bounds = sprite.Bounds();
        for (const Vec2& corner : {bounds.min, bounds.max}) {
            const Vec2 point = ScreenPointAt(sprite.Owner(), corner);
            covered = covered ? covered->Union({point, point}) : Rect{point, point};
        }
    };
    if (alone) {
        if (const Ref<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>()) {
            cover(*sprite);
        }
    } else {
        for (const Ref<SpriteRenderer>& sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
            if (sprite->IsActiveAndEnabled() && sprite->GetSprite()) {
                cover(*sprite);
            }
        }
    }
    if (!covered) {
        throw std::runtime_error(fmt::format("'{}' draws nothing", object.Path()));
    }
    return ScreenRectOf(*covered);
}

/// The screen's rectangle that the graphics drawn at or below an object on a canvas cover, fully
/// transparent ones and those under a hidden group included; or, `alone`, the object's own
/// rectangle. An object of the world gives what its sprites cover.
Record ScreenRectOf(const SceneObject& object, bool alone) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) {
        return WorldScreenRectOf(object, alone);
    }
    std::optional<Rect> covered;
    const auto cover = [&](const SceneObject& part) {
        const Ref<RectTransform> rect = part.GetComponent<RectTransform>();
        if (!rect) {
            return;
        }
        const Rect local = rect->LocalRect();
        for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y),
                                   Vec2(local.max.x, local.min.y)}) {
            const Vec2 point = canvas->WorldToScreen(part.GetTransform().TransformPoint(corner));
            covered = covered ? covered->Union({point, point}) : Rect{point, point};
        }
    };
    if (alone) {
        cover(object);
    } else {
        for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) {
                cover(graphic->Owner());
            }
        }
    }
    if (!covered) {
        throw std::runtime_error(fmt::format("'{}' draws nothing", object.Path()));
    }
    return ScreenRectOf(*covered);
}

}  // namespace

void DefineSceneVerbs(Script& script, Play& play) {
    script.Define("exists", [&](const std::string& path) {
        play.Start();
        return bool(FindByPath(path));
    });
    script.Define("active", [&](const std::string& path) {
        play.Start();
        const Ref<SceneObject> object = FindByPath(path);
        return object && object->IsActiveInHierarchy();
    });
    script.Define("screen_position", [&](const std::string& path) {
        play.Start();
        return ScreenPointOf(RequireObject(path));
    });
    script.Define("screen_rect", [&](const std::string& path, std::optional<bool> alone) {
        play.Start();
        return ScreenRectOf(RequireObject(path), alone.value_or(false));
    });
    script.Define("buttons", [&] {
        play.Start();
        return PressableWidgets();
    });
    script.Define("text", [&](const std::string& path) {
        play.Start();
        return ReadText(RequireObject(path));
    });
    script.Define("alpha", [&](const std::string& path) {
        play.Start();
        const SceneObject& object = RequireObject(path);
        // An object may fade through more than one group of its own; they multiply.
        const std::vector<Ref<CanvasGroup>> groups = object.GetComponents<CanvasGroup>();
        if (groups.empty()) {
            if (const auto sprite = object.GetComponent<SpriteRenderer>()) {
                return sprite->Alpha();
            }
            throw std::runtime_error(
                fmt::format("'{}' has no canvas group and no sprite", object.Path()));
        }
        float alpha = 1.0f;
        for (const Ref<CanvasGroup>& group : groups) {
            alpha *= group->Alpha();
        }
        return alpha;
    });
    script.Define("sprite", [&](const std::string& path) {
        play.Start();
        const auto& sprite = RequireObject(path).GetComponent<UiImage>()->GetSprite();
        return sprite ? sprite->Name() : std::string();
    });
    // The state that an animator plays, on its first layer unless another is named.
    script.Define("animation", [&](const std::string& path, std::optional<int> layer) {
        play.Start();
        const SceneObject& object = RequireObject(path);
        if (const Ref<Animator> animator = object.GetComponent<Animator>()) {
            return animator->CurrentState(layer.value_or(0)).name;
        }
        if (const Ref<SkeletonAnimation> skeleton = object.GetComponent<SkeletonAnimation>()) {
            return skeleton->AnimationName();
        }
        throw std::runtime_error(fmt::format("'{}' has no animator or skeleton", object.Path()));
    });
    // An object's own turn about the view axis, in degrees, as its parent sees it.
    script.Define("angle", [&](const std::string& path) {
        play.Start();
        return RequireObject(path).GetTransform().LocalAngle();
    });
    script.Define("action", [&](const std::string& name) {
        play.Start();
        return RequireAction(name).Vector();
    });
}

}  // namespace playtest
