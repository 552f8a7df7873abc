/*
 * Looks up dialogue actors and their faces in a table kept as a component on a template's root.
 * Actors and, within each, faces are found by a linear search on their ids, and new ones take
 * their ids from counters stored with the data.
 */
#include "game/dialogue/actors/dialog_actor_config.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/language_configs.h"

namespace game {

void DialogActorConfig::FaceData::Describe(engine::Type<FaceData>& type) {
    type.Field("_faceId", &FaceData::_faceId)
        .Field("_faceObject", &FaceData::_faceObject)
        .Field("_comment", &FaceData::_comment);
}

void DialogActorConfig::ActorData::Describe(engine::Type<ActorData>& type) {
    type.Field("_actorId", &ActorData::_actorId)
        .Field("_faceId", &ActorData::_faceId)
        .Field("_faceDatas", &ActorData::_faceDatas)
        .Field("_headName", &ActorData::_headName);
}

void DialogActorConfig::Describe(engine::Type<DialogActorConfig>& type) {
    type.Field("_actorId", &DialogActorConfig::_actorId)
        .Field("_datas", &DialogActorConfig::_datas)
        .Field("_inputSet", &DialogActorConfig::_inputSet);
}

// Gives the component on the loaded template itself, with no instance made of it. Null when the
// template does not load or its root lacks the component.
engine::Ref<DialogActorConfig> DialogActorConfig::Instance() {
    const auto table = engine::Resources().Load<engine::Template>(kPath);
    return table ? table->Root().GetComponent<DialogActorConfig>() : nullptr;
}

// `headId` is compared with `_actorId`, and the first match wins. The pointer leads into `_datas`,
// so adding an actor may invalidate it.
const DialogActorConfig::ActorData* DialogActorConfig::FindHeadData(int headId) const {
    const auto found = std::ranges::find(_datas, headId, &ActorData::_actorId);
    return found == _datas.end() ? nullptr : &*found;
}

DialogActorConfig::ActorData& DialogActorConfig::AddFunc() {
    // The new actor takes the counter's old value: at 5 it gets id 5 and the counter becomes 6.
    return _datas.emplace_back(ActorData{._actorId = _actorId++});
}

const DialogActorConfig::FaceData* DialogActorConfig::ActorData::FindFace(int faceId) const {
    const auto found = std::ranges::find(_faceDatas, faceId, &FaceData::_faceId);
    return found == _faceDatas.end() ? nullptr : &*found;
}

DialogActorConfig::FaceData& DialogActorConfig::ActorData::AddFunc() {
    // Here `_faceId` is this actor's own counter, so face ids are unique only within an actor.
    return _faceDatas.emplace_back(FaceData{._faceId = _faceId++});
}

std::string DialogActorConfig::ActorData::ToString() const {
    const auto text = ConfigMgr::Instance().GetConfig<LanguageConfig>(_headName);
    // Empty when the language table has no row for `_headName`.
    return text ? text->cn : std::string();
}

}  // namespace game
