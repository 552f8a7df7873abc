/*
 * Turns a path or a point of the screen into the place where the pointer goes. A path is resolved
 * to an object, the object to a point by its canvas or a camera, and the point is then checked
 * against the screen; for a press, also against what lies on top there. A target given as a point
 * skips these checks. Failures are thrown with the path in the message.
 */
#include "playtest/locate.h"

#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "playtest/panels.h"

namespace playtest {

using namespace engine;

Ref<SceneObject> FindByPath(std::string_view path) {
    // A panel's child wins over an object elsewhere that fits the same path, even if the child is
    // inactive and the other is not.
    if (const Ref<SceneObject> inPanel = FindInPanel(path)) {
        return inPanel;
    }
    const Ref<SceneObject> active = FindObject(path);
    return active ? active : FindObject(path, Inactive::Include);
}

SceneObject& RequireObject(std::string_view path) {
    const Ref<SceneObject> object = FindByPath(path);
    if (!object) {
        throw std::runtime_error(fmt::format("there is no object '{}'", path));
    }
    return *object;
}

Vec2 ScreenPointOf(const SceneObject& object) {
    if (const Canvas* canvas = Canvas::RootOf(object)) {
        const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2();
        return canvas->WorldToScreen(object.GetTransform().TransformPoint(middle));
    }
    return ScreenPointAt(object, Vec2(object.GetTransform().Position()));
}

Vec2 ScreenPointAt(const SceneObject& object, Vec2 world) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Searches from the back, so the last camera that fits counts as topmost. If the last of three
    // has a `Target`, the second is tried next.
    const auto topmost = std::find_if(cameras.rbegin(), cameras.rend(), [&](Ref<Camera> camera) {
        return !camera->Target() && object.IsInLayers(camera->Mask());
    });
    if (topmost == cameras.rend()) {
        throw std::runtime_error(fmt::format("no camera sees '{}'", object.Path()));
    }
    return (*topmost)->WorldToScreen(world);
}

Vec2 AimAt(const Target& target) {
    if (const Vec2* point = std::get_if<Vec2>(&target)) {
        return *point;
    }
    const SceneObject& object = RequireObject(std::get<std::string>(target));
    // Needed because the lookup falls back to inactive objects.
    if (!object.IsActiveInHierarchy()) {
        throw std::runtime_error(fmt::format("'{}' is not active", object.Path()));
    }
    const Vec2 point = ScreenPointOf(object);
    if (!Rect::FromSize({}, Screen::Size()).Contains(point)) {
        throw std::runtime_error(fmt::format("'{}' is off the screen", object.Path()));
    }
    return point;
}

Vec2 AimPressAt(const Target& target) {
    const Vec2 point = AimAt(target);
    const std::string* path = std::get_if<std::string>(&target);
    const Ref<SceneObject> meant = path ? FindPressTarget(RequireObject(*path)) : nullptr;
    // Also covers a target given as a point, so `*path` below is reached only when there is a
    // path.
    if (!meant) {
        return point;
    }
    const std::optional<PointerHit> hit = Service<PointerRouter>().HitAt(point);
    if (!hit) {
        throw std::runtime_error(fmt::format("nothing of '{}' takes the pointer", *path));
    }
    // Compares who takes the press and not the objects hit, so a hit on another object passes if
    // its press goes to the same taker.
    if (FindPressTarget(hit->object) != meant) {
        throw std::runtime_error(
            fmt::format("'{}' would take the press meant for '{}'", hit->object->Path(), *path));
    }
    return point;
}

}  // namespace playtest
