/*
 * Collects UI work as it is asked for and does it in one step of the layout phase. Canvases follow
 * their view first, then queued roots are laid out, listeners of `laidOut` are told, and the
 * layouts they queue run too. Graphics are refreshed last, because their meshes depend on the
 * final sizes.
 */
#include "engine/ui/ui_updater.h"

#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/auto_layout.h"

namespace engine {

UiUpdater::UiUpdater() {
    Application::Current().AddSystem(Phase::Layout, [this] { Step(); });
}

void UiUpdater::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiUpdater::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref(canvas));
}

void UiUpdater::QueueRefresh(Graphic& graphic) {
    _graphics.emplace_back(graphic);
}

void UiUpdater::QueueLayout(SceneObject& root) {
    // The set of ids keeps a root that is queued twice before a pass from being laid out twice in
    // it.
    if (_queuedRoots.insert(root.GetInstanceId()).second) {
        _layoutRoots.emplace_back(root);
    }
}

void UiUpdater::Step() {
    for (const Ref<Canvas>& canvas : _canvases) {
        canvas->FollowView();
    }
    RunLayouts();
    laidOut.Emit();
    RunLayouts();
    // The queue is emptied before the loop, so a graphic queued during a refresh waits for the
    // next step instead of growing the list being walked.
    for (const Ref<Graphic>& graphic : std::exchange(_graphics, {})) {
        if (graphic) {
            Guarded(graphic.Get(), [&] { graphic->Refresh(); });
        }
    }
}

void UiUpdater::RunLayouts() {
    // A layout that resizes something calls for another. Rules that never agree go on next frame.
    constexpr int kMostPasses = 8;
    for (int pass = 0; pass < kMostPasses && !_layoutRoots.empty(); ++pass) {
        // Cleared before the layouts run, so that a root can be queued again by its own layout.
        _queuedRoots.clear();
        for (const Ref<SceneObject>& root : std::exchange(_layoutRoots, {})) {
            if (root && root->IsActiveInHierarchy()) {
                ++stats.layouts;
                LayOutNow(*root);
            }
        }
    }
}

}  // namespace engine
