#pragma once

#include <functional>

#include "game/core/role_ids.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"
#include "game_support/entry_test.h"

namespace game {

/// A tiny campaign with the profiles loaded and no world yet.
///
/// Chapter 101 has the flat levels `kShore` and `kCellar` and chapter 102 has `kMill`, each with a
/// `Point` door "Gate" at x = 5. Brask starts at x = 1. Save points 1 to 9 may be overlaid, and
/// `kOnceOnlySavePoint` may not. There are items 1 and 2.
class WorldTest : public EntryTest {
protected:
    static constexpr int kShore = 1;
    static constexpr int kCellar = 2;
    static constexpr int kMill = 3;
    static constexpr int kOnceOnlySavePoint = 20;

    WorldTest();

    /// Replaces "Shore", "Cellar" or "Mill" by one with more children, given as items of a list.
    void WriteLevel(std::string_view name, std::string_view children);

    /// A new game in chapter 101, up to the end of its first automatic save.
    void StartGame();
    /// Ends the application, and loads the profiles in another.
    void Reboot();

    /// Fails the test if that takes more than half a minute. Gives the seconds that it took.
    float RunUntil(const std::function<bool()>& condition);
    /// Until the screen is clear and the player in control, and then for a pending save.
    void Settle();

    static GameManager& Game() { return GameManager::Instance(); }
    static World& TheWorld() { return *Game().CurrentWorld(); }
    /// 0 while none is live.
    static int Level() { return Game().CurrentScene() ? TheWorld().CurrentLoadedSceneId() : 0; }
    static engine::SceneObject& InLevel(std::string_view path);
    /// Of a live role.
    static float X(int entityId = kBraskId);

private:
    void Boot();
};

}  // namespace game
