#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

namespace game {

class HighlightOffsetPoint;
class SceneState;

/// The level's rim lights as one switch. Put out, every lit source of the level goes dark and is
/// kept; lit again, exactly those come back. The developer panel and a level's own lever both
/// work it, so that each shows what the other did. It is on unless a source that it put out is
/// still dark, so a new level finds it on.
class RimLightSwitch {
public:
    static RimLightSwitch& Instance();

    bool IsOn() const;
    /// Puts them out if they are lit, lights them if they are out; whether they are lit after.
    bool Switch();
    /// What it put out last, in the level where it did.
    const std::vector<engine::Ref<HighlightOffsetPoint>>& Kept() const { return _kept; }

private:
    std::vector<engine::Ref<HighlightOffsetPoint>> _kept;
};

/// A lever of the level that works its rim lights through `RimLightSwitch`, as the developer panel
/// does, and shows the switch whoever turned it: down while they are out, up while they are lit.
/// It keeps a state of the level at 1 while they are out, for its prompts to read; a level saved
/// so puts them out again when it is back.
class RimLightLever final : public engine::Component {
public:
    static void Describe(engine::Type<RimLightLever>& type);

    /// For the lever's own action lists; each does nothing if they are so already.
    void PutOut();
    void Light();

private:
    void LateUpdate() override;
    void Show(bool lit, bool moving);

    engine::Ref<engine::Animator> _animator;  ///< Its object's, when left out.
    engine::Ref<SceneState> _state;
    int _stateId = 1;
    std::string _pullAnimation = "pull";  ///< Pulled down: they go out.
    std::string _downAnimation = "down";  ///< Standing down, as a level begins.
    std::string _upAnimation = "up";
    bool _shown = false;  ///< Since its first frame.
    bool _lit = true;     ///< As it shows them.
};

}  // namespace game
