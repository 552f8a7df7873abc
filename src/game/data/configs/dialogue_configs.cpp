/*
 * Describes the dialogue record classes: the dialogues, their skins, sounds, locks and choice
 * icons. The order of the fields is the order in which the tables store them, and the links name
 * what the packer checks.
 */
#include "game/data/configs/dialogue_configs.h"

#include "game/data/configs/config_links.h"

namespace game {

// asset_path must lead to a ".dialogue.yaml" resource; a skin_id of 0 stands for no skin.
ConfigInfo DialogueConfig::Describe() {
    return ConfigInfo::Of<DialogueConfig>("DialogueConfig")
        .Field("asset_path", &DialogueConfig::asset_path, links::kDialogue)
        .Field("name", &DialogueConfig::name)
        .Field("comment", &DialogueConfig::comment)
        .Field("skin_id", &DialogueConfig::skin_id, links::kRow<DialogueSkinConfig>);
}

// ui_name is a bare panel name: "Box" is looked for as "UI/Box".
ConfigInfo DialogueSkinConfig::Describe() {
    return ConfigInfo::Of<DialogueSkinConfig>("DialogueSkinConfig")
        .Field("ui_name", &DialogueSkinConfig::ui_name, links::kPanel)
        .Field("name", &DialogueSkinConfig::name);
}

// The event is checked against the sound banks, not against a resource file.
ConfigInfo DialogueSoundConfig::Describe() {
    return ConfigInfo::Of<DialogueSoundConfig>("DialogueSoundConfig")
        .Field("name", &DialogueSoundConfig::name)
        .Field("sound_effect_event", &DialogueSoundConfig::sound_effect_event, links::kSoundEvent);
}

ConfigInfo DialogLockConfig::Describe() {
    return ConfigInfo::Of<DialogLockConfig>("DialogLockConfig")
        .Field("name", &DialogLockConfig::name)
        .Field("title", &DialogLockConfig::title, links::kText);
}

// A direct sprite path, so one icon serves all languages.
ConfigInfo DialogueChooseIconConfig::Describe() {
    return ConfigInfo::Of<DialogueChooseIconConfig>("DialogueChooseIconConfig")
        .Field("name", &DialogueChooseIconConfig::name)
        .Field("path", &DialogueChooseIconConfig::path, links::kSprite);
}

}  // namespace game
