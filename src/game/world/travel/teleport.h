#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/object/routine.h"
#include "engine/object/scope_exit.h"
#include "game/world/travel/teleport_request.h"

namespace game {

class World;

/// One journey of the focused role to a door of this level, of another, or into another chapter.
/// It is hosted by the game manager, since it outlives the level and perhaps the world.
class Teleport {
public:
    /// A world must be current. If the target cannot be loaded, the role stays where it is.
    static engine::Routine Run(TeleportRequest request);

private:
    explicit Teleport(TeleportRequest request);

    engine::Routine Travel();
    engine::Routine WalkIntoDoor();
    engine::Routine CoverScreen();
    engine::Routine ChangeLevel();
    engine::Routine ChangeChapter(int chapterId);
    /// `isNewLevel`: the role has just been brought into the level, not moved within it.
    engine::Routine Arrive(bool isNewLevel);
    engine::Routine ArriveAt(engine::Ref<SceneDoor> door, int cameraSizeId);
    engine::Routine ArriveWithoutDoor(int cameraSizeId, bool isNewLevel);
    engine::Routine WalkOutOf(engine::Ref<SceneDoor> door);
    void TurnBack();
    void Finish();

    /// The chapter that the target level leads into; 0 if the play-through goes on.
    int NewChapter() const;
    /// The player has meanwhile left the world, or loaded another.
    bool IsAbandoned() const;
    void GatherFollowersBeside(engine::Vec2 door) const;
    void GatherFollowersAt(engine::Vec2 place) const;
    void UncoverScreen() const;

    TeleportRequest _request;
    std::shared_ptr<World> _world;
    int _playerId;
    engine::ScopeExit _loading;
    engine::ScopeExit _inputHold;
    engine::ScopeExit _playerHold;
};

}  // namespace game
