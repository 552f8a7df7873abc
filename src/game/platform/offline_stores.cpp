/*
 * Imitates three stores inside the process, for runs without their servers. Requests are recorded
 * in public members, and answers are posted to an OfflineMail, whose box is emptied by a system in
 * the Tweens phase. A caller therefore gets its answer, callback or event in a later frame, never
 * during the request itself. The exception is SendCompliance, which calls back at once. Some
 * answers are fixed when asked for and others when delivered, which matters to a test that changes
 * the stage in between.
 */
#include "game/platform/offline_stores.h"

#include "engine/object/clock.h"

namespace game {

// The system holds the box weakly: once the mail is destroyed the lock fails, and later runs do
// nothing.
OfflineMail::OfflineMail() {
    engine::Application::Current().AddSystem(engine::Phase::Tweens,
                                             [box = std::weak_ptr<Box>(_box)] {
                                                 if (const auto open = box.lock()) {
                                                     open->Deliver();
                                                 }
                                             });
}

void OfflineMail::Post(std::function<void()> delivery) {
    _box->letters.push_back({engine::Time::Frame(), std::move(delivery)});
}

/// A delivery may post more, which wait for a later frame.
void OfflineMail::Box::Deliver() {
    const std::int64_t frame = engine::Time::Frame();
    // Letters are queued in frame order, so the first one from the current frame ends the loop.
    // One posted in frame 10 fails 10 < 10 and goes out in frame 11, where 10 < 11 holds.
    while (!letters.empty() && letters.front().postedInFrame < frame) {
        // The letter leaves the queue before it runs, so it cannot be delivered twice whatever the
        // delivery does to the queue.
        const std::function<void()> delivery = std::move(letters.front().delivery);
        letters.pop_front();
        delivery();
    }
}

void OfflineFirstMobileStore::Initialize(
    const CoreOptions& coreOptions, const std::optional<ComplianceOptions>& complianceOptions) {
    core = coreOptions;
    compliance = complianceOptions;
    ++initializations;
}

StoreAnswer<std::optional<FirstMobileStore::Account>> OfflineFirstMobileStore::CurrentAccount() {
    StoreAnswer<std::optional<Account>> answer;
    // Copies the account now: a logout before the delivery does not alter this answer.
    _mail.Post([answer, now = account] { answer.Give(now); });
    return answer;
}

StoreAnswer<FirstMobileStore::LoginResult> OfflineFirstMobileStore::Login(
    const std::vector<std::string>& loginScopes) {
    scopes = loginScopes;
    StoreAnswer<LoginResult> answer;
    // Unlike CurrentAccount, this reads `nextLogin` on delivery, so it can still be changed after
    // the call. A login without an account leaves the present one logged in.
    _mail.Post([this, answer] {
        if (nextLogin.account) {
            account = nextLogin.account;
        }
        answer.Give(nextLogin);
    });
    return answer;
}

void OfflineFirstMobileStore::Logout() {
    account.reset();
    ++logouts;
}

void OfflineFirstMobileStore::StartCompliance(const std::string& unionId) {
    checkedUnionIds.push_back(unionId);
    // The code is fixed at the call, but the callback is looked up on delivery, so one registered
    // in between gets the result.
    _mail.Post([this, code = complianceCode] { SendCompliance(code); });
}

void OfflineFirstMobileStore::RegisterComplianceCallback(ComplianceCallback callback) {
    _callback = std::move(callback);
}

void OfflineFirstMobileStore::SendCompliance(int code, std::string message) {
    if (_callback) {
        _callback(code, message);
    }
}

void OfflineSecondMobileStore::Initialize(const std::string& id, Orientation screen,
                                          std::shared_ptr<Listener> listener) {
    gameId = id;
    orientation = screen;
    ++initializations;
    // `passes` and `failureCode` are read on delivery. The captured pointer keeps the listener
    // alive until then, and a null listener or an empty handler is skipped.
    _mail.Post([this, listener] {
        if (passes && listener && listener->onSuccess) {
            listener->onSuccess({.id = "offline-user"});
        } else if (!passes && listener && listener->onFailure) {
            listener->onFailure(failureCode, "offline check refused");
        }
    });
}

namespace {

class OfflineAchievements final : public PlayerAchievements {
public:
    explicit OfflineAchievements(OfflinePcStore::Achievements& record) : _record(record) {}

    void Request() override { ++_record.requests; }
    void MarkAchieved(std::string_view name) override { _record.marked.emplace(name); }
    void Store() override {
        // merge leaves behind names that are already stored, so the clear is needed. With A and B
        // marked and A stored, B moves over, A stays in `marked` and is then dropped.
        _record.stored.merge(_record.marked);
        _record.marked.clear();
    }
    void ReportProgress(std::string_view name, unsigned count) override {
        _record.progress[std::string(name)] = count;
    }

private:
    // Refers into the store's map, whose entries stay in place when players are added. This object
    // must not outlive the store or that entry.
    OfflinePcStore::Achievements& _record;
};

}  // namespace

std::unique_ptr<PlayerAchievements> OfflinePcStore::AchievementsOf(std::uint64_t player) {
    // A player asked for the first time gets an empty record; later objects for the same player
    // share it.
    return std::make_unique<OfflineAchievements>(achievements[player]);
}

void OfflinePcStore::SendAntiAddiction(std::string json) {
    Send(kAntiAddictionEvent, {.json = std::move(json)});
}

void OfflinePcStore::SendSystemState(SystemState state) {
    Send(kSystemStateEvent, {.state = state});
}

void OfflinePcStore::Send(int eventId, Event event) {
    _mail.Post([this, eventId, event = std::move(event)] { Dispatch(eventId, event); });
}

}  // namespace game
