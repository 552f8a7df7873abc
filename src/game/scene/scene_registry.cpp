/*
 * Maps GUIDs to a level's components and uses them to call hooks and to store one record per
 * component. The constructor settles the entries and their GUIDs, on which Save and Load depend to
 * match records with components. Refresh later brings the entries in line with the objects that
 * exist. Entries whose target is gone are skipped until Refresh removes them.
 */
#include "game/scene/scene_registry.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/scene/guid.h"

namespace game {
namespace {

constexpr std::string_view kMainDataKey = "MainData";
constexpr std::string_view kCustomDataKey = "CustomData";

std::vector<engine::Ref<BaseSceneComponent>> ComponentsBelow(const engine::SceneObject& root) {
    return root.GetComponentsInChildren<BaseSceneComponent>(engine::Inactive::Include);
}

}  // namespace

void SceneData::Describe(engine::Type<SceneData>& type) {
    type.Field("_guid", &SceneData::_guid).Field("_target", &SceneData::_target);
}

SceneRegistry::SceneRegistry(const engine::SceneObject& root, std::vector<SceneData> listed)
    : _entries(std::move(listed)) {
    const bool listsAll = _entries.empty();
    // Paths are taken relative to the root, so the root's own path does not affect the derived
    // GUIDs.
    const std::size_t rootPathLength = root.Path().size();
    engine::StringMap<int> namesakes;
    for (const engine::Ref<BaseSceneComponent>& component : ComponentsBelow(root)) {
        const std::string place = fmt::format(
            "{}:{}", component->Owner().Path().substr(rootPathLength), component->GetType().Name());
        // The counter separates components of the same class at the same path. Two of class
        // SaveObject at "/Box" give "/Box:SaveObject#1" and "/Box:SaveObject#2". Renaming, moving
        // or reordering them changes the GUID, and older records no longer match.
        component->_derivedGuid = GuidOf(fmt::format("{}#{}", place, ++namesakes[place]));
        if (listsAll) {
            _entries.push_back({._target = component});
        }
    }
    // Must follow the loop above, which sets the derived GUIDs. GUIDs that the template lists are
    // kept.
    for (SceneData& entry : _entries) {
        if (entry._guid.empty() && entry._target) {
            entry._guid = entry._target->Guid();
        }
    }
}

engine::Ref<BaseSceneComponent> SceneRegistry::Find(std::string_view guid) const {
    const auto found = std::ranges::find(_entries, guid, &SceneData::_guid);
    // An empty GUID finds nothing, even if an entry without one exists.
    return guid.empty() || found == _entries.end() ? nullptr : found->_target;
}

void SceneRegistry::CallAll(Hook hook) const {
    // Hooks must not refresh this registry: adding or erasing entries would invalidate the loop.
    for (const SceneData& entry : _entries) {
        if (BaseSceneComponent* component = entry._target.Get()) {
            engine::Guarded(component, [&] { (component->*hook)(); });
        }
    }
}

void SceneRegistry::Save(CommonData& data) const {
    for (const auto& [guid, component] : _entries) {
        if (!component) {
            continue;
        }
        const CommonDataPtr record = CommonData::Create();
        // Described fields and the component's own OnSave data go into separate objects, so their
        // keys cannot collide.
        record->SetValue(kMainDataKey, CommonData::Save(*component));
        const CommonDataPtr custom = CommonData::Create();
        component->OnSave(*custom);
        record->SetValue(kCustomDataKey, custom);
        data.SetValue(guid, record);
    }
}

void SceneRegistry::Load(const CommonData& data) const {
    for (const auto& [guid, component] : _entries) {
        const CommonDataPtr record = data.GetObject(guid);
        if (!record || !component) {
            continue;
        }
        // Fields are restored before OnLoad runs, so it can rely on them. Either half may be
        // missing without affecting the other.
        if (const CommonDataPtr main = record->GetObject(kMainDataKey)) {
            CommonData::Load(main, *component);
        }
        if (const CommonDataPtr custom = record->GetObject(kCustomDataKey)) {
            component->OnLoad(*custom);
        }
    }
}

bool SceneRegistry::Refresh(const engine::SceneObject& root) {
    bool changed = false;
    for (const engine::Ref<BaseSceneComponent>& component : ComponentsBelow(root)) {
        // A copied object brings along the GUID of its source. The source, already registered,
        // keeps it, and the copy gets a new one.
        if (!IsSoleHolderOfGuid(*component)) {
            component->RebuildGuid();
            _entries.push_back({component->Guid(), component});
            Log::Info(
                fmt::format("构建场景物件:{0} {1}", component->Guid(), component->DebugName()));
            changed = true;
        }
    }
    // Runs backwards because erasing shifts only the entries behind i, which have been visited.
    // With three entries i takes 2, 1, 0, and the test before the decrement stops the unsigned
    // index from wrapping.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (!_entries[i]._target) {
            Log::Info("删除:" + _entries[i]._guid);
            _entries.erase(_entries.begin() + i);
            changed = true;
        }
    }
    return changed;
}

// False both when another entry has the GUID and when none does. An entry whose target is gone
// still counts as another holder, since Refresh drops those only afterwards.
bool SceneRegistry::IsSoleHolderOfGuid(const BaseSceneComponent& component) const {
    bool holds = false;
    for (const auto& [guid, target] : _entries) {
        if (guid == component.Guid()) {
            if (target.Get() != &component) {
                return false;
            }
            holds = true;
        }
    }
    return holds;
}

}  // namespace game
