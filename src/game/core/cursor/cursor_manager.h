#pragma once

#include <map>

#include "game/core/cursor/base_cursor.h"
#include "game/core/singles/single_mono.h"

namespace game {

class GameInputManager;

/// Shows one of the game's own cursors, the rows of `CursorSkinConfig`, for the system's pointer.
///
/// The cursor is the mouse's: it rests while the keys or a pad are in use, and during a chapter's
/// card, a cut-scene and the credits, and comes back as soon as the mouse moves or clicks.
class CursorManager final : public SingleMono<CursorManager> {
public:
    static constexpr int kOrdinaryCursor = 1;

    /// An unknown id changes nothing.
    void SetCursor(int id);
    /// Made on first use; null for an unknown id.
    engine::Ref<BaseCursor> GetCursor(int id);
    engine::Ref<BaseCursor> CurrentCursor() const { return _currentCursor; }

    BaseCursor::State State() const { return _state; }
    void SetState(BaseCursor::State state);

    /// Whether the cursor should be seen now, and whether it is.
    bool IsEnableCursor() const;
    bool IsActiveCursor() const { return _currentCursor && _currentCursor->IsActiveAndEnabled(); }

    /// A pad or the keyboard steers the cursor.
    bool IsPlatform() const;

    /// Keyboard and mouse are the input, and the mouse has been used since the last key.
    bool IsMouseInCharge() const;
    /// For a moment that is watched, not pointed at: the cursor rests until the mouse moves.
    void RestUntilMouseMoves();

    /// For a scene that takes the pointer over.
    bool IsDisableCursor() const { return _isDisableCursor; }
    void SetIsDisableCursor(bool disable) { _isDisableCursor = disable; }

    bool IsShowDialogueRecordPanel() const { return _isShowDialogueRecordPanel; }
    void SetIsShowDialogueRecordPanel(bool shown) { _isShowDialogueRecordPanel = shown; }

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;

    /// After each device event: a key rests the cursor, the mouse wakes it.
    void FollowDevices();
    void RefreshCursor();

    std::map<int, engine::Ref<BaseCursor>> _cache;
    engine::Ref<BaseCursor> _currentCursor;
    BaseCursor::State _state = BaseCursor::State::Normal;
    bool _isDisableCursor = false;
    bool _isShowDialogueRecordPanel = false;
    bool _isResting = false;  ///< Until the mouse moves or clicks.
    engine::Ref<GameInputManager> _gameInput;
};

}  // namespace game
