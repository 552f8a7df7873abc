#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/application.h"
#include "game/platform/store_answer.h"

namespace game {

/// What the game asks of the first mobile store's SDK: a store account, its login, and the age
/// check that the store runs on that account. A build for that store provides one as a service
/// before the first level is loaded; the sample has none.
class FirstMobileStore {
public:
    struct Account {
        std::string unionId;
    };

    enum class Region { MainlandChina, Overseas };
    enum class Language { ChineseSimplified, English };

    /// The client id and token are secrets of the game's: never log them.
    struct CoreOptions {
        std::string clientId;
        std::string clientToken;
        bool logging = false;
        Region region = Region::MainlandChina;
        Language language = Language::ChineseSimplified;
    };

    struct ComplianceOptions {
        bool showSwitchAccount = true;
        bool useAgeRange = true;
    };

    struct LoginResult {
        std::optional<Account> account;  ///< Nothing if it failed.
        bool cancelled = false;          ///< By the player; otherwise `error` says why.
        std::string error;
    };

    /// A result code of the age check, and the store's message.
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    /// Null without a store. For use on the spot.
    static FirstMobileStore* Find() {
        return engine::Application::Current().FindService<FirstMobileStore>();
    }

    virtual ~FirstMobileStore() = default;

    /// Without compliance options, the age check is not set up.
    virtual void Initialize(const CoreOptions& core,
                            const std::optional<ComplianceOptions>& compliance = {}) = 0;

    /// Nothing while nobody is logged in.
    virtual StoreAnswer<std::optional<Account>> CurrentAccount() = 0;
    virtual StoreAnswer<LoginResult> Login(const std::vector<std::string>& scopes) = 0;
    virtual void Logout() = 0;

    /// Its result reaches the registered callback.
    virtual void StartCompliance(const std::string& unionId) = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
};

}  // namespace game
