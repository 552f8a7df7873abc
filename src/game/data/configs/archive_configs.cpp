/*
 * Describes the record classes behind the archives book, its photos and the achievements. Each
 * Describe names a table and chains its fields after the id that ConfigInfo adds.
 * BaseConfig::Serialize reads values in that same sequence and the stream carries no names, so
 * moving, adding or removing a Field call changes how existing tables are read. The optional third
 * argument says what a value leads to, for the check when packing; a field without it gets no such
 * check.
 */
#include "game/data/configs/archive_configs.h"

#include "game/data/configs/config_links.h"
#include "game/data/configs/dialogue_configs.h"

namespace game {

// This class and ArchivesHeadConfig link to each other. That works because a link holds the
// address of InfoOf and does not call it, so building one description does not start the other.
// For the lists, the row link concerns the ids inside: desc_2 with {5, 8} needs rows 5 and 8 of
// BiographyConfig.
ConfigInfo ArchivesConfig::Describe() {
    return ConfigInfo::Of<ArchivesConfig>("ArchivesConfig")
        .Field("name", &ArchivesConfig::name)
        .Field("group_type", &ArchivesConfig::group_type, links::kRow<ArchivesTabConfig>)
        .Field("type", &ArchivesConfig::type)
        .Field("priority", &ArchivesConfig::priority)
        .Field("title", &ArchivesConfig::title, links::kText)
        .Field("title2", &ArchivesConfig::title2, links::kText)
        .Field("icon", &ArchivesConfig::icon, links::kLocalSprite)
        .Field("head_ids", &ArchivesConfig::head_ids, links::kRow<ArchivesHeadConfig>)
        .Field("desc_1", &ArchivesConfig::desc_1, links::kText)
        .Field("desc_2", &ArchivesConfig::desc_2, links::kRow<BiographyConfig>)
        .Field("desc_3", &ArchivesConfig::desc_3, links::kText)
        .Field("photo_id", &ArchivesConfig::photo_id, links::kRow<PhotoConfig>)
        .Field("photo_desc", &ArchivesConfig::photo_desc, links::kText)
        .Field("image_config_ids", &ArchivesConfig::image_config_ids,
               links::kRow<ArchivesImageConfig>)
        .Field("note_desc", &ArchivesConfig::note_desc, links::kText)
        .Field("note_img", &ArchivesConfig::note_img, links::kLocalSprite)
        .Field("game_id", &ArchivesConfig::game_id)
        .Field("game_title", &ArchivesConfig::game_title, links::kText)
        .Field("game_desc", &ArchivesConfig::game_desc, links::kText);
}

// The background is a sprite path in the record itself, so it does not vary with the language.
// select_type is a plain mode number and leads nowhere.
ConfigInfo ArchivesTabConfig::Describe() {
    return ConfigInfo::Of<ArchivesTabConfig>("ArchivesTabConfig")
        .Field("background", &ArchivesTabConfig::background, links::kSprite)
        .Field("select_type", &ArchivesTabConfig::select_type);
}

// Unlike the title of ArchivesConfig, the title here is a picture: its id leads to a text that
// holds a sprite path. roleName is an ordinary text.
ConfigInfo ArchivesHeadConfig::Describe() {
    return ConfigInfo::Of<ArchivesHeadConfig>("ArchivesHeadConfig")
        .Field("name", &ArchivesHeadConfig::name)
        .Field("image", &ArchivesHeadConfig::image, links::kLocalSprite)
        .Field("archive_id", &ArchivesHeadConfig::archive_id, links::kRow<ArchivesConfig>)
        .Field("title", &ArchivesHeadConfig::title, links::kLocalSprite)
        .Field("roleName", &ArchivesHeadConfig::roleName, links::kText);
}

// The picture is a direct path, shared by all languages; only its description goes through a text
// id.
ConfigInfo ArchivesImageConfig::Describe() {
    return ConfigInfo::Of<ArchivesImageConfig>("ArchivesImageConfig")
        .Field("name", &ArchivesImageConfig::name)
        .Field("image", &ArchivesImageConfig::image, links::kSprite)
        .Field("desc", &ArchivesImageConfig::desc, links::kText);
}

// Rows are reached through the desc_2 list of ArchivesConfig.
ConfigInfo BiographyConfig::Describe() {
    return ConfigInfo::Of<BiographyConfig>("BiographyConfig")
        .Field("name", &BiographyConfig::name)
        .Field("content", &BiographyConfig::content, links::kText)
        .Field("roleName", &BiographyConfig::roleName, links::kText);
}

// desc and note are strings stored in the record, not text ids as in the other classes here, so
// they have no link.
ConfigInfo GameArchivesConfig::Describe() {
    return ConfigInfo::Of<GameArchivesConfig>("GameArchivesConfig")
        .Field("name", &GameArchivesConfig::name)
        .Field("type", &GameArchivesConfig::type)
        .Field("desc", &GameArchivesConfig::desc)
        .Field("note", &GameArchivesConfig::note);
}

// The prefabs are bare panel names, to which the link adds "UI/" for the check, while the photos
// and the negative are full sprite paths. A dialog of 0 passes as no dialogue; another value must
// be a row of DialogueConfig.
ConfigInfo PhotoConfig::Describe() {
    return ConfigInfo::Of<PhotoConfig>("PhotoConfig")
        .Field("name", &PhotoConfig::name)
        .Field("low_prefab", &PhotoConfig::low_prefab, links::kPanel)
        .Field("middle_prefab", &PhotoConfig::middle_prefab, links::kPanel)
        .Field("high_prefab", &PhotoConfig::high_prefab, links::kPanel)
        .Field("low_photo", &PhotoConfig::low_photo, links::kSprite)
        .Field("middle_photo", &PhotoConfig::middle_photo, links::kSprite)
        .Field("high_photo", &PhotoConfig::high_photo, links::kSprite)
        .Field("negative", &PhotoConfig::negative, links::kSprite)
        .Field("desc", &PhotoConfig::desc, links::kText)
        .Field("invalid_value", &PhotoConfig::invalid_value)
        .Field("low_value", &PhotoConfig::low_value)
        .Field("middle_value", &PhotoConfig::middle_value)
        .Field("high_value", &PhotoConfig::high_value)
        .Field("game_photo", &PhotoConfig::game_photo, links::kSprite)
        .Field("is_quest", &PhotoConfig::is_quest)
        .Field("dialog", &PhotoConfig::dialog, links::kRow<DialogueConfig>)
        .Field("archive", &PhotoConfig::archive)
        .Field("title", &PhotoConfig::title, links::kText)
        .Field("title_unlock", &PhotoConfig::title_unlock, links::kText);
}

}  // namespace game
