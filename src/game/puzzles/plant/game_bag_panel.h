#pragma once

#include "game/ui/panels/base_ui.h"

namespace game {

/// The bag of the plant-growing game. While one is out in the scene the tab menu stays shut.
// TODO: the bag's slots, its shortcuts and the item in hand, when the plant-growing game is built.
class GameBagPanel : public BaseUI {
public:
    static void Describe(engine::Type<GameBagPanel>& type);
};

}  // namespace game
