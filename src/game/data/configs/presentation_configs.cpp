/*
 * Describes the tables for cameras, loading pages, location cards, effects, cursors and tips. Each
 * Describe builds a ConfigInfo in one chain that pairs a column's name with the member that
 * receives it. Where a value refers to something else, the pair also carries a link, which tells a
 * path or text id from a plain string or number.
 */
#include "game/data/configs/presentation_configs.h"

#include "game/data/configs/config_links.h"

namespace game {

// The zones are fractions of the screen, so a width of 0.5 spans half of it.
ConfigInfo CameraConfig::Describe() {
    return ConfigInfo::Of<CameraConfig>("CameraConfig")
        .Field("name", &CameraConfig::name)
        .Field("size", &CameraConfig::size)
        .Field("soft_zone_width", &CameraConfig::soft_zone_width)
        .Field("soft_zone_height", &CameraConfig::soft_zone_height)
        .Field("dead_zone_width", &CameraConfig::dead_zone_width)
        .Field("dead_zone_height", &CameraConfig::dead_zone_height)
        .Field("offset_x", &CameraConfig::offset_x)
        .Field("offset_y", &CameraConfig::offset_y);
}

// The image takes two steps: its number selects a text, and that text is the sprite's path, so the
// picture can differ by language.
ConfigInfo LoadingConfig::Describe() {
    return ConfigInfo::Of<LoadingConfig>("LoadingConfig")
        .Field("title", &LoadingConfig::title, links::kText)
        .Field("image", &LoadingConfig::image, links::kLocalSprite)
        .Field("comment", &LoadingConfig::comment);
}

// Here the row holds the sprite's path itself, while the title still goes through a text id.
ConfigInfo SceneNameConfig::Describe() {
    return ConfigInfo::Of<SceneNameConfig>("SceneNameConfig")
        .Field("name", &SceneNameConfig::name)
        .Field("title", &SceneNameConfig::title, links::kText)
        .Field("image_path", &SceneNameConfig::image_path, links::kSprite);
}

ConfigInfo EffectConfig::Describe() {
    return ConfigInfo::Of<EffectConfig>("EffectConfig")
        .Field("name", &EffectConfig::name)
        .Field("path", &EffectConfig::path, links::kTemplate);
}

ConfigInfo CursorSkinConfig::Describe() {
    return ConfigInfo::Of<CursorSkinConfig>("CursorSkinConfig")
        .Field("name", &CursorSkinConfig::name)
        .Field("path", &CursorSkinConfig::path, links::kTemplate);
}

ConfigInfo RoleTipsConfig::Describe() {
    return ConfigInfo::Of<RoleTipsConfig>("RoleTipsConfig")
        .Field("name", &RoleTipsConfig::name)
        .Field("path", &RoleTipsConfig::path, links::kTemplate);
}

ConfigInfo SceneTipsConfig::Describe() {
    return ConfigInfo::Of<SceneTipsConfig>("SceneTipsConfig")
        .Field("name", &SceneTipsConfig::name)
        .Field("path", &SceneTipsConfig::path, links::kTemplate);
}

ConfigInfo SoundMaterialConfig::Describe() {
    return ConfigInfo::Of<SoundMaterialConfig>("SoundMaterialConfig")
        .Field("name", &SoundMaterialConfig::name);
}

}  // namespace game
