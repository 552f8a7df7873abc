/*
 * Gathers the graphics below a canvas into a flat list in drawing order, which serves both to
 * build its batches and, read backwards, to find what a pointer hits. Changes only mark the list
 * stale, and it is rebuilt when next drawn or raycast. The outermost canvas decides the mode and
 * camera for those nested in it, and fits itself to the view unless it stands in the world. Alpha,
 * masks and pointer blocking are inherited down the hierarchy, also across nested canvases.
 */
#include "engine/ui/graphics/canvas.h"

#include <ranges>

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_updater.h"

namespace engine {

namespace {

/// Rounds a scale up to a quarter of an octave, so that a zoom renders glyphs only now and then.
float Coarsened(float scale) {
    // A scale of 1.1 is 0.55 steps above 1, goes up to one step and gives about 1.19. The lower
    // bound keeps zero out of the logarithm.
    constexpr float kStepsPerOctave = 4.0f;
    constexpr float kSmallest = 1.0f / 16.0f;
    return std::exp2(std::ceil(std::log2(std::max(scale, kSmallest)) * kStepsPerOctave) /
                     kStepsPerOctave);
}

bool IsNearly(const Affine& a, const Affine& b) {
    // Tolerances are relative to the length of one unit of `b`, so they hold at any zoom: a
    // hundredth of a unit for the origin, far less for the axes.
    const float unit = Length(b.yAxis);
    return Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) < unit * 1e-5f &&
           Distance(a.origin, b.origin) < unit * 1e-2f;
}

}  // namespace

void DescribeEnum(Enum<CanvasMode>& type) {
    type.Sequence({"Screen", "Camera", "World"});
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .Field("mode", &Canvas::_mode, &Canvas::Invalidate)
        .Field("camera", &Canvas::_camera, &Canvas::Invalidate)
        .Field("referenceHeight", &Canvas::_referenceHeight, &Canvas::Invalidate)
        .Field("overrideSorting", &Canvas::_overrideSorting, &Canvas::Invalidate)
        .Field("takesPointer", &Canvas::_takesPointer, &Canvas::Invalidate);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Overwritten by each canvas on the way up, so the outermost one remains; null if there is
    // none.
    Canvas* root = nullptr;
    for (const SceneObject* it = &object; it; it = it->Parent().Get()) {
        if (const Ref<Canvas> canvas = it->GetComponent<Canvas>()) {
            root = canvas.Get();
        }
    }
    return root;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Invalidate();
    FollowView();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Invalidate();
    FollowView();
}

void Canvas::SetReferenceHeight(float height) {
    _referenceHeight = height;
    FollowView();
}

void Canvas::SetOverrideSorting(bool override) {
    _overrideSorting = override;
    Invalidate();
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Screen) {
        return nullptr;
    }
    Ref<Camera> seenBy = root._camera;
    // Only a World canvas looks for a camera by itself. It takes the last one that has no target
    // and whose mask covers the root's layers, and there may be none.
    if (!seenBy && root._mode == CanvasMode::World) {
        for (const Ref<Camera>& camera : Camera::All()) {
            if (!camera->Target() && root.Owner().IsInLayers(camera->Mask())) {
                seenBy = camera;
            }
        }
    }
    return seenBy;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreen(world) : world;
}

std::optional<PointerHit> Canvas::Raycast(Vec2 screen) {
    const Ref<Camera> camera = ViewCamera();
    // Without a camera, a World canvas is seen by nobody and cannot be hit, while the other modes
    // are then drawn over the screen.
    const bool isOnScreen = camera ? camera->IsActiveAndEnabled() && !camera->Target()
                                   : Root()._mode != CanvasMode::World;
    if (!isOnScreen) {
        return std::nullopt;
    }
    UpdateEntries();
    const Vec2 world = ScreenToWorld(screen);
    // The entries are in drawing order, so the first match from the back is the topmost.
    for (const auto& [graphic, state] : std::views::reverse(_entries)) {
        if (!state.takesPointer || !graphic->TakesPointer() || !graphic->IsHitAt(world)) {
            continue;
        }
        if (const std::optional<Rect> clip = ClipBounds(state.clip);
            !clip || clip->Contains(world)) {
            return PointerHit{graphic->Owner(),
                              camera,
                              GetSortingLayer(),
                              SortingOrder(),
                              GetTransform().Position().z,
                              GetInstanceId()};
        }
    }
    return std::nullopt;
}

