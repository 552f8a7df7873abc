/*
 * Copies the shipped resources into the test's store first, because the spawned template comes
 * from there, and keeps the object across level changes.
 */
#include "game_support/entry_test.h"

namespace game {

EntryTest::EntryTest() {
    for (const char* path : {"Levels/Main.yaml", "Input", "Configs", "Sound"}) {
        UseShipped(path);
    }
    SpawnEntry();
}

void EntryTest::SpawnEntry() {
    Spawn("{template: Levels/Main, components: [MainGame: {enabled: false}]}").KeepAcrossLevels();
}

}  // namespace game
