#pragma once

#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/types.h"
#include "support/render_test.h"

namespace engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

/// A canvas of 1920 x 1080 under a camera of half-height 1. Points are the canvas's, from its
/// middle.
class UiTest : public RenderTest {
protected:
    static constexpr Color kRed{1.0f, 0.0f, 0.0f};
    static constexpr Color kGreen{0.0f, 1.0f, 0.0f};
    static constexpr Color kBlue{0.0f, 0.0f, 1.0f};

    UiTest() {
        RegisterUiTypes(Types());
        _camera = AddCamera(1.0f);
        _canvas = Spawn("components: [Canvas: {mode: Camera}]").GetComponent<Canvas>();
        _canvas->SetCamera(_camera);
    }

    /// Puts a template on the canvas. `Get` and `RectAt` look below the last one.
    SceneObject& Show(std::string_view yaml) {
        _shown = Spawn(yaml, _canvas->Owner());
        RunFrames();
        return *_shown;
    }

    template <class T>
    T& Get(std::string_view path = "") {
        return *_shown->Find(path)->GetComponent<T>();
    }
    RectTransform& RectAt(std::string_view path = "") { return Get<RectTransform>(path); }

    /// As x, y, width and height on the canvas, rounded.
    std::array<int, 4> Place(std::string_view path = "") {
        const Rect rect = _canvas->GetTransform().LocalToWorld().Inverse().TransformBounds(
            RectAt(path).WorldBounds());
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()),
                RoundToInt(rect.Height())};
    }

    Vec2 ToScreen(Vec2 point) {
        return _canvas->WorldToScreen(_canvas->GetTransform().TransformPoint(point));
    }

    /// Runs a frame and looks at a point.
    Color Seen(Vec2 point) {
        RunFrames();
        return Capture().Pixel(Vec2i(ToScreen(point)));
    }

    void Do(DeviceEvent event) {
        Devices().Post(std::move(event));
        RunFrames();
    }
    void MoveTo(Vec2 point) { Do(MouseMoved{ToScreen(point)}); }
    void PressAt(Vec2 point) {
        MoveTo(point);
        Do(MouseButtonChanged{MouseButton::Left, true});
    }
    void ReleaseAt(Vec2 point) {
        MoveTo(point);
        Do(MouseButtonChanged{MouseButton::Left, false});
    }
    void ClickAt(Vec2 point) {
        PressAt(point);
        ReleaseAt(point);
    }

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<SceneObject> _shown;
};

}  // namespace engine
