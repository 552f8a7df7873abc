#include "engine/render/stage.h"

#include "engine/object/log.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

bool Sees(const Camera& camera, const Renderer& renderer) {
    if (const Camera* only = renderer.OnlyCamera().Get()) {
        return only == &camera;
    }
    return renderer.Owner().IsInLayers(camera.Mask());
}

void Draw(Renderer& renderer, DrawList& list) {
    list.SetMasking(renderer.GetMasking());
    Guarded(&renderer, [&] { renderer.Draw(list); });
}

}  // namespace

void Stage::Add(Renderer& renderer) {
    // Nothing sorts while nothing is drawn, and the holes must not pile up then.
    if (_holes > _entries.size() / 2) {
        CloseHoles();
    }
    renderer._stageSlot = static_cast<int>(_entries.size());
    _entries.push_back({&renderer});
}

void Stage::Remove(Renderer& renderer) {
    if (renderer._stageSlot >= 0) {
        _entries[std::exchange(renderer._stageSlot, -1)].renderer = nullptr;
        ++_holes;
    }
}

void Stage::Sort() {
    if (_holes > 0) {
        CloseHoles();
    }
    for (Entry& entry : _entries) {
        entry.place = PlaceOf(*entry.renderer);
    }
    if (!std::ranges::is_sorted(_entries, std::less(), &Entry::place)) {
        std::ranges::sort(_entries, std::less(), &Entry::place);
        Renumber();
    }
}

void Stage::DrawSeenBy(const Camera& camera, DrawList& list) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Renderer* renderer = _entries[i].renderer;
        if (renderer && !renderer->_overlay && Sees(camera, *renderer)) {
            Draw(*renderer, list);
        }
    }
}

void Stage::DrawOverlays(DrawList& list) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].place.overlay && _entries[i].renderer) {
            Draw(*_entries[i].renderer, list);
        }
    }
}

void Stage::ListCameras(std::vector<Ref<Camera>>& sorted) const {
    sorted.assign(cameras.begin(), cameras.end());
    std::ranges::sort(sorted, {}, [](const Ref<Camera>& camera) {
        return std::pair(camera->Depth(), camera->GetInstanceId());
    });
}

Stage::Place Stage::PlaceOf(const Renderer& renderer) {
    const float z = renderer.GetTransform().Position().z;
    return {renderer._overlay, renderer._sortingLayer, renderer._sortingOrder,
            std::isnan(z) ? 0.0f : -z, renderer.GetInstanceId()};
}

void Stage::CloseHoles() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.renderer; });
    _holes = 0;
    Renumber();
}

void Stage::Renumber() {
    for (int slot = 0; Entry & entry : _entries) {
        entry.renderer->_stageSlot = slot++;
    }
}

}  // namespace engine
