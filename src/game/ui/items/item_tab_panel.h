#pragma once

#include <functional>
#include <vector>

#include "game/core/input/key_event_data.h"
#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class ItemTabPanelIconItem;
class LangView;
class NavigationButton;

/// The carried items. As "TabPanel" it is the menu of normal play, with its buttons to the other
/// menus; as "ItemTabPanel" it asks the player for one of the items that a requester accepts.
class ItemTabPanel final : public PopUI {
public:
    /// Whether an item was used, and which.
    using Callback = std::function<void(bool, int)>;

    static constexpr int kSlotCount = 5;

    static void Describe(engine::Type<ItemTabPanel>& type);

    /// Shows the picker, and returns at once. `callback` is called once: with the item chosen, or
    /// with (false, 0) when the picker closes without one or a newer request takes its place.
    static void UseItem(std::vector<int> needItemId, Callback callback, bool consume);
    /// The tab menu, opened by `key`. Where a level has the plant game's bag, a keyboard's menu
    /// key is the bag's, and the menu opens by the pause key; a pad's and a phone's open it still.
    static void ShowTab(KeyType key);

    ItemTabPanel() { AnimateWithStates(); }

    bool UseMask() const override { return false; }
    int Layer() const override { return 6; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void OnShown() override;
    void OnHidden() override;
    void Update() override;
    void OnHideOrDestroy() override;

    void ConnectButtons();
    void MakeSlots();
    void RefreshItemTab();
    /// The menu's buttons, in their row, those that the template has.
    std::vector<engine::Ref<NavigationButton>> Buttons() const;
    /// The carried things in one row and the buttons in the next, so that a move along a row
    /// stays in it and a move across goes to the nearest below or above.
    void LinkRows();
    /// Whether the confirm key does something to what has the focus: an item uses it only for a
    /// requester, a button opens what it names.
    bool PressDoes() const;
    /// Names the leader, whose things these are: each role carries its own.
    void ShowWhose();
    void ShowSceneName();
    void UpdateItemState(int itemId);
    void DoItemAction(int itemId, engine::Ref<ItemTabPanelIconItem> slot);
    void SaveExit();
    /// Answers the request that is open, if any, with (false, 0).
    void Decline();

    engine::Ref<engine::SceneObject> _iconPrefab;
    engine::Ref<engine::SceneObject> _itemParent;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::SceneObject> _titleParent;
    engine::Ref<engine::Button> _clickLayer;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<NavigationButton> _settingBtn;
    engine::Ref<NavigationButton> _archivesBtn;
    engine::Ref<NavigationButton> _recordBtn;
    engine::Ref<NavigationButton> _loadBtn;
    engine::Ref<NavigationButton> _saveExitBtn;
    engine::Ref<engine::UiImage> _sceneName;
    engine::Ref<LangView> _owner;  ///< Optional: its "{0}" is the leader's name.
    /// Optional: the confirm key's hint, shown only while the key does something.
    engine::Ref<engine::SceneObject> _useHint;

    std::vector<engine::Ref<ItemTabPanelIconItem>> _items;
    std::vector<int> _needItemId;
    bool _consume = false;
    Callback _callback;
};

}  // namespace game
