#pragma once

#include "game/data/configs/base_config.h"

namespace game {

/// A level.
struct SceneConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string path;
    std::string comment;
    int title = 0;           ///< Text id.
    std::string role_1_mat;  ///< The material of entity 101 (not 1) here, if any.
    std::string role_2_mat;  ///< That of entity 1.
    int chapter = 0;         ///< 0 for none: entering it never changes the chapter.
    std::string tabname;     ///< The sprite that names the level on the item panel.
};

/// How a new world of a chapter starts.
struct ChapterConfig : BaseConfig {
    static ConfigInfo Describe();

    int default_scene = 0;
    int default_role = 0;
    float init_pos_x = 0.0f;  ///< Used when the level has no creation marker.
    float init_pos_y = 0.0f;
    int save_point = 0;
    std::string skin;  ///< Empty keeps the skin of the role.
    std::string conmment;
};

/// An entry of the chapter panel. Its id is also the key that unlocks it.
struct ChapterSeletionConfig : BaseConfig {
    static ConfigInfo Describe();

    int name = 0;
    int group = 0;  ///< Its page, from 1.
    int capter_id = 0;
    std::string comment;
};

/// The game does not read it.
struct ChapterLoadingConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
};

/// An automatic save point.
struct SavePointConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    bool is_obsolete = false;
    std::string remarks;
    bool can_overlay = false;  ///< It may save again after it has been used.
    int title = 0;             ///< Text id.
    int version = 0;           ///< A world saved here with a lower one is not loaded.
};

/// A global state of the world.
struct GlobalStateDefine : BaseConfig {
    static ConfigInfo Describe();

    std::string comment;
    int default_value = 0;
};

/// A scene event.
struct SceneEventDefineConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string comment;
};

/// A cut-scene.
struct CGSceneConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string path;
    std::string comment;
};

/// A game that replaces the level.
struct SceneGameConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// A kind of entity.
struct EntityConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// A skin of a player role.
struct PlayerSkinConfig : BaseConfig {
    static ConfigInfo Describe();

    int entity_id = 0;
    std::string skin_name;
    std::string comment;
    int lua_face = 0;  ///< The face that dialogue scripts see.
};

/// An inventory item.
struct ItemConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string icon;
    int title = 0;    ///< Text id.
    int content = 0;  ///< Text id.
};

/// A quest.
struct QuestConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int content = 0;  ///< Text id.
    int type = 0;
    std::vector<int> sub_quest;  ///< Accepted together with it.
};

}  // namespace game
