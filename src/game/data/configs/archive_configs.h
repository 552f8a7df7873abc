#pragma once

#include "game/data/configs/base_config.h"

namespace game {

/// A collectible of the archives book. Titles and descriptions are text ids.
struct ArchivesConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int group_type = 0;  ///< Its tab.
    int type = 0;        ///< 1 role, 2 photo, 3 pictures, 4 note, 5 game, 6 treasure.
    int priority = 0;    ///< Its order in the tab, ascending.
    int title = 0;       ///< In lists.
    int title2 = 0;      ///< Over the details.
    int icon = 0;        ///< Text id of a sprite path.
    std::vector<int> head_ids;
    int desc_1 = 0;
    std::vector<int> desc_2;  ///< Ids of `BiographyConfig`.
    int desc_3 = 0;
    int photo_id = 0;
    int photo_desc = 0;
    std::vector<int> image_config_ids;
    int note_desc = 0;
    int note_img = 0;  ///< Text id of a sprite path.
    int game_id = 0;   ///< Any but 0 shows the detail button.
    int game_title = 0;
    int game_desc = 0;
};

/// A tab of the archives book.
struct ArchivesTabConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string background;
    int select_type = 0;  ///< 1 names, 2 and 3 icons, 4 names with an information pane.
};

/// A portrait of a role.
struct ArchivesHeadConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int image = 0;       ///< Text id of a sprite path.
    int archive_id = 0;  ///< Marked as new when the portrait is unlocked.
    int title = 0;       ///< Text id of a sprite path.
    int roleName = 0;    ///< Text id.
};

/// A page of a picture entry.
struct ArchivesImageConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string image;
    int desc = 0;  ///< Text id.
};

/// A paragraph of a role's biography.
struct BiographyConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int content = 0;   ///< Text id.
    int roleName = 0;  ///< Text id.
};

/// An achievement.
struct GameArchivesConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int type = 0;
    std::string desc;
    std::string note;
};

/// A photo negative and its results.
struct PhotoConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string low_prefab;  ///< The names of the three result panels.
    std::string middle_prefab;
    std::string high_prefab;
    std::string low_photo;
    std::string middle_photo;
    std::string high_photo;
    std::string negative;
    int desc = 0;  ///< Text id.
    float invalid_value = 0.0f;
    float low_value = 0.0f;
    float middle_value = 0.0f;
    float high_value = 0.0f;
    std::string game_photo;  ///< For the developing puzzle.
    bool is_quest = false;   ///< Marked as a task until it has a result.
    int dialog = 0;          ///< Played before the first result; 0 for none.
    int archive = 0;
    int title = 0;         ///< Text id, once it has a result.
    int title_unlock = 0;  ///< Text id, before that.
};

}  // namespace game
