/*
 * Builds a fixed list of managers on waking and passes its entries, one by one, to a caller's
 * action. An entry pairs a name and a mark with the function that asks for the instance.
 */
#include "game/boot/dynamic_script_mgr.h"

#include "game/core/cursor/cursor_manager.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/saves/game_data_manager.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

template <class T>
DynamicScript Manager(std::string_view name) {
    // `T::Instance` is stored, not called, so building the list makes no manager. The default mark
    // gives each of them order 0.
    return {name, RegisterManagerAttribute(), T::Instance};
}

}  // namespace

void DynamicScriptMgr::For(const std::function<void(const DynamicScript&)>& action) const {
    std::ranges::for_each(AllType, action);
}

void DynamicScriptMgr::Awake() {
    AllType = {
        Manager<DialogueManager>("DialogueManager"),
        Manager<CursorManager>("CursorManager"),
        Manager<SoundMgr>("SoundMgr"),
        Manager<GameDataManager>("GameDataManager"),
        Manager<GameManager>("GameManager"),
    };
}

}  // namespace game
