#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/controls.h"
#include "engine/math/vector.h"
#include "engine/object/scene_object.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/little_game_panel.h"
#include "game_support/world_test.h"

namespace game {

/// A puzzle of a test's own, opened in a started game from a small template.
///
/// A test writes its puzzles (and the animators that they play) in its constructor, then calls
/// `StartPuzzles`; `Open` shows one as a scene action would, `Click` and `Press` play it as a
/// player does, and `SceneEvents` tells what it sent to the level.
class PuzzleTest : public WorldTest {
protected:
    PuzzleTest();

    /// A `LittleGameConfig` row `id` and the template "UI/<name>.yaml". Before `StartPuzzles`.
    void WritePuzzle(int id, std::string_view name, std::string_view yaml);
    /// A state of a stub animator: a clip of that many seconds, which holds at its end unless the
    /// state moves on to `next`.
    struct StubState {
        std::string name;
        float seconds = 0.1f;
        std::string next;
    };
    /// An animator "UI/<name>.anim.yaml" that stands in for art, its first state the start. Its
    /// states read back as they play.
    void StubAnimator(std::string_view name, const std::vector<StubState>& states);
    /// The same for a panel's own animator: "open" moves on to "shown" and "close" to "hidden", so
    /// that the panel shows and hides by them; `more` are states of its own.
    void StubPanelAnimator(std::string_view name, const std::vector<StubState>& more = {});
    void StartPuzzles();

    /// Opens it as a scene action does and waits `settle` seconds, past its show.
    template <class Panel = LittleGamePanel>
    engine::Ref<Panel> Open(int id, float settle = 1.0f) {
        return OpenPanel(id, settle).template As<Panel>();
    }

    /// A part of the open panel.
    engine::SceneObject& Part(const LittleGamePanel& panel, std::string_view path) const;
    template <class T>
    T& Part(const LittleGamePanel& panel, std::string_view path) const {
        return *Part(panel, path).GetComponent<T>();
    }
    /// The state that the animator on that part plays now, or "" without one.
    std::string StateOf(const LittleGamePanel& panel, std::string_view path) const;

    /// A key of the keyboard, pressed and let go as the input manager hears it, and waits `settle`
    /// seconds.
    void PressKey(engine::Key key, float settle = 0.3f);
    /// With the mouse, at the middle of that part, and waits `settle` seconds.
    void Click(const LittleGamePanel& panel, std::string_view path, float settle = 0.1f);
    /// A UI key as the input sends it, and a frame for it to be taken.
    void Press(KeyType key, engine::Vec2 value = {}, KeyState state = KeyState::Down);

    /// The scene events sent since the game started, in order.
    const std::vector<int>& SceneEvents() const { return *_sceneEvents; }

private:
    engine::Ref<LittleGamePanel> OpenPanel(int id, float settle);

    std::map<int, std::string> _puzzles;
    std::shared_ptr<std::vector<int>> _sceneEvents = std::make_shared<std::vector<int>>();
};

}  // namespace game
