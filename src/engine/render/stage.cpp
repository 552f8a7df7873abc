#include "engine/render/stage.h"

#include "engine/render/camera.h"

namespace engine {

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

void Stage::ListCameras(std::vector<Ref<Camera>>& sorted) const {
    sorted.assign(cameras.begin(), cameras.end());
    std::ranges::sort(sorted, {}, [](const Ref<Camera>& camera) {
        return std::pair(camera->Depth(), camera->GetInstanceId());
    });
}

Stage::Place Stage::PlaceOf(const Renderer& renderer) {
    const float z = renderer.GetTransform().Position().z;
    return {renderer._sortingLayer, renderer._sortingOrder, std::isnan(z) ? 0.0f : -z,
            renderer.GetInstanceId()};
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