void Canvas::Draw(DrawList& list) {
    UpdateBatches();
    list.Add(_batches);
}

void Canvas::InvalidateOrderAt(const SceneObject& object) {
    for (const SceneObject* it = &object; it && it->IsInScene(); it = it->Parent().Get()) {
        if (const Ref<Canvas> canvas = it->GetComponent<Canvas>()) {
            canvas->InvalidateOrder();
            // Canvases further out do not collect what lies below one that overrides sorting, so
            // their lists are unaffected.
            if (canvas->_overrideSorting) {
                return;
            }
        }
    }
}

void Canvas::InvalidateAllBelow(const SceneObject& object) {
    if (object.IsInScene()) {
        InvalidateOrderAt(object);
        // Canvases further down inherit alpha, masks and visibility from here, so their lists go
        // stale as well.
        for (const Ref<Canvas>& canvas : object.GetComponentsInChildren<Canvas>()) {
            canvas->InvalidateOrder();
        }
    }
}

void Canvas::OnFieldsSet() {
    RectTransform::Of(Owner());
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Service<UiUpdater>().Add(*this);
    Service<PointerRouter>().AddRaycaster(*this);
    Invalidate();
    FollowView();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Service<UiUpdater>().Remove(*this);
    Service<PointerRouter>().RemoveRaycaster(*this);
    Invalidate();
    _batches.Clear();
}

void Canvas::Invalidate() {
    InvalidateAllBelow(Owner());
    // The climb from the owner stops at this canvas if it overrides sorting. The canvases outside
    // are marked separately, because a change of that very flag adds these graphics to their lists
    // or removes them.
    if (const Ref<SceneObject> parent = Owner().Parent()) {
        InvalidateOrderAt(*parent);
    }
}

void Canvas::FollowView() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Canvas& root = Root();
    const Ref<Camera> camera = root._mode == CanvasMode::Screen ? nullptr : root._camera;
    SetOnlyCamera(camera);
    // A canvas in Camera mode that has no camera falls back to being drawn over everything.
    SetOverlay(!camera && root._mode != CanvasMode::World);
    // Nested canvases take only the camera and overlay state from the root; size and pose are the
    // root's to set.
    if (&root != this) {
        return;
    }
    if (_mode == CanvasMode::World) {
        const float unit = Length(GetTransform().LocalToWorld().yAxis);
        // World length of a canvas unit over that of a pixel gives pixels per unit. It is
        // coarsened because NoteResolution refreshes every graphic below on any change.
        NoteResolution(Coarsened(unit / Length(PixelsToWorld().yAxis)));
    } else {
        FillView();
    }
}

void Canvas::FillView() {
    const Vec2 pixels = ViewPixels();
    const float height = _referenceHeight > 0.0f ? _referenceHeight : pixels.y;
    // With a reference height of 1080, a view of 2560 by 1440 gives a size of 1920 by 1080 and a
    // scale of 1.33 pixels per unit. A reference of zero or less makes a unit one pixel.
    const Vec2 size(height * pixels.x / pixels.y, height);
    RectTransform& rect = RectTransform::Of(Owner());
    // Written only when something differs, so that a view at rest does not touch the transform.
    if (rect.GetAnchors() != Anchors{} || rect.LocalRect() != Rect::FromCenter({}, size)) {
        rect.SetPivot(Vec2(0.5f));
        rect.SetAnchors({});
        rect.SetSize(size);
    }

    const float scale = pixels.y / height;
    // Maps canvas units to pixels around the middle of the view, then to the world. This relies on
    // the centred pivot set above.
    const Affine pose = PixelsToWorld() * Affine{{scale, 0.0f}, {0.0f, scale}, pixels * 0.5f};
    Transform& transform = GetTransform();
    if (!IsNearly(transform.LocalToWorld(), pose)) {
        const Ref<SceneObject> parent = Owner().Parent();
        const Vec2 outer = parent ? Vec2(parent->GetTransform().WorldScale()) : Vec2(1.0f);
        // The local scale is the wanted world scale divided by the parent's, which cannot be done
        // if that is zero.
        if (outer.x != 0.0f && outer.y != 0.0f) {
            transform.SetLocalScale(Length(pose.yAxis) / outer);
        }
        transform.SetAngle(std::atan2(pose.xAxis.y, pose.xAxis.x) * kRadiansToDegrees);
        transform.SetPosition(pose.origin);
    }
    NoteResolution(scale);
}

Vec2i Canvas::ViewPixels() const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

