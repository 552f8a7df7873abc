#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
class PcStore {
public:
    enum class SystemState { Unknown = 0, Online = 1, Offline = 2, Exited = 3 };

    /// Null without a store. For use on the spot.
    static PcStore* Find() { return engine::Application::Current().FindService<PcStore>(); }

    virtual ~PcStore() = default;

    /// Nothing while nobody is logged in.
    virtual std::optional<std::uint64_t> PlayerId() const = 0;

    /// Null if the store keeps no achievements.
    virtual std::unique_ptr<PlayerAchievements> AchievementsOf(std::uint64_t playerId) = 0;

    engine::Signal<std::string_view> antiAddictionActions;  ///< As JSON.
    engine::Signal<SystemState> systemStateChanged;
};

}  // namespace game
