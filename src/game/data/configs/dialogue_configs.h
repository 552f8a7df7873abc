#pragma once

#include "game/data/configs/base_config.h"

namespace game {

/// A dialogue.
struct DialogueConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string asset_path;  ///< Its graph.
    std::string name;
    std::string comment;
    int skin_id = 0;  ///< Without such a row, skin 1.
};

/// A look of the dialogue panel.
struct DialogueSkinConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string ui_name;  ///< The panel's name.
    std::string name;
};

/// A sound that a dialogue node plays.
struct DialogueSoundConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string sound_effect_event;
};

/// A lock on dialogue choices. An id without a row is never locked.
struct DialogLockConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    int title = 0;  ///< Text id, for the unlock toast.
};

/// An icon of a choice button.
struct DialogueChooseIconConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string path;
};

}  // namespace game
