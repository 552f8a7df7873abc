#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "game/platform/first_mobile_store.h"
#include "game/platform/pc_store.h"
#include "game/platform/second_mobile_store.h"

namespace game {

/// Holds a store's answers back until a later frame, as a store that asks its servers would.
class OfflineMail {
public:
    OfflineMail();
    OfflineMail(const OfflineMail&) = delete;
    OfflineMail& operator=(const OfflineMail&) = delete;

    void Post(std::function<void()> delivery);

private:
    struct Letter {
        std::int64_t postedInFrame;
        std::function<void()> delivery;
    };
    struct Box {
        void Deliver();
        std::deque<Letter> letters;
    };

    std::shared_ptr<Box> _box = std::make_shared<Box>();
};

/// The first mobile store without its servers, for development and tests: they choose who is
/// logged in, how a login ends and what the age check answers.
class OfflineFirstMobileStore final : public FirstMobileStore {
public:
    void Initialize(const CoreOptions& core,
                    const std::optional<ComplianceOptions>& compliance) override;
    StoreAnswer<std::optional<Account>> CurrentAccount() override;
    StoreAnswer<LoginResult> Login(const std::vector<std::string>& scopes) override;
    void Logout() override;
    void StartCompliance(const std::string& unionId) override;
    void RegisterComplianceCallback(ComplianceCallback callback) override;

    /// Sends a result of the age check now, as the store does when play time runs out.
    void SendCompliance(int code, std::string message = {});

    // The stage.

    std::optional<Account> account;  ///< Who is logged in.
    LoginResult nextLogin{.account = Account{"offline-player"}};
    int complianceCode = 500;  ///< What each check answers.

    // What the game did.

    std::optional<CoreOptions> core;
    std::optional<ComplianceOptions> compliance;
    int initializations = 0;
    std::vector<std::string> scopes;  ///< Of the last login.
    std::vector<std::string> checkedUnionIds;
    int logouts = 0;

private:
    OfflineMail _mail;
    ComplianceCallback _callback;
};

/// The second mobile store without its servers: the check passes unless told to fail.
class OfflineSecondMobileStore final : public SecondMobileStore {
public:
    void Initialize(const std::string& gameId, Orientation orientation,
                    std::shared_ptr<Listener> listener) override;
    void Release() override { ++releases; }
    void FixBlackScreen() override { ++blackScreenFixes; }

    // The stage.

    bool passes = true;
    int failureCode = 1;

    // What the game did.

    std::string gameId;
    std::optional<Orientation> orientation;
    int initializations = 0;
    int releases = 0;
    int blackScreenFixes = 0;

private:
    OfflineMail _mail;
};

/// The PC store's client without its servers. Events are sent by hand and reach the handlers in
/// the next frame; the achievements are kept here.
class OfflinePcStore final : public PcStore {
public:
    struct Achievements {
        int requests = 0;
        std::set<std::string> marked;  ///< Not yet stored.
        std::set<std::string> stored;
        std::map<std::string, unsigned> progress;
    };

    std::optional<std::uint64_t> PlayerId() const override { return playerId; }
    std::unique_ptr<PlayerAchievements> AchievementsOf(std::uint64_t playerId) override;

    void SendAntiAddiction(std::string json);
    void SendSystemState(SystemState state);
    /// Any event, with what it carries.
    void Send(int eventId, Event event);

    // The stage.

    std::optional<std::uint64_t> playerId = 1;

    /// Of each player.
    std::map<std::uint64_t, Achievements> achievements;

private:
    OfflineMail _mail;
};

}  // namespace game
