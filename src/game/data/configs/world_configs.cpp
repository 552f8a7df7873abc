/*
 * Describes the tables that make up the world: levels, chapters, save points, states, events,
 * entities, skins, items and quests. Each Describe pairs column names with members, and the links
 * tie the tables together. A chapter names its first level, role and save point, a level names its
 * chapter, and a skin names its entity. Those columns hold row ids, while paths and text ids have
 * links of their own.
 */
#include "game/data/configs/world_configs.h"

#include "game/data/configs/config_links.h"

namespace game {

// The two material columns follow the roles by name and not by entity id: role_1_mat is for entity
// 101 and role_2_mat for entity 1. A chapter of 0 is allowed and leaves the current chapter alone.
ConfigInfo SceneConfig::Describe() {
    return ConfigInfo::Of<SceneConfig>("SceneConfig")
        .Field("path", &SceneConfig::path, links::kTemplate)
        .Field("comment", &SceneConfig::comment)
        .Field("title", &SceneConfig::title, links::kText)
        .Field("role_1_mat", &SceneConfig::role_1_mat, links::kMaterial)
        .Field("role_2_mat", &SceneConfig::role_2_mat, links::kMaterial)
        .Field("chapter", &SceneConfig::chapter, links::kRow<ChapterConfig>)
        .Field("tabname", &SceneConfig::tabname, links::kSprite);
}

// Levels and chapters refer to each other, so a change of ids in one table has to be carried into
// the other. The skin is a name and not a row id, so it has no row link.
ConfigInfo ChapterConfig::Describe() {
    return ConfigInfo::Of<ChapterConfig>("ChapterConfig")
        .Field("default_scene", &ChapterConfig::default_scene, links::kRow<SceneConfig>)
        .Field("default_role", &ChapterConfig::default_role, links::kRow<EntityConfig>)
        .Field("init_pos_x", &ChapterConfig::init_pos_x)
        .Field("init_pos_y", &ChapterConfig::init_pos_y)
        .Field("save_point", &ChapterConfig::save_point, links::kRow<SavePointConfig>)
        .Field("skin", &ChapterConfig::skin)
        .Field("conmment", &ChapterConfig::conmment);
}

// The row's own id is the unlock key, whereas capter_id is the chapter that the entry refers to;
// the two numbers need not be equal.
ConfigInfo ChapterSeletionConfig::Describe() {
    return ConfigInfo::Of<ChapterSeletionConfig>("ChapterSeletionConfig")
        .Field("name", &ChapterSeletionConfig::name)
        .Field("group", &ChapterSeletionConfig::group)
        .Field("capter_id", &ChapterSeletionConfig::capter_id, links::kRow<ChapterConfig>)
        .Field("comment", &ChapterSeletionConfig::comment);
}

ConfigInfo ChapterLoadingConfig::Describe() {
    return ConfigInfo::Of<ChapterLoadingConfig>("ChapterLoadingConfig")
        .Field("name", &ChapterLoadingConfig::name);
}

// The version is compared with that of a saved world: with 3 here, a world saved at this point
// under 2 is not loaded.
ConfigInfo SavePointConfig::Describe() {
    return ConfigInfo::Of<SavePointConfig>("SavePointConfig")
        .Field("name", &SavePointConfig::name)
        .Field("is_obsolete", &SavePointConfig::is_obsolete)
        .Field("remarks", &SavePointConfig::remarks)
        .Field("can_overlay", &SavePointConfig::can_overlay)
        .Field("title", &SavePointConfig::title, links::kText)
        .Field("version", &SavePointConfig::version);
}

ConfigInfo GlobalStateDefine::Describe() {
    return ConfigInfo::Of<GlobalStateDefine>("GlobalStateDefine")
        .Field("comment", &GlobalStateDefine::comment)
        .Field("default_value", &GlobalStateDefine::default_value);
}

ConfigInfo SceneEventDefineConfig::Describe() {
    return ConfigInfo::Of<SceneEventDefineConfig>("SceneEventDefineConfig")
        .Field("name", &SceneEventDefineConfig::name)
        .Field("comment", &SceneEventDefineConfig::comment);
}

ConfigInfo CGSceneConfig::Describe() {
    return ConfigInfo::Of<CGSceneConfig>("CGSceneConfig")
        .Field("path", &CGSceneConfig::path, links::kTemplate)
        .Field("comment", &CGSceneConfig::comment);
}

ConfigInfo SceneGameConfig::Describe() {
    return ConfigInfo::Of<SceneGameConfig>("SceneGameConfig")
        .Field("name", &SceneGameConfig::name)
        .Field("path", &SceneGameConfig::path, links::kTemplate);
}

ConfigInfo EntityConfig::Describe() {
    return ConfigInfo::Of<EntityConfig>("EntityConfig")
        .Field("name", &EntityConfig::name)
        .Field("path", &EntityConfig::path, links::kTemplate);
}

// The link goes to the entity, so several rows can offer skins for the same role.
ConfigInfo PlayerSkinConfig::Describe() {
    return ConfigInfo::Of<PlayerSkinConfig>("PlayerSkinConfig")
        .Field("entity_id", &PlayerSkinConfig::entity_id, links::kRow<EntityConfig>)
        .Field("skin_name", &PlayerSkinConfig::skin_name)
        .Field("comment", &PlayerSkinConfig::comment)
        .Field("lua_face", &PlayerSkinConfig::lua_face);
}

ConfigInfo ItemConfig::Describe() {
    return ConfigInfo::Of<ItemConfig>("ItemConfig")
        .Field("name", &ItemConfig::name)
        .Field("icon", &ItemConfig::icon, links::kSprite)
        .Field("title", &ItemConfig::title, links::kText)
        .Field("content", &ItemConfig::content, links::kText);
}

// The link points back into this same table and applies to a list, so one quest can bring several
// others with it.
ConfigInfo QuestConfig::Describe() {
    return ConfigInfo::Of<QuestConfig>("QuestConfig")
        .Field("name", &QuestConfig::name)
        .Field("content", &QuestConfig::content, links::kText)
        .Field("type", &QuestConfig::type)
        .Field("sub_quest", &QuestConfig::sub_quest, links::kRow<QuestConfig>);
}

}  // namespace game
