/*
 * Hooks a sound to a key through the panel above the object; without such a panel nothing is
 * registered and the key stays silent.
 */
#include "game/ui/keys/key_sound.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/ui/panels/base_ui.h"

namespace game {

void KeySound::Describe(engine::Type<KeySound>& type) {
    type.Field("_key", &KeySound::_key)
        .Field("_sound", &KeySound::_sound)
        .Field("_diection", &KeySound::_diection);
}

void KeySound::OnEnable() {
    if (const engine::Ref<BaseUI> panel = Owner().GetComponentInParent<BaseUI>()) {
        panel->RegisterUIEvent(*this, [this](const KeyEventData& key) { OnKey(key); });
    }
}

void KeySound::OnKey(const KeyEventData& key) const {
    // The active check keeps a hidden object silent even if the panel still calls it. The
    // direction counts for the Move key alone.
    if (key.IsDown(_key) && Owner().IsActiveInHierarchy() &&
        (_key != KeyType::Move || LeansToward(key.Value2, _diection))) {
        GameUtil::PlaySoundInstance(_sound);
    }
}

}  // namespace game
