#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "engine/object/types/enum.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine

namespace game {

class tramNPC;

/// A tram stop: passengers come and queue, and a tram comes down every so often, takes them all and
/// leaves one or two others, who walk away. Each template of a passenger is used by one at a time.
class tramControl final : public engine::Component {
public:
    enum class TramState { upIdle, down, up, downIdle };

    static void Describe(engine::Type<tramControl>& type);

    /// Where the next to join the queue stands.
    float GetRankX() const;
    /// Takes its place at the end of the queue.
    void Join(engine::Ref<tramNPC> passenger) { npcs.push_back(passenger); }
    /// A passenger has left, and its template is free again.
    void Release(int code) { NowCanCreateNpcs.push_back(code); }

    TramState State() const { return _tramState; }

    std::vector<engine::Ref<tramNPC>> npcs;  ///< The queue, first come first.
    std::vector<int> NowCanCreateNpcs;       ///< The templates that no passenger uses.

private:
    void Awake() override;
    void Update() override;
    std::string FindMistake() const;

    /// Null when no template is free.
    engine::Ref<tramNPC> CreateNpc(engine::Ref<engine::Transform> at);
    engine::Routine Arrive();
    engine::Routine Board();

    engine::Ref<engine::Animator> _tram;
    float _tramTime = 40.0f;  ///< Seconds between its visits.
    float _curTramTime = 0.0f;
    engine::Ref<engine::Transform> enterPoint;              ///< The tram's door.
    std::vector<engine::Ref<engine::Transform>> idlePoint;  ///< Where the queue stands.
    engine::Ref<engine::Transform> EnterIdlePoint;          ///< Where newcomers walk first.
    engine::Ref<engine::Transform> createPoint;  ///< Also where those who alight walk off to.
    engine::Ref<engine::Transform> leftCreatePoint;
    float createTime = 20.0f;  ///< Seconds between newcomers.
    std::vector<engine::Asset<engine::Template>> CreateNPCs;
    std::vector<engine::Ref<engine::Transform>> StartPoint;  ///< Of those present at the start.
    float _curCreateTime = 0.0f;
    TramState _tramState = TramState::upIdle;
};

void DescribeEnum(engine::Enum<tramControl::TramState>& type);

}  // namespace game
