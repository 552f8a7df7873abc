#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/application.h"

namespace game {

/// What the game asks of the second mobile store's SDK, which runs only an age check. A build for
/// that store provides one as a service before the first level is loaded; the sample has none.
class SecondMobileStore {
public:
    enum class Orientation { Landscape, Portrait };

    struct User {
        std::string id;
    };

    /// Hears how the check went, once for each `Initialize`.
    struct Listener {
        std::function<void(const User& user)> onSuccess;
        std::function<void(int code, const std::string& message)> onFailure;
    };

    /// Null without a store. For use on the spot.
    static SecondMobileStore* Find() {
        return engine::Application::Current().FindService<SecondMobileStore>();
    }

    virtual ~SecondMobileStore() = default;

    /// Starts the check. `gameId` is the game's id at the store, a setting.
    virtual void Initialize(const std::string& gameId, Orientation orientation,
                            std::shared_ptr<Listener> listener) = 0;
    virtual void Release() = 0;

    /// Keeps the screen from going black while the store's own views come and go.
    virtual void FixBlackScreen() = 0;
};

}  // namespace game
