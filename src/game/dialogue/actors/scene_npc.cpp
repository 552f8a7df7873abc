/*
 * Plays animator states on level characters by number and sends them back to idle.
 * NpcTalkAnimation finds characters by name and remembers one; SceneNPC turns a code into a state
 * name, and its routine can follow the first state with an idle one. SetSceneAnimAction first puts
 * the remembered character to idle, so that a new line does not leave the old speaker gesturing.
 */
#include "game/dialogue/actors/scene_npc.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/core/log.h"

namespace game {

void SceneNPC::Describe(engine::Type<SceneNPC>& type) {
    type.Field("NpcName", &SceneNPC::NpcName)
        .Field("IdleName", &SceneNPC::IdleName)
        .Field("TalkName", &SceneNPC::TalkName)
        .Field("LaughName", &SceneNPC::LaughName)
        .Field("OtherName1", &SceneNPC::OtherName1)
        .Field("OtherName2", &SceneNPC::OtherName2)
        .Field("OtherName3", &SceneNPC::OtherName3)
        .Field("OtherName4", &SceneNPC::OtherName4)
        .Field("OtherName5", &SceneNPC::OtherName5)
        .Field("OtherName6", &SceneNPC::OtherName6)
        .Field("_animator", &SceneNPC::_animator);
}

void SceneNPC::Awake() {
    if (!_animator) {
        _animator = Owner().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    }
    if (!_animator) {
        Log::Info("未找到动画机", this);
    }
}

const std::string* SceneNPC::StateOfCode(int code) const {
    const std::string* names[] = {&IdleName,   &TalkName,   &LaughName,  &OtherName1, &OtherName2,
                                  &OtherName3, &OtherName4, &OtherName5, &OtherName6};
    // Code 1 is `IdleName`, 4 is `OtherName1` and 9 is `OtherName6`; 0 or 10 gives null, and Play
    // then does nothing.
    return code >= 1 && code <= 9 ? names[code - 1] : nullptr;
}

void SceneNPC::Play(int code) {
    const std::string* state = StateOfCode(code);
    if (state && !state->empty() && _animator) {
        _animator->Play(*state);
    }
}

void SceneNPC::PlayCodeAnim(int AnimCode, int IdleCode, float Time) {
    // Stopped before anything else, or the idle state still due from an earlier call would cut
    // into the new one.
    Cor.Stop();
    if (Owner().IsActiveInHierarchy()) {
        Cor = StartRoutine(PlayThenIdle(AnimCode, IdleCode, Time));
    }
}

engine::Routine SceneNPC::PlayThenIdle(int animCode, int idleCode, float time) {
    Play(animCode);
    if (time > 0.0f) {
        co_await engine::WaitSecondsUnscaled(time);
        Play(idleCode);
    }
}

void NpcTalkAnimation::SetSceneAnimAction(bool open, const std::string& npcName, int diaAnimId,
                                          int defIdle) {
    constexpr int kFirstGesture = 2;
    constexpr int kLastGesture = 9;
    if (!open) {
        return;
    }
    SetSceneAnimToIdle();
    for (const engine::Ref<SceneNPC>& npc : engine::FindComponents<SceneNPC>()) {
        if (npc->NpcName != npcName) {
            continue;
        }
        if (diaAnimId >= kFirstGesture && diaAnimId <= kLastGesture) {
            // With a time of -1 no idle state follows by itself; SetSceneAnimToIdle plays
            // `defIdle` later.
            npc->PlayCodeAnim(diaAnimId, defIdle, -1.0f);
        }
        CurNPC = npc;
        CurDiaAnimId = diaAnimId;
        CurIdleAnimId = defIdle;
    }
}

void NpcTalkAnimation::SetSceneAnimToIdle() {
    if (CurNPC && CurDiaAnimId != -1) {
        CurNPC->PlayCodeAnim(CurIdleAnimId, 1, -1.0f);
        CurNPC = nullptr;
        // With -1 here a second call does nothing until SetSceneAnimAction remembers a character
        // again.
        CurDiaAnimId = -1;
    }
}

}  // namespace game
