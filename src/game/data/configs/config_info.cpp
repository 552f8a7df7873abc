/*
 * Holds the descriptions that let table code handle records of any listed class. A ConfigInfo
 * starts with the id, gathers fields through Add, and then creates records that point back to it.
 * InfoOf keeps one description per class, built on first use.
 */
#include "game/data/configs/config_info.h"

#include "game/data/configs/archive_configs.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/language_configs.h"
#include "game/data/configs/presentation_configs.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/configs/world_configs.h"

namespace game {
namespace {

template <class... T>
std::vector<const ConfigInfo*> InfosOf() {
    return {&InfoOf<T>()...};
}

}  // namespace

// The record must be of the class that the field was described for, since the member pointer was
// cast down to the base type. The value is returned as a copy.
ConfigValue ConfigField::ValueIn(const BaseConfig& record) const {
    return std::visit([&](auto field) { return ConfigValue(record.*field); }, member);
}

ConfigInfo::ConfigInfo(std::string_view name, Factory factory) : _name(name), _factory(factory) {
    // Added first, so the id leads each record in the stream.
    Field("id", &BaseConfig::id);
}

std::string ConfigInfo::Path() const {
    return std::string(kFolder).append(_name);
}

// The pointer leads into the field list, so adding another field can invalidate it. Null if the
// name is not there.
const ConfigField* ConfigInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &ConfigField::name);
    return found == _fields.end() ? nullptr : &*found;
}

std::shared_ptr<BaseConfig> ConfigInfo::NewRecord() const {
    std::shared_ptr<BaseConfig> record = _factory();
    // The record keeps a bare pointer to this description, which must therefore outlive it and
    // stay in place, as the static one in InfoOf does.
    record->_info = this;
    return record;
}

ConfigInfo& ConfigInfo::Add(const ConfigField& field) {
    // Names are the lookup key, so a repeat is refused. "id" is taken from the start.
    if (FindField(field.name)) {
        throw std::logic_error(fmt::format("{} has two fields named '{}'", _name, field.name));
    }
    _fields.push_back(field);
    return *this;
}

// The list is kept by hand: a new record class must be added here to be included. The call builds
// any description not used before, so a repeated field name throws here at the latest.
std::vector<const ConfigInfo*> AllConfigInfos() {
    return InfosOf<
        ArchivesConfig, ArchivesHeadConfig, ArchivesImageConfig, ArchivesTabConfig, BiographyConfig,
        CGSceneConfig, CameraConfig, ChapterConfig, ChapterLoadingConfig, ChapterSeletionConfig,
        CursorSkinConfig, DialogLockConfig, DialogueChooseIconConfig, DialogueConfig,
        DialogueSkinConfig, DialogueSoundConfig, EffectConfig, EntityConfig, GameArchivesConfig,
        GlobalStateDefine, ItemConfig, LangFontConfig, LanguageConfig, LanguageTitleConfig,
        LittleGameCheckConfig, LittleGameConfig, LoadingConfig, PhotoConfig, PlantItemConfig,
        PlantRelationConfig, PlantTipsConfig, PlayerSkinConfig, PushBoxItemConfig, QuestConfig,
        RoleTipsConfig, SavePointConfig, SceneConfig, SceneEventDefineConfig, SceneGameConfig,
        SceneNameConfig, SceneTipsConfig, SnookerGameCnfig, SoundMaterialConfig>();
}

}  // namespace game
