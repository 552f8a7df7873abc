/*
 * Describes the tables of the puzzles, from the panels and reading pages to the snooker, push-box
 * and plant games. Each Describe pairs column names with members and adds a link where the value
 * names a panel, a text, a sprite or a template. Columns without a link are taken as they stand,
 * so the choice of link decides what a value refers to.
 */
#include "game/data/configs/puzzle_configs.h"

#include "game/data/configs/config_links.h"

namespace game {

ConfigInfo LittleGameConfig::Describe() {
    return ConfigInfo::Of<LittleGameConfig>("LittleGameConfig")
        .Field("prefab_name", &LittleGameConfig::prefab_name, links::kPanel)
        .Field("name", &LittleGameConfig::name);
}

// The two type columns are alignment codes and not ids, hence no link: 2 centres a column of text.
ConfigInfo LittleGameCheckConfig::Describe() {
    return ConfigInfo::Of<LittleGameCheckConfig>("LittleGameCheckConfig")
        .Field("name", &LittleGameCheckConfig::name)
        .Field("title", &LittleGameCheckConfig::title, links::kText)
        .Field("content", &LittleGameCheckConfig::content, links::kText)
        .Field("contentRight", &LittleGameCheckConfig::contentRight, links::kText)
        .Field("typeLeft", &LittleGameCheckConfig::typeLeft)
        .Field("typeRight", &LittleGameCheckConfig::typeRight);
}

ConfigInfo SnookerGameCnfig::Describe() {
    return ConfigInfo::Of<SnookerGameCnfig>("SnookerGameCnfig")
        .Field("name", &SnookerGameCnfig::name)
        .Field("path", &SnookerGameCnfig::path, links::kTemplate);
}

ConfigInfo PushBoxItemConfig::Describe() {
    return ConfigInfo::Of<PushBoxItemConfig>("PushBoxItemConfig")
        .Field("name", &PushBoxItemConfig::name)
        .Field("path", &PushBoxItemConfig::path, links::kTemplate);
}

ConfigInfo PlantTipsConfig::Describe() {
    return ConfigInfo::Of<PlantTipsConfig>("PlantTipsConfig")
        .Field("name", &PlantTipsConfig::name)
        .Field("path", &PlantTipsConfig::path, links::kTemplate);
}

// The row's own id is the handheld item's id, so no column repeats it.
ConfigInfo PlantRelationConfig::Describe() {
    return ConfigInfo::Of<PlantRelationConfig>("PlantRelationConfig")
        .Field("name", &PlantRelationConfig::name)
        .Field("RelationPath", &PlantRelationConfig::RelationPath, links::kTemplate);
}

// The title and content are strings that are shown as stored. A text link would be wrong here,
// unlike in the tables where these columns are text ids.
ConfigInfo PlantItemConfig::Describe() {
    return ConfigInfo::Of<PlantItemConfig>("PlantItemConfig")
        .Field("notes", &PlantItemConfig::notes)
        .Field("name", &PlantItemConfig::name)
        .Field("icon", &PlantItemConfig::icon, links::kSprite)
        .Field("title", &PlantItemConfig::title)
        .Field("content", &PlantItemConfig::content)
        .Field("durable", &PlantItemConfig::durable)
        .Field("type", &PlantItemConfig::type)
        .Field("subType", &PlantItemConfig::subType)
        .Field("food", &PlantItemConfig::food)
        .Field("subSortWeight", &PlantItemConfig::subSortWeight)
        .Field("grade", &PlantItemConfig::grade)
        .Field("price", &PlantItemConfig::price)
        .Field("maxNumber", &PlantItemConfig::maxNumber);
}

}  // namespace game
