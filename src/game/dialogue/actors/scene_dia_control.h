#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"
#include "game/scene/actions/action_list.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class DiaScene;

/// Lets the characters of a level chat among themselves: it runs its groups of actions, usually
/// speech bubbles, one after another or at random, with a pause between them.
class SceneDiaControl final : public BaseMono {
public:
    enum class CycleMode { order = 0, random = 1 };

    static void Describe(engine::Type<SceneDiaControl>& type);
    /// For a level editor: the title of a group of `_onInitEvt`, counted from 0.
    static std::string GroupTitle(int index);

    /// Starts talking at the next frame.
    void InvokeRadomEvt();
    /// Stops, and closes the bubbles of `CloseDia`.
    void CloseRadomEvt();

    bool Set = false;
    std::vector<engine::Ref<DiaScene>> CloseDia;  ///< Closed by `CloseRadomEvt`.

private:
    void Awake() override;
    void Update() override;
    bool IsAnyPlaying() const;
    /// -1 when no other group comes up.
    int ChooseGroup() const;

    std::vector<ActionList> _onInitEvt;
    CycleMode _cycleMode = CycleMode::order;
    engine::Vec2 _loopWaitRange{2.0f, 5.0f};
    float _StartTime = 0.0f;
    float _curTime = 0.0f;
    int _curGroup = -1;
    bool _allowDisablePlayer = false;
};

void DescribeEnum(engine::Enum<SceneDiaControl::CycleMode>& type);

}  // namespace game
