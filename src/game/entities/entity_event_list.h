#pragma once

namespace game {

/// The events of an entity's own bus, with their parameters where they have any. What a role uses
/// travels as `Ref<engine::Component>`.
enum class EntityEventList {
    OnCreate = 0,      ///< It is made from a new record.
    OnInitialize = 1,  ///< Follows `OnCreate` or `OnLoadData`.
    OnSaveData = 2,
    OnLoadData = 3,  ///< `CommonDataPtr`, the saved record that it is made from.
    OnLoaded = 4,    ///< The last of every creation.
    OnRunChanged = 5,
    OnMoveChanged = 6,  ///< Also for a change of run mode.
    StartLadder = 7,    ///< The ladder
    EndLadder = 8,
    StartPushBox = 9,  ///< The box
    EndPushBox = 10,
    StairsStart = 11,  ///< The stairs
    StairsEnd = 12,
    StartJump = 13,  ///< The jump handle
    EndJump = 14,    ///< The jump handle
};

}  // namespace game
