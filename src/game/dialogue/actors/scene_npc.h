#pragma once

#include <string>

#include "game/core/base_mono.h"

namespace engine {
class Animator;
}

namespace game {

/// A character of the level that dialogues and speech bubbles make talk, laugh or idle.
class SceneNPC final : public BaseMono {
public:
    static void Describe(engine::Type<SceneNPC>& type);

    /// Plays the state of `AnimCode` at once and, if `Time` is above 0, that of `IdleCode` after so
    /// many seconds. Codes outside 1 to 9 play nothing.
    void PlayCodeAnim(int AnimCode, int IdleCode, float Time);
    /// The state of a code, or nothing.
    const std::string* StateOfCode(int code) const;

    std::string NpcName;  ///< As dialogues name it.
    std::string IdleName = "Idle";
    std::string TalkName = "Talk";
    std::string LaughName = "Laugh";
    std::string OtherName1;
    std::string OtherName2;
    std::string OtherName3;
    std::string OtherName4;
    std::string OtherName5;
    std::string OtherName6;

private:
    void Awake() override;
    engine::Routine PlayThenIdle(int animCode, int idleCode, float time);
    void Play(int code);

    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle Cor;
};

/// The character of the level that a dialogue has set talking, so that it can be sent back to
/// idle when the line changes or the talk ends.
struct NpcTalkAnimation {
    /// Unless `open`, nothing. Every character of that name plays `diaAnimId` if it is a gesture
    /// (2 to 9); the last one found is remembered, whatever the code.
    void SetSceneAnimAction(bool open, const std::string& npcName, int diaAnimId, int defIdle);
    void SetSceneAnimToIdle();

    engine::Ref<SceneNPC> CurNPC;
    int CurDiaAnimId = -1;
    int CurIdleAnimId = -1;
};

}  // namespace game
