#pragma once

#include <vector>

#include "game/core/base_mono.h"
#include "game/scene/actions/action_list.h"

namespace game {

/// Keeps a scene game's progress as one global state, and sets the game up by it.
class SceneGameSaveManager final : public BaseMono {
public:
    static void Describe(engine::Type<SceneGameSaveManager>& type);

    /// The one that woke last; null once its scene game is gone.
    static engine::Ref<SceneGameSaveManager> Instance();

    /// Runs `AllUse` and, a frame later, the list of the state that has been reached.
    void ResetGame();
    /// As of the last reset.
    int CurState() const { return _curState; }
    void SaveNewState(int code);
    /// Saves at once. Loading that save leads to level `CurGameSceneID`.
    void ToSave(int savePoint);

    void AddLightCount();
    void ClearLightCount();
    void ForceEnableControl();

    int CurGameSceneID = 60026;
    int PlayerLightCount = 1;

private:
    void Awake() override;

    int StateId() const;
    engine::Routine RunSetUp();

    int sceneSaveID = 0;
    std::vector<ActionList> StateSetActions;
    ActionList AllUse;
    int _curState = 0;
};

}  // namespace game
