/*
 * Holds the renderers in one list, sorted from back to front, and draws from it for each camera.
 * Each renderer's _stageSlot is its index in _entries, so whatever moves entries must renumber
 * them. Remove merely blanks an entry, and the holes stay until Sort or Add closes them. Sort also
 * copies what drawing needs from the renderers into their entries and folds in the groups, so it
 * has to run before the draw calls for them to see current places, alphas and occluders.
 */
#include "engine/render/stage.h"

#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"

namespace engine {

namespace {

// A smaller z is nearer and sorts later: z = 5 gives -5, z = -2 gives 2. NaN counts as 0, because
// it would break the strict ordering that sorting requires.
float NearnessOf(const Component& component) {
    const float z = component.GetTransform().WorldZ();
    return std::isnan(z) ? 0.0f : -z;
}

int DepthOf(const SortingGroup* group) {
    int depth = 0;
    for (auto above = group->Owner().Parent(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

void AddTo(DrawList& list, Renderer& renderer, float alpha) {
    // Alpha and masking are state of the list, so both are set for each renderer, or it would
    // inherit those of the one before.
    list.SetAlpha(alpha);
    list.SetMasking(renderer.GetMasking());
    Guarded(&renderer, [&] { renderer.Draw(list); });
}

}  // namespace

bool Stage::Sees(const Camera& camera, const Renderer& renderer) {
    if (const Camera* only = renderer.OnlyCamera().Get()) {
        return only == &camera;
    }
    // Bit n of the mask stands for layer n: a mask of binary 1010 sees layers 1 and 3.
    return (camera.Mask() >> renderer._layer & 1) != 0;
}

// The same test on the values that Sort copied, which spares a visit to the renderer.
bool Stage::Sees(const Camera& camera, const Entry& entry) {
    if (entry.onlyCamera != 0) {
        return entry.onlyCamera == camera.GetInstanceId();
    }
    return (camera.Mask() >> entry.layer & 1) != 0;
}

void Stage::Add(Renderer& renderer) {
    // Nothing sorts while nothing is drawn, and the holes must not pile up then.
    if (_holes > _entries.size() / 2) {
        CloseHoles();
    }
    // The index that the new entry is about to get; taken after the holes are closed, as that
    // changes the count.
    renderer._stageSlot = static_cast<int>(_entries.size());
    _entries.push_back({&renderer});
}

void Stage::Remove(Renderer& renderer) {
    // A slot of -1 means off the stage, which makes a second removal do nothing.
    if (renderer._stageSlot >= 0) {
        _entries[std::exchange(renderer._stageSlot, -1)].renderer = nullptr;
        ++_holes;
    }
}

void Stage::Sort() {
    if (_holes > 0) {
        CloseHoles();
    }
    _overlays = 0;
    for (Entry& entry : _entries) {
        const Renderer& renderer = *entry.renderer;
        entry.place = PlaceOf(renderer);
        // Starts afresh on each sort, since Gather multiplies the groups' alphas into it.
        entry.alpha = 1.0f;
        const Camera* only = renderer.OnlyCamera().Get();
        // 0 stands for no camera of its own.
        entry.onlyCamera = only ? only->GetInstanceId() : 0;
        entry.layer = renderer._layer;
        // A masked renderer may show only in part, so it must not hide what is behind it.
        const bool mayOcclude = !entry.place.overlay && renderer.GetMasking() == Masking::None;
        entry.opaque = mayOcclude ? renderer.OpaqueArea() : std::nullopt;
        _overlays += entry.place.overlay;
    }
    // Inner groups first, so that each is one member of the group around it.
    std::ranges::sort(groups, std::greater(), DepthOf);
    // Gather finds entries through _stageSlot, so this has to come before the entries are
    // reordered below.
    for (const SortingGroup* group : groups) {
        Gather(*group);
    }
    // When the order has not changed, one pass over the list is all it costs.
    if (!std::ranges::is_sorted(_entries, std::less(), &Entry::place)) {
        std::ranges::sort(_entries, std::less(), &Entry::place);
        Renumber();
    }
}

void Stage::DrawSeenBy(const Camera& camera, DrawList& list) {
    FindOccluders(camera, list);
    // Goes by index and looks the entry up anew on each turn, because a renderer's Draw may change
    // _entries and leave an iterator dangling.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (entry.renderer && !entry.place.overlay && Sees(camera, entry)) {
            // The rank is the position in _entries, the same scale on which FindOccluders records
            // its occluders.
            list.SetRank(i);
            AddTo(list, *entry.renderer, entry.alpha);
        }
    }
}

void Stage::ListSeenBy(const Camera& camera, DrawList& list, std::vector<Seen>& seen) {
    FindOccluders(camera, list);
    seen.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (entry.renderer && !entry.place.overlay && Sees(camera, entry)) {
            // Keeps the index as the rank, so that drawing through Draw later gives the list the
            // same ranks as DrawSeenBy would.
            seen.push_back({entry.renderer, entry.alpha, i});
        }
    }
}

void Stage::Draw(const Seen& seen, DrawList& list) {
    if (seen.renderer->_stageSlot < 0) {
        return;  // Another renderer's drawing took it off the stage.
    }
    list.SetRank(seen.rank);
    AddTo(list, *seen.renderer, seen.alpha);
}

void Stage::FindOccluders(const Camera& camera, DrawList& list) {
    // Only large ones: each costs a test for everything drawn before it.
    constexpr float kLeastShareOfView = 1.0f / 40.0f;
    constexpr std::size_t kMostOccluders = 12;
    const Rect& visible = list.Visible();
    const float leastArea = visible.Size().x * visible.Size().y * kLeastShareOfView;
    _occluders.clear();
    // If the list does not spare hidden work, the loop ends at once, and the empty set passed on
    // below replaces any earlier one.
    for (std::size_t i = 0; list.SparesHiddenWork() && i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry.renderer || !entry.opaque || entry.alpha < 1.0f || !Sees(camera, entry)) {
            continue;
        }
        const Rect seen = entry.opaque->Intersection(visible);
        // In a view of 16 by 9 units, an occluder must cover at least 3.6 square units of it.
        if (!seen.IsEmpty() && seen.Size().x * seen.Size().y >= leastArea) {
            _occluders.push_back({seen, i});
        }
    }
    if (_occluders.size() > kMostOccluders) {
        // Brings the 12 largest to the front, in no particular order, without sorting the rest.
        std::ranges::nth_element(
            _occluders, _occluders.begin() + kMostOccluders, std::greater(),
            [](const DrawList::Occluder& it) { return it.area.Size().x * it.area.Size().y; });
        _occluders.resize(kMostOccluders);
    }
    list.SetOccluders(_occluders);
}

