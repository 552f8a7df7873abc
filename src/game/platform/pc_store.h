#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/application.h"
#include "engine/object/signal.h"

namespace game {

/// One player's achievements at the PC store. No request waits for its answer.
class PlayerAchievements {
public:
    virtual ~PlayerAchievements() = default;

    virtual void Request() = 0;
    /// Here only, until `Store`.
    virtual void MarkAchieved(std::string_view name) = 0;
    virtual void Store() = 0;
    virtual void ReportProgress(std::string_view name, unsigned count) = 0;
};

/// What the game asks of the PC store's client. A build for that store provides one as a service
/// before the first level is loaded; the sample has none.
///
/// The client reports events by id; a handler hears those of the id that it was added for.
class PcStore {
public:
    enum class SystemState {
        Unknown = 0,
        Online = 1,
        Offline = 2,
        Exited = 3,
        AntiAddictionExit = 4
    };

    static constexpr int kSystemStateEvent = 2;
    static constexpr int kAntiAddictionEvent = 29002;  ///< Custom actions against long play.

    /// What an event carries: JSON for the anti-addiction event, a state for the other.
    struct Event {
        std::string json;
        SystemState state = SystemState::Unknown;
    };

    using Handler = std::function<void(int eventId, const Event& event)>;

    /// Null without a store. For use on the spot.
    static PcStore* Find() { return engine::Application::Current().FindService<PcStore>(); }

    virtual ~PcStore() = default;

    /// Nothing while nobody is logged in.
    virtual std::optional<std::uint64_t> PlayerId() const = 0;

    /// Null if the store keeps no achievements.
    virtual std::unique_ptr<PlayerAchievements> AchievementsOf(std::uint64_t playerId) = 0;

    /// It hears the events of that id until `owner` ends.
    void AddHandler(int eventId, const engine::Object& owner, Handler handler) {
        _handlers[eventId].Connect(owner, std::move(handler));
    }

protected:
    /// For the client's pump, on the main thread.
    void Dispatch(int eventId, const Event& event) {
        if (const auto handlers = _handlers.find(eventId); handlers != _handlers.end()) {
            handlers->second.Emit(eventId, event);
        }
    }

private:
    std::map<int, engine::Signal<int, const Event&>> _handlers;
};

}  // namespace game
