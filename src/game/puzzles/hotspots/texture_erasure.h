#pragma once

#include "game/data/records/save_hooks.h"
#include "game/puzzles/hotspots/little_game_trigger.h"

namespace game {

/// A hotspot that is rubbed away. It keeps an empty record of its own in the puzzle's.
class TextureErasure final : public LittleGameTrigger, public ICustomSave {
public:
    static void Describe(engine::Type<TextureErasure>& type);

    void Save(CommonData& /*data*/) override {}
    void Load(const CommonData& /*data*/) override {}
};

}  // namespace game
