/*
 * Opens a puzzle by its config id: it looks up the config, shows the prefab, sets the layer,
 * initializes the panel and announces it with an event. A missing config or panel gives a warning
 * and a null result, and finish is then dropped uncalled. The time logged covers the whole path up
 * to the end of Initialize.
 */
#include <chrono>

#include "game/core/events/event_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game {

engine::Ref<LittleGamePanel> LittleGamePanel::Open(int id, std::function<void()> finish,
                                                   int layer) {
    const auto started = std::chrono::steady_clock::now();
    const auto config = ConfigMgr::Instance().GetConfig<LittleGameConfig>(id);
    if (!config) {
        Log::Waring(fmt::format("未找到小游戏:{0}", id));
        return nullptr;
    }
    // The record is loaded through the callback given to Show, ahead of Initialize. A prefab of
    // another panel type fails the cast and ends as a null panel below.
    const auto panel = GameUI::Show(config->prefab_name, [id](BaseUI& shown) {
                           if (auto* puzzle = dynamic_cast<LittleGamePanel*>(&shown)) {
                               puzzle->PreloadData(id);
                           }
                       }).As<LittleGamePanel>();
    if (!panel) {
        Log::Waring(fmt::format("未找到小游戏:{0} 预设加载失败:{1}", id, config->prefab_name));
        return nullptr;
    }
    panel->SetLayer(layer);
    panel->Initialize(id, std::move(finish));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    Log::Info(fmt::format("加载小游戏: [{0}] {1} 用时:{2}", config->prefab_name, config->name,
                          took.count()),
              nullptr, /*colorStyle=*/3);
    EventMgr::Send(EventList::OnLittleGameOpen, id);
    return panel;
}

}  // namespace game
