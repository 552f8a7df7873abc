#pragma once

#include <optional>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace game {

/// The run key's hint on the HUD, which shows how the leader goes now: one of its two looks while
/// the leader walks (saying that the key runs), the other while the leader runs.
class RunStateHint final : public engine::Component {
public:
    static void Describe(engine::Type<RunStateHint>& type);

    /// Whether the leader runs when led: the run toggle is on, in a level that lets one run.
    static bool Runs();

private:
    void LateUpdate() override;
    std::string FindMistake() const;

    engine::Ref<engine::SceneObject> _walking;
    engine::Ref<engine::SceneObject> _running;
    std::optional<bool> _shownRunning;  ///< The look shown; none before the first.
};

}  // namespace game
