#pragma once

#include <map>

#include "game/core/cursor/base_cursor.h"
#include "game/core/singles/single_mono.h"

namespace game {

class GameInputManager;

/// Shows one of the game's own cursors, the rows of `CursorSkinConfig`, for the system's pointer.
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

    /// For a scene that takes the pointer over.
    bool IsDisableCursor() const { return _isDisableCursor; }
    void SetIsDisableCursor(bool disable) { _isDisableCursor = disable; }

    bool IsShowDialogueRecordPanel() const { return _isShowDialogueRecordPanel; }
    void SetIsShowDialogueRecordPanel(bool shown) { _isShowDialogueRecordPanel = shown; }

private:
    void Start() override;
    void Update() override;

    void RefreshCursor();

    std::map<int, engine::Ref<BaseCursor>> _cache;
    engine::Ref<BaseCursor> _currentCursor;
    BaseCursor::State _state = BaseCursor::State::Normal;
    bool _isDisableCursor = false;
    bool _isShowDialogueRecordPanel = false;
    engine::Ref<GameInputManager> _gameInput;
};

}  // namespace game
