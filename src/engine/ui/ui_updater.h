#pragma once

#include <unordered_set>
#include <vector>

#include "engine/object/signal.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// How much work the UI has done since the application started.
struct UiStats {
    int layouts = 0;
    int meshes = 0;
    int batchings = 0;
};

/// The service that brings the UI up to date in `Phase::Layout`: it fits the canvases to their
/// cameras, then redoes the layouts and the meshes that have been invalidated, and no others.
class UiUpdater {
public:
    UiUpdater();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void QueueLayout(SceneObject& root);
    void QueueRefresh(Graphic& graphic);

    /// Rectangles have their sizes for this frame; meshes are yet to be made.
    Signal<> laidOut;

    UiStats stats;

private:
    void Step();
    void RunLayouts();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<SceneObject>> _layoutRoots;
    std::unordered_set<InstanceId> _queuedRoots;
    std::vector<Ref<Graphic>> _graphics;
};

}  // namespace engine