void Stage::DrawOverlays(DrawList& list) {
    if (_overlays == 0) {
        return;  // The usual case, which spares a walk over a crowd.
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].place.overlay && _entries[i].renderer) {
            AddTo(list, *_entries[i].renderer, _entries[i].alpha);
        }
    }
}

bool Stage::SeesAny(const Camera& camera) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
        // Asks the renderer itself and not the entry's copy, which is not filled in until the next
        // Sort.
        return entry.renderer && !entry.renderer->_overlay && Sees(camera, *entry.renderer);
    });
}

void Stage::ListCameras(std::vector<Ref<Camera>>& sorted) const {
    sorted.assign(cameras.begin(), cameras.end());
    std::ranges::sort(sorted, {}, [](const Ref<Camera>& camera) {
        // The instance id settles equal depths, so such cameras keep their order from one call to
        // the next.
        return std::pair(camera->Depth(), camera->GetInstanceId());
    });
}

Stage::Place Stage::PlaceOf(const Renderer& renderer) {
    return {renderer._overlay, renderer._sortingLayer, renderer._sortingOrder, NearnessOf(renderer),
            renderer.GetInstanceId()};
}

// Orders the members by their present places, then gives all of them the group's place and a rank
// that preserves that order: members with orders 5, 1 and 3 get ranks 2, 0 and 1. The members of
// an inner group already share a place but for their rank, so they stay together here. The
// pointers in _members lead into _entries, which must not grow or be reordered meanwhile.
void Stage::Gather(const SortingGroup& group) {
    _members.clear();
    group.Owner().Search(Inactive::Skip, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.Get());
            if (renderer && renderer->_stageSlot >= 0) {
                Entry& entry = _entries[renderer->_stageSlot];
                // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
                entry.alpha *= group.Alpha();
                _members.push_back(&entry.place);
            }
        }
        return false;
    });
    std::ranges::sort(_members, std::less(), [](const Place* place) { return *place; });
    const float nearness = NearnessOf(group);
    for (int rank = 0; Place * place : _members) {
        *place = {place->overlay, group.GetSortingLayer(), group.SortingOrder(),
                  nearness,       group.GetInstanceId(),   rank++};
    }
}

void Stage::CloseHoles() {
    // The remaining entries keep their relative order, so a sorted list stays sorted.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.renderer; });
    _holes = 0;
    Renumber();
}

// Needs a list without holes, as it writes through each entry's renderer.
void Stage::Renumber() {
    for (int slot = 0; Entry & entry : _entries) {
        entry.renderer->_stageSlot = slot++;
    }
}

}  // namespace engine
