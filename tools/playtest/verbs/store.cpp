/*
 * Adds the script verbs that run the game against an offline store. "store" only prepares the next
 * run, where the chosen store is provided and the game is told which build it is. The other verbs
 * act on the store that is on, setting the answers it will give, making it send events, or reading
 * its account and achievements, so a script calls "store" before them.
 */
#include "game/boot/main_game.h"
#include "game/platform/offline_stores.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace game;

namespace {

constexpr int kFirstMobileStore = 1;
constexpr int kSecondMobileStore = 2;
constexpr int kPassed = 500;

// Starts the play before looking, since a prepared store is provided only when the run begins. The
// cast gives null both when no store is found and when another class of store is on, so both cases
// end in the same error.
template <class Offline, class Interface>
Offline& Require(Play& play, std::string_view kind) {
    play.Start();
    if (auto* store = dynamic_cast<Offline*>(Interface::Find())) {
        return *store;
    }
    throw std::logic_error(fmt::format("no {} store is on: call store(\"{}\") first", kind, kind));
}

OfflineFirstMobileStore& First(Play& play) {
    return Require<OfflineFirstMobileStore, FirstMobileStore>(play, "first");
}

OfflinePcStore& Pc(Play& play) {
    return Require<OfflinePcStore, PcStore>(play, "pc");
}

/// Switches the entry object to that store's build, with the store offline.
void UseStore(Play& play, const std::string& kind, std::optional<std::string> who) {
    if (kind == "first") {
        // `who` is captured by value because the callback must not depend on this call's
        // arguments.
        play.PrepareNextRun([who] {
            auto& store =
                engine::Application::Current().Provide<FirstMobileStore, OfflineFirstMobileStore>();
            if (who) {
                store.account = FirstMobileStore::Account{*who};
            }
            MainGame::Instance().SDKType = kFirstMobileStore;
        });
    } else if (kind == "second") {
        play.PrepareNextRun([] {
            engine::Application::Current().Provide<SecondMobileStore, OfflineSecondMobileStore>();
            MainGame::Instance().SDKType = kSecondMobileStore;
        });
    } else if (kind == "pc") {
        // Parsed here and not in the callback, so text that is not a number throws from the
        // "store" call itself. "42" gives player 42, and no text gives player 1.
        const std::uint64_t player = who ? std::stoull(*who) : 1;
        play.PrepareNextRun([player] {
            engine::Application::Current().Provide<PcStore, OfflinePcStore>().playerId = player;
            MainGame::Instance().UsePcStore();
        });
    } else {
        throw std::invalid_argument(
            fmt::format("unknown store '{}': it is \"first\", \"second\" or \"pc\"", kind));
    }
}

// `text` is the account for "ok" and the message for "error"; "cancel" ignores it. Members not
// named keep their defaults.
FirstMobileStore::LoginResult LoginOf(const std::string& outcome, std::optional<std::string> text) {
    if (outcome == "ok") {
        return {.account = FirstMobileStore::Account{text.value_or("offline-player")}};
    }
    if (outcome == "cancel") {
        return {.cancelled = true};
    }
    if (outcome == "error") {
        return {.error = text.value_or("offline failure")};
    }
    throw std::invalid_argument(
        fmt::format("unknown login '{}': it is \"ok\", \"cancel\" or \"error\"", outcome));
}

}  // namespace

void DefineStoreVerbs(Script& script, Play& play) {
    script.Define("store", [&](const std::string& kind, std::optional<std::string> who) {
        UseStore(play, kind, std::move(who));
    });

    script.Define("store_login", [&](const std::string& outcome, std::optional<std::string> text) {
        First(play).nextLogin = LoginOf(outcome, std::move(text));
    });
    script.Define("store_check", [&](int code) {
        play.Start();
        // The second store is tried first; otherwise `First` takes the code or throws. On the
        // second store 500 passes, while 300 sets `passes` to false and `failureCode` to 300.
        if (auto* second = dynamic_cast<OfflineSecondMobileStore*>(SecondMobileStore::Find())) {
            second->passes = code == kPassed;
            second->failureCode = code;
        } else {
            First(play).complianceCode = code;
        }
    });
    script.Define("store_send", [&](int code) {
        First(play).SendCompliance(code);
        play.Step();
    });
    script.Define("store_account", [&] {
        const auto& account = First(play).account;
        return account ? account->unionId : std::string();
    });

    script.Define("store_event",
                  [&](const std::string& json) { Pc(play).SendAntiAddiction(json); });
    script.Define("store_state", [&](int state) {
        Pc(play).SendSystemState(static_cast<PcStore::SystemState>(state));
    });
    script.Define("achievements", [&] {
        OfflinePcStore& store = Pc(play);
        // Key 0 is used when the store has no player id.
        const auto& record = store.achievements[store.playerId.value_or(0)];
        return std::vector<std::string>(record.stored.begin(), record.stored.end());
    });
    script.Define("achievement_progress", [&](const std::string& name) {
        OfflinePcStore& store = Pc(play);
        const auto& progress = store.achievements[store.playerId.value_or(0)].progress;
        const auto found = progress.find(name);
        // -1 means nothing is recorded under that name, which a script can tell from a recorded 0.
        return found == progress.end() ? -1 : static_cast<int>(found->second);
    });
}

}  // namespace playtest
