/*
 * Builds puzzles from small templates and plays them as a player would. Files are written before
 * StartPuzzles, which starts the game, sets a cursor and begins to record scene events. Click and
 * PressKey post raw device input, while Press sends the game's UI key event directly. Each runs
 * the game on afterwards, so the result can be checked at once.
 */
#include "game_support/puzzle_test.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"

namespace game {

PuzzleTest::PuzzleTest() {
    // A click needs a cursor on the screen.
    UseShipped("Cursors");
    UseShipped("Art/Cursors");
    WriteTable("CursorSkinConfig", "id,name,path\n1,Arrow,Cursors/Arrow\n2,Hand,Cursors/Hand");
}

void PuzzleTest::WritePuzzle(int id, std::string_view name, std::string_view yaml) {
    // Each call writes the whole table again from this map, so earlier puzzles keep their rows and
    // a repeated id replaces its name.
    _puzzles[id] = name;
    std::string table = "id,prefab_name,name\n";
    for (const auto& [row, prefab] : _puzzles) {
        table += fmt::format("{},{},{}\n", row, prefab, prefab);
    }
    WriteTable("LittleGameConfig", table);
    WriteResource(fmt::format("UI/{}.yaml", name), yaml);
}

// A state {"open", 0.1f, "shown"} becomes the clip "open: {length: 0.1}" and the state "open:
// {next: shown}". With an empty next, nothing follows the state's colon. Clip and state share one
// name.
void PuzzleTest::StubAnimator(std::string_view name, const std::vector<StubState>& states) {
    std::string clips;
    std::string names;
    for (const StubState& state : states) {
        clips += fmt::format("{}{}: {{length: {}}}", clips.empty() ? "" : ", ", state.name,
                             state.seconds);
        names += fmt::format("{}{}: {}", names.empty() ? "" : ", ", state.name,
                             state.next.empty() ? "" : fmt::format("{{next: {}}}", state.next));
    }
    WriteResource(fmt::format("UI/{}.anim.yaml", name),
                  fmt::format("clips: {{{}}}\nstart: {}\nstates: {{{}}}\n", clips,
                              states.empty() ? "" : states.front().name, names));
}

void PuzzleTest::StubPanelAnimator(std::string_view name, const std::vector<StubState>& more) {
    // "shown" comes first because the first state is the start; states from the test go after
    // these four.
    std::vector<StubState> states{
        {"shown"}, {"open", 0.1f, "shown"}, {"close", 0.1f, "hidden"}, {"hidden"}};
    states.insert(states.end(), more.begin(), more.end());
    StubAnimator(name, states);
}

void PuzzleTest::StartPuzzles() {
    StartGame();
    // Row 1 of the table written in the constructor, the arrow.
    CursorManager::Instance().SetCursor(1);
    // The callback shares the list instead of holding the test, so it stays valid even if it
    // outlives the test.
    EventMgr::Add(
        static_cast<int>(EventList::TriggerSceneEvent),
        EventCallback::Of<int>([events = _sceneEvents](int id) { events->push_back(id); }));
}

engine::Ref<LittleGamePanel> PuzzleTest::OpenPanel(int id, float settle) {
    const engine::Ref<LittleGamePanel> panel =
        LittleGamePanel::Open(id, {}, LittleGamePanel::kLayer);
    RunSeconds(settle);
    return panel;
}

engine::SceneObject& PuzzleTest::Part(const LittleGamePanel& panel, std::string_view path) const {
    engine::Ref<engine::SceneObject> part = panel.Owner().Find(path);
    if (!part) {
        // A wrong path stops the test with the path in the message, where a null reference would
        // tell nothing.
        throw std::invalid_argument(fmt::format("the puzzle has no part '{}'", path));
    }
    return *part;
}

std::string PuzzleTest::StateOf(const LittleGamePanel& panel, std::string_view path) const {
    const auto animator = Part(panel, path).GetComponent<engine::Animator>();
    // A part without an animator gives an empty name, but a missing part throws in Part.
    return animator ? animator->CurrentState().name : std::string();
}

void PuzzleTest::Click(const LittleGamePanel& panel, std::string_view path, float settle) {
    const engine::SceneObject& part = Part(panel, path);
    const auto rect = part.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::RootOf(part);
    if (!rect || !canvas) {
        throw std::invalid_argument(fmt::format("the part '{}' is not on the screen", path));
    }
    // The middle goes from the part's own space to the world and then to the screen, so scaled or
    // moved parts are hit too.
    const engine::Vec2 at =
        canvas->WorldToScreen(part.GetTransform().TransformPoint(rect->LocalRect().Center()));
    engine::Devices().Post(engine::MouseMoved{at});
    // Frames run between move, press and release so that the game takes them as separate steps;
    // the pointer has to be there before the button goes down.
    RunFrames();
    engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    RunFrames();
    engine::Devices().Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    RunSeconds(settle);
}

void PuzzleTest::PressKey(engine::Key key, float settle) {
    engine::Devices().Post(engine::KeyChanged{.key = key, .down = true});
    // The key is held while frames run, so that its press is seen before its release.
    RunFrames();
    engine::Devices().Post(engine::KeyChanged{.key = key, .down = false});
    RunSeconds(settle);
}

void PuzzleTest::Press(KeyType key, engine::Vec2 value, KeyState state) {
    // This goes past the keyboard and its bindings, so it tests how listeners answer a key, not
    // how the key is read.
    EventMgr::Send(EventList::UIKeyEvent,
                   KeyEventData{.Value2 = value, .KeyState = state, .KeyId = key});
    RunFrames();
}

}  // namespace game
