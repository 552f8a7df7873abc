#pragma once

#include "game/data/configs/base_config.h"

namespace game {

/// A puzzle.
struct LittleGameConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string prefab_name;  ///< Its panel's name.
    std::string name;
};

/// A reading page that a puzzle opens.
struct LittleGameCheckConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int title = 0;         ///< Text id; 0 hides the title.
    int content = 0;       ///< Text id.
    int contentRight = 0;  ///< Text id of a second column, or 0.
    int typeLeft = 0;      ///< 1 justified, 2 centred, 3 left.
    int typeRight = 0;
};

/// A snooker table.
struct SnookerGameCnfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// The icon of an item that the push-box role carries.
struct PushBoxItemConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// A prompt of a plant box.
struct PlantTipsConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

/// What is planted for the handheld item of that id.
struct PlantRelationConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string RelationPath;
};

/// An item of the plant game. Its texts are shown as they are stored.
struct PlantItemConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string notes;
    std::string name;
    std::string icon;
    std::string title;
    std::string content;
    float durable = 0.0f;  ///< When it is new.
    int type = 0;
    int subType = 0;
    int food = 0;  ///< 1 if it can be eaten.
    int subSortWeight = 0;
    int grade = 0;
    float price = 0.0f;
    int maxNumber = 0;
};

}  // namespace game
