/*
 * Runs the second mobile store's age check and, a moment after it passes, moves the start menu on.
 * InitSDK hands the store a listener, and its success callback starts DelayStart as a routine on
 * this object. The store is looked up anew for each call, and without one the call only logs an
 * error.
 */
#include "game/platform/single_demo.h"

#include "engine/object/describe.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/platform/second_mobile_store.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

SecondMobileStore* Store() {
    SecondMobileStore* store = SecondMobileStore::Find();
    if (!store) {
        Log::Error("第二个移动商店的SDK不存在");
    }
    return store;
}

}  // namespace

void SingleDemo::InitSDK() {
    SecondMobileStore* store = Store();
    if (!store) {
        return;
    }
    auto listener = std::make_shared<SecondMobileStore::Listener>();
    // The answer may come after this object has gone, so the callback holds a Ref and tests it
    // before starting the routine.
    listener->onSuccess = [self = engine::Ref<SingleDemo>(this)](const SecondMobileStore::User&) {
        if (self) {
            self->StartRoutine(self->DelayStart());
        }
    };
    // The menu keeps showing its button, which starts the check again.
    listener->onFailure = [](int, const std::string&) {};
    store->Initialize(MainGame::Instance().StoreGameId(), SecondMobileStore::Orientation::Landscape,
                      std::move(listener));
}

engine::Routine SingleDemo::DelayStart() {
    constexpr float kDelay = 0.1f;
    co_await GameUtil::WaitForSeconds(kDelay);
    if (const engine::Ref<StartPanel> menu = GameUI::FindUI<StartPanel>()) {
        menu->ToStart();
    } else {
        GameUI::Show("SettingPanel");
    }
}

void SingleDemo::Release() {
    if (SecondMobileStore* store = Store()) {
        store->Release();
    }
}

}  // namespace game
