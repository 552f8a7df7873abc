#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/events/raycaster.h"

namespace engine {

class Graphic;
class RectMask;

enum class CanvasMode {
    Screen,  ///< Over all cameras. Its world is the screen's pixels.
    Camera,  ///< Fills its camera's view. Without a camera it is as `Screen`.
    World,   ///< Stays where its transform puts it, at its rectangle's own size.
};
void DescribeEnum(Enum<CanvasMode>& type);

/// Draws the graphics below it in the order of the hierarchy, and finds the one under a pointer.
/// It keeps their geometry from frame to frame.
///
/// A canvas inside another takes the outermost one's mode and camera. If it overrides sorting, it
/// is sorted by its own layer and order like any renderer; if not, the outer one draws it.
class Canvas final : public Renderer, public Raycaster {
public:
    static constexpr float kReferenceHeight = 1080.0f;

    static void Describe(Type<Canvas>& type);

    Canvas() { SetSortingLayer(SortingLayer::UI); }

    /// The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// A world canvas without one is seen by every camera whose mask has its layer.
    void SetCamera(Ref<Camera> camera);

    /// The camera through which the player sees it; null when it is drawn over them all.
    Ref<Camera> ViewCamera() const;

    /// How many of its units fill the view's height. With 0, a unit is a pixel.
    void SetReferenceHeight(float height);

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override);

    /// Convert between the screen's pixels and the world that its objects are in.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// How many pixels one unit of this root canvas covers; for a world canvas, roughly.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    std::optional<PointerHit> Raycast(Vec2 screen) override;
    void Draw(DrawList& list) override;

    // What graphics, groups and masks tell their canvas.

    /// A graphic has moved or looks different.
    void InvalidateGeometry() { _batchesStale = true; }

    /// The graphics at or below the object are not the same ones, or not in the same order.
    static void InvalidateOrderAt(const SceneObject& object);

    /// The same for a change that the canvases below the object inherit.
    static void InvalidateAllBelow(const SceneObject& object);

private:
    friend class UiUpdater;

    static constexpr int kNoClip = -1;

    /// What an object hands down to its descendants.
    struct Inherited {
        float alpha = 1.0f;
        bool takesPointer = true;
        bool isShown = true;
        int clip = kNoClip;
    };
    struct Entry {
        Ref<Graphic> graphic;
        Inherited state;
    };
    struct Clip {
        Ref<RectMask> mask;
        int outer = kNoClip;
    };

    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Invalidate(); }
    void OnHierarchyChanged() override { Invalidate(); }

    const Canvas& Root() const { return *RootOf(Owner()); }
    bool DrawsItself() const { return _overrideSorting || &Root() == this; }
    void Invalidate();
    void InvalidateOrder() { _entriesStale = _batchesStale = true; }

    /// Takes the size, the place and the resolution that its mode and its camera give it.
    void FollowView();
    void FillView();
    Vec2i ViewPixels() const;
    Affine PixelsToWorld() const;
    void NoteResolution(float pixelsPerUnit);

    void UpdateEntries();
    Inherited InheritedAbove(const SceneObject& object);
    void Inherit(const SceneObject& object, Inherited& state);
    void Collect(const SceneObject& object, Inherited state);
    std::optional<Rect> ClipBounds(int clip) const;
    void UpdateBatches();

    CanvasMode _mode = CanvasMode::Screen;
    Ref<Camera> _camera;
    float _referenceHeight = kReferenceHeight;
    bool _overrideSorting = false;
    bool _takesPointer = true;

    float _pixelsPerUnit = 1.0f;
    bool _entriesStale = true;
    bool _batchesStale = true;
    std::vector<Entry> _entries;
    std::vector<Clip> _clips;
    Batches _batches;
};

}  // namespace engine