Affine Canvas::PixelsToWorld() const {
    const Ref<Camera> camera = ViewCamera();
    if (!camera) {
        return {};
    }
    // Pixels are mapped to the range from -1 to 1: in a view 800 wide, x 0 becomes -1, 400 becomes
    // 0 and 800 becomes 1.
    const Vec2 pixel = 2.0f / Vec2(camera->PixelSize());
    return camera->ViewToWorld(camera->PixelSize()) *
           Affine{{pixel.x, 0.0f}, {0.0f, pixel.y}, Vec2(-1.0f)};
}

void Canvas::NoteResolution(float pixelsPerUnit) {
    if (std::exchange(_pixelsPerUnit, pixelsPerUnit) != pixelsPerUnit) {
        for (const Ref<Graphic>& graphic : Owner().GetComponentsInChildren<Graphic>()) {
            graphic->QueueRefresh();
        }
    }
}

void Canvas::UpdateEntries() {
    if (!std::exchange(_entriesStale, false)) {
        return;
    }
    _entries.clear();
    // Entries refer to clips by index, so the two lists are always emptied together.
    _clips.clear();
    if (DrawsItself()) {
        Collect(Owner(), InheritedAbove(Owner()));
    }
}

Canvas::Inherited Canvas::InheritedAbove(const SceneObject& object) {
    Inherited state;
    if (const Ref<SceneObject> parent = object.Parent()) {
        // Recursion applies the topmost ancestor first, so that masks chain from the outside in.
        // Inherit adds to `_clips`, so this may run only after the list was cleared.
        state = InheritedAbove(*parent);
        Inherit(*parent, state);
    }
    return state;
}

void Canvas::Inherit(const SceneObject& object, Inherited& state) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        state.isShown &= canvas->IsActiveAndEnabled();
        state.takesPointer &= canvas->_takesPointer;
    }
    // Every group counts, so that one that an animation keys and one that hides the object for
    // another reason can stand side by side.
    VisitEnabled<CanvasGroup>(object, [&](const CanvasGroup& group) {
        // Alphas multiply down the hierarchy: a group at 0.5 inside another at 0.5 shows at 0.25.
        state.alpha *= Clamp01(group.Alpha());
        state.takesPointer &= group.TakesPointer();
        return false;
    });
    if (auto* mask = FindEnabled<RectMask>(object)) {
        // Each clip keeps the index of the one around it, and the new index becomes the state's. A
        // mask inside the first one gets index 1 with outer 0.
        _clips.push_back({mask, state.clip});
        state.clip = static_cast<int>(_clips.size()) - 1;
    }
}

void Canvas::Collect(const SceneObject& object, Inherited state) {
    // The state is a copy, so a mask or group here affects this object and its descendants but not
    // its siblings. It is applied before the object's own graphics are added, which are therefore
    // masked and faded too.
    Inherit(object, state);
    if (!state.isShown) {
        return;
    }
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.Get());
        if (graphic && graphic->IsActiveAndEnabled()) {
            graphic->_canvas = *this;
            _entries.push_back({graphic, state});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        const Ref<Canvas> inner = child.GetComponent<Canvas>();
        // An inner canvas that overrides sorting collects its own graphics; any other has them
        // listed here, in their place among the siblings.
        if (child.IsActiveInHierarchy() && !(inner && inner->_overrideSorting)) {
            Collect(child, state);
        }
    }
}

std::optional<Rect> Canvas::ClipBounds(int clip) const {
    if (clip == kNoClip) {
        return std::nullopt;
    }
    const Rect own = _clips[clip].mask->WorldBounds();
    // Narrows the mask by all those around it: 0 to 100 inside 50 to 200 leaves 50 to 100. The
    // outermost is intersected with itself, which changes nothing.
    return own.Intersection(ClipBounds(_clips[clip].outer).value_or(own));
}

void Canvas::UpdateBatches() {
    // Batches are built from the entries, so these are brought up to date first.
    UpdateEntries();
    if (!std::exchange(_batchesStale, false)) {
        return;
    }
    ++Service<UiUpdater>().stats.batchings;
    _batches.Clear();

    Graphic::Placement placement;
    if (Root()._mode != CanvasMode::World) {
        placement.pixelsToWorld = PixelsToWorld();
    }
    for (const auto& [graphic, state] : _entries) {
        placement.alpha = state.alpha;
        placement.clip = ClipBounds(state.clip);
        graphic->AddTo(_batches, placement);
    }
}

}  // namespace engine
