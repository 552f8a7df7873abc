#pragma once

#include <string>

namespace game {

/// The game's functions that dialogue scripts may call, registered once at start-up.
class LuaHelper {
public:
    static void Initialize();

    static void Info(const std::string& message);
    static std::string GetLang(int id);
    static int GetStateValue(int stateId);
    /// Of the profile-wide states, which are named. Throws when the stored text is no number.
    static int GetTrueStateValue(const std::string& stateId);
    static void SetStateValue(int stateId, int value);
    static void SetTrueStateValue(int stateId, int value);
    /// The sum is truncated, not the amount.
    static void GainGlobalState(int stateId, double value);
    /// That of the focused role's skin, or -1.
    static int GetPlayerFace();
    static void Teleport(int sceneId, const std::string& currentDoorName,
                         const std::string& doorName);
    static void TeleportLoading(int sceneId, const std::string& currentDoorName,
                                const std::string& doorName, int state);
    static void TeleportLoading2(int sceneId, const std::string& currentDoorName,
                                 const std::string& doorName, int state, int config);
    static void FinishQuest(int questId);
    static void AcceptQuest(int questId);
    static void CloseLittleGame(int gameId);
    static void TriggerSceneEvent(int id);
    static void UnlockBiography(int id);
    static void UnlockDialog(int id);
    static void UnlockArchive(int id);
    static void UnlockHead(int id);
    /// Hands the view back from the dialogue's camera, blending for as long as the distance `x`
    /// asks.
    static void CloseVirCamera(float x);
};

}  // namespace game
