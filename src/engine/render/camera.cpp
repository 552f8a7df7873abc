/*
 * Converts between world, viewport and screen coordinates, and renders what the camera sees. The
 * conversions rest on ViewToWorld, which maps the square from -1 to 1 onto the visible part of the
 * world. An enabled camera lists itself with the Stage service, through which Main and All find
 * cameras.
 */
#include "engine/render/camera.h"

#include "engine/object/describe.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace engine {

void DescribeEnum(Enum<ClearMode>& type) {
    type.Sequence({"Color", "Nothing"});
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("halfHeight", &Camera::_halfHeight)
        .Field("depth", &Camera::_depth)
        .Field("clear", &Camera::_clearMode)
        .Field("clearColor", &Camera::_clearColor)
        .Field("mask", &Camera::_mask)
        .Field("target", &Camera::_target);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Service<Stage>().cameras;
    // The first match in the stage's list wins, and without one the result is null.
    const auto found = std::ranges::find_if(
        cameras, [](const Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    Service<Stage>().ListCameras(cameras);
    return cameras;
}

Vec2i Camera::PixelSize() const {
    return _target ? _target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // As floats, 1920 by 1080 gives about 1.78; whole numbers would give 1.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Rect Camera::VisibleBounds() const {
    return ViewToWorld(PixelSize()).TransformBounds({Vec2(-1.0f), Vec2(1.0f)});
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Vec2(PixelSize());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld(screen / Vec2(PixelSize()));
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    // This goes from -1 to 1 over to 0 to 1, so the centre of the view is at 0.5.
    return ViewToWorld(PixelSize()).Inverse().TransformPoint(world) * 0.5f + 0.5f;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return ViewToWorld(PixelSize()).TransformPoint(viewport * 2.0f - 1.0f);
}

Affine Camera::ViewToWorld(Vec2i pixelSize) const {
    const Transform& transform = GetTransform();
    // The product is a float before it is divided: a half height of 5 at 1920 by 1080 gives about
    // 8.89.
    const float halfWidth = _halfHeight * pixelSize.x / pixelSize.y;
    // Only the angle and the position are used, so the transform's scale does not zoom the view.
    return {Rotated({halfWidth, 0.0f}, transform.Angle()),
            Rotated({0.0f, _halfHeight}, transform.Angle()), Vec2(transform.Position())};
}

void Camera::Render() {
    // The shared pointer keeps the target alive while it is drawn into. Without a target nothing
    // happens.
    if (const std::shared_ptr<const RenderTarget> target = Target()) {
        RenderInto(*target);
    }
}

void Camera::RenderInto(const RenderTarget& target) {
    Service<Graphics>().Render(*this, target);
}

void Camera::OnEnable() {
    Service<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Stage>().cameras, this);
}

}  // namespace engine
