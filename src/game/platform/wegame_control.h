#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/base_mono.h"
#include "game/platform/pc_store.h"

namespace game {

/// Hears the PC store's client in its build: shows the store's notice against long play, which may
/// force the player out, and quits when the store goes offline or exits.
class WegameControl final : public BaseMono {
public:
    // The anti-addiction message, as the store writes it in JSON. Only what is used is required.

    struct ActionType {
        unsigned id = 0;
        std::string name;
    };
    struct Action {
        ActionType type;
        std::string title;
        std::string content;
        unsigned display_duration_seconds = 0;
    };
    struct actions {
        Action action;
    };
    struct JsonActions {
        std::vector<WegameControl::actions> actions;
        std::string xx;
    };

    /// Null for a message that is not JSON or lacks what the notice needs; that is logged.
    static std::optional<JsonActions> ReadActions(std::string_view json);

    void OnAntiAddictionCustomize(int eventId, const PcStore::Event& event);
    void OnForceOut(int eventId, const PcStore::Event& event);

private:
    void Start() override;
};

}  // namespace game
