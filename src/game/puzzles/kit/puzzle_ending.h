#pragma once

namespace game {

class ActionList;
class LittleGamePanel;

/// The three ways in which a solved puzzle ends. Every puzzle class names its own as `kEnding`
/// and ends through `EndPuzzle`, so that what the level sees of a solved puzzle is read here.
enum class PuzzleEnding {
    /// The panel closes without its animation, and then success is reported. For a lock that has
    /// shown its own opening already: its panel goes at once, and its success list plays in the
    /// level with nothing over it.
    CloseThenSuccess,
    /// Success is reported with the panel still up: the success list runs (or, when it has none,
    /// the scene event is sent), and the base closes the panel with its animation unless the
    /// template keeps it open. For a lock whose success list belongs over it (a last word, a
    /// sound). A lock that still holds input through the report cannot be closed by it; it closes
    /// itself without animation once it has let input go, and the success list outlives the
    /// panel: it still sends the scene event at its end and frees the player.
    Success,
    /// No success is reported and no scene event sent: the lock runs an action list of its own
    /// and closes. For a lock whose effect on the level is its template's own, because it differs
    /// by the way it was solved or is decided in the panel (a key turned in it).
    OwnList,
};

/// Ends a puzzle of the first two shapes.
void EndPuzzle(LittleGamePanel& panel, PuzzleEnding ending);
/// Ends a puzzle of its own list: starts `own` and closes the panel. The list runs on after it.
void EndPuzzle(LittleGamePanel& panel, const ActionList& own, bool useAnimation);

}  // namespace game
