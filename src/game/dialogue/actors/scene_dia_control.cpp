/*
 * Runs groups of actions by turns, with a random pause after each. Update drives it all: it waits
 * out `_StartTime`, holds still while the scene or the player's state forbids talk, lets a running
 * group finish, counts `_curTime` down and then asks ChooseGroup for the next group.
 * InvokeRadomEvt and CloseRadomEvt switch the owner on and off around that loop, and Awake
 * initializes the groups and binds them to this component before they are played.
 */
#include "game/dialogue/actors/scene_dia_control.h"

#include <fmt/format.h>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "game/core/game_state.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/scene/scene_info.h"
#include "game/world/game_manager.h"

namespace game {

void SceneDiaControl::Describe(engine::Type<SceneDiaControl>& type) {
    type.Field("_onInitEvt", &SceneDiaControl::_onInitEvt)
        .Field("_cycleMode", &SceneDiaControl::_cycleMode)
        .Field("_loopWaitRange", &SceneDiaControl::_loopWaitRange)
        .Field("_StartTime", &SceneDiaControl::_StartTime)
        .Field("_curTime", &SceneDiaControl::_curTime)
        .Field("_curGroup", &SceneDiaControl::_curGroup)
        .Field("Set", &SceneDiaControl::Set)
        .Field("_allowDisablePlayer", &SceneDiaControl::_allowDisablePlayer)
        .Field("CloseDia", &SceneDiaControl::CloseDia)
        .Method("InvokeRadomEvt", &SceneDiaControl::InvokeRadomEvt)
        .Method("CloseRadomEvt", &SceneDiaControl::CloseRadomEvt);
}

std::string SceneDiaControl::GroupTitle(int index) {
    return fmt::format("对话组{}", index + 1);
}

void DescribeEnum(engine::Enum<SceneDiaControl::CycleMode>& type) {
    type.Value("order", SceneDiaControl::CycleMode::order)
        .Value("random", SceneDiaControl::CycleMode::random);
}

void SceneDiaControl::Awake() {
    for (ActionList& group : _onInitEvt) {
        group.OnInitialize();
        group.BindTarget(this);
    }
}

void SceneDiaControl::InvokeRadomEvt() {
    Owner().SetActive(true);
    _StartTime = 0.0f;
    _curTime = 0.0f;
}

void SceneDiaControl::CloseRadomEvt() {
    Owner().SetActive(false);
    for (const ActionList& group : _onInitEvt) {
        if (group.IsPlaying()) {
            group.Stop();
        }
    }
    for (const engine::Ref<DiaScene>& bubble : CloseDia) {
        if (bubble) {
            bubble->ToCloseDia();
        }
    }
}

bool SceneDiaControl::IsAnyPlaying() const {
    return std::ranges::any_of(_onInitEvt, &ActionList::IsPlaying);
}

void SceneDiaControl::Update() {
    const float delta = engine::Time::Delta();
    if (_StartTime > 0.0f) {
        _StartTime -= delta;
        return;
    }
    const engine::Ref<SceneInfo> scene = GameManager::Instance().CurrentScene();
    if ((scene && scene->DisableDia()) || (!_allowDisablePlayer && !GameState::IsEnabledPlayer())) {
        return;
    }
    if (IsAnyPlaying()) {
        return;
    }
    // The pause runs down only after the checks above, so it is measured from the end of the last
    // group and stands still while talk is forbidden.
    _curTime -= delta;
    if (_curTime > 0.0f) {
        return;
    }
    // Drawn before a group is chosen: when ChooseGroup gives -1, the next try comes a new pause
    // later.
    _curTime = engine::RandomRange(_loopWaitRange.x, _loopWaitRange.y);
    const int group = ChooseGroup();
    if (group < 0) {
        return;
    }
    _curGroup = group;
    _onInitEvt[group].DoAction();
}

int SceneDiaControl::ChooseGroup() const {
    constexpr int kDraws = 20;
    const int count = static_cast<int>(_onInitEvt.size());
    if (count == 0) {
        return -1;
    }
    if (_cycleMode == CycleMode::order) {
        // With three groups `_curGroup` goes -1, 0, 1, 2 and back to 0, so the first turn takes
        // group 0.
        return _curGroup + 1 >= count ? 0 : _curGroup + 1;
    }
    if (count == 1) {
        return 0;
    }
    // Draws again while the last group comes up, at most 20 times, so that no group runs twice in
    // a row. A lone group is answered above, because after its first run no draw could differ from
    // it.
    for (int i = 0; i < kDraws; ++i) {
        if (const int drawn = engine::RandomRange(0, count); drawn != _curGroup) {
            return drawn;
        }
    }
    return -1;
}

}  // namespace game
