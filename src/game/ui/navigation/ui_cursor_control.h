#pragma once

#include "game/core/cursor/cursor_manager.h"

namespace game {

class UINavigation;

/// Changes the cursor while the navigation beside it has a focused item.
class UICursorControl final : public engine::Component {
public:
    static void Describe(engine::Type<UICursorControl>& type);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Ref<UINavigation> _uINavigation;
    int _cursor = CursorManager::kOrdinaryCursor;
    int _normalCursor = CursorManager::kOrdinaryCursor;
};

}  // namespace game
