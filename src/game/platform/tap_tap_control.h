#pragma once

#include <string>

#include "game/core/singles/single_mono.h"
#include "game/platform/first_mobile_store.h"

namespace game {

/// The game's side of the first mobile store: it starts the store's SDK, logs the player in,
/// has the store check the account's age, and turns the check's results into steps of the start
/// menu, a log-out or the notice that stops the play.
class TapTapControl final : public SingleMono<TapTapControl> {
public:
    /// Starts the SDK and has the check's results come here.
    void ToInit();
    void StartAsync();

    /// Starts the check with the account that is logged in, or logs one in first. Failures only
    /// log: the player can try again.
    engine::Routine Login();

    /// Whether an account is logged in already; its check is then under way.
    StoreAnswer<bool> CheckCanLoginAsync();

    /// Of the store's account, for the options and for the notice that switches accounts.
    void Logout();

    /// What the check's result `code` does.
    void OnCompliance(int code);

private:
    engine::Routine CheckAccount(StoreAnswer<bool> answer);
    void StartCompliance(const std::string& unionId);

    FirstMobileStore::ComplianceCallback _complianceCallback;
};

}  // namespace game
