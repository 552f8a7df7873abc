#include "game/puzzles/plant/game_bag_panel.h"

#include "engine/object/describe.h"

namespace game {

void GameBagPanel::Describe(engine::Type<GameBagPanel>& type) {
    type.Base<BaseUI>();
}

}  // namespace game
