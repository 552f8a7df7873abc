#pragma once

#include <vector>

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
}

namespace game {

class UINavigation;

/// Starts a new world at a chapter that the profile has unlocked. The entries of the
/// chapter-selection table are grouped into tabs, each with a menu of its own.
class ChapterPanel final : public PopUI {
public:
    static void Describe(engine::Type<ChapterPanel>& type);

    ChapterPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void ConnectTabs();
    void FillMenus();
    void ShowMenu(int index);
    void OnKey(const KeyEventData& key);
    engine::Ref<UINavigation> ShownMenu() const;

    engine::Ref<UINavigation> _tabMenu;
    std::vector<engine::Ref<UINavigation>> _itemMenu;  ///< Menu i holds group i + 1.
    int _itemIndex = 0;
    engine::Ref<engine::Button> _closeBtn;
    bool _Test = false;  ///< Only the first menu may keep its marks as they are.
};

/// Starts a fixed chapter, for a template that binds `DoSelect`.
class ChapterSeletionItem final : public engine::Component {
public:
    static void Describe(engine::Type<ChapterSeletionItem>& type);

    void DoSelect();

private:
    int _chapterSelection = 0;
};

}  // namespace game
