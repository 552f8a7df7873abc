#pragma once

#include "game/data/configs/base_config.h"

namespace game {

/// How a camera frames its target.
struct CameraConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    float size = 0.0f;             ///< Half the height of the view, in world units.
    float soft_zone_width = 0.0f;  ///< The zones are fractions of the screen.
    float soft_zone_height = 0.0f;
    float dead_zone_width = 0.0f;
    float dead_zone_height = 0.0f;
    float offset_x = 0.0f;  ///< From the target to the tracked point.
    float offset_y = 0.0f;
};

/// A page of the loading screen.
struct LoadingConfig : BaseConfig {
    static ConfigInfo Describe();

    int title = 0;  ///< Text id of the tip.
    int image = 0;  ///< Text id of a sprite path.
    std::string comment;
};

/// A location card.
struct SceneNameConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int title = 0;  ///< Text id.
    std::string image_path;
};

/// A visual effect.
struct EffectConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// A cursor.
struct CursorSkinConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// A tip bubble over an entity.
struct RoleTipsConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// An interaction prompt.
struct SceneTipsConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// The game does not read it.
struct SoundMaterialConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
};

}  // namespace game
