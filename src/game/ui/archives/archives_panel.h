/*
 * Holds the state of a tabbed book: the configs grouped by tab id, the rows of the list, and the
 * ids of the chosen tab and the chosen entry. What kind of list a tab uses follows from its id
 * through SelectTypeOf, and the select type in turn is what ViewOfType takes. Configs are held by
 * shared pointers to const, so the panel reads them but can't alter them.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/ui/panels/pop_ui.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class ArchivesPanelInfo;
class ArchivesPanelImage;
class ArchivesPanelItem;
class ArchivesPanelPhoto;
class ArchivesPanelRole;
class ArchivesPanelTab;
class ArchivesGamePanel;
class ArchivesView;
class IScrollInfo;
class UINavigation;
struct ArchivesConfig;
struct KeyEventData;

/// The book of what the profile has collected: tabs, the entries of the chosen tab, and the
/// details of the chosen entry. It changes nothing but the marks of what is new.
class ArchivesPanel final : public PopUI {
public:
    /// The entry that a scene has pointed the player at, or 0.
    static constexpr int kMarkedEntryState = 99999501;

    static void Describe(engine::Type<ArchivesPanel>& type);

    // Set in the constructor, so that the choice stands before any of the lifecycle overrides
    // below can run.
    ArchivesPanel() { AnimateWithStates(); }

    int Layer() const override { return 6; }

    void RefreshTab();
    void RefreshItem();
    void UpdateTabNew(int tabId);
    void UpdateAllTabNew();
    void UpdateScroll(const engine::RectTransform& item);
    engine::Ref<ArchivesPanelTab> GetTab(int tabId) const;
    engine::Ref<UINavigation> GetCurrentTabNavigation() const;
    IScrollInfo* CurrentScroll() const;

    int CurTabId() const { return _curTabId; }
    int CurSelectItemId() const { return _curSelectItemId; }

private:
    // ArchivesPanelItem::Initialize takes this as a plain int and compares it with its own
    // constants, 2 for icons and 3 for treasures; renumber both together, or rows would fill the
    // wrong part.
    enum SelectType { kNames = 1, kIcons = 2, kTreasures = 3, kInfoNames = 4 };

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    // A routine can be suspended between frames, as GamePanel::ShowQuestViewNextFrame is, so
    // Update and the key handler should not count on its having finished.
    engine::Routine Build();
    void GroupEntries();
    void InitTabs();
    void GoToMarkedEntry(int entryId);
    void ClearItems();
    void AddItems(const std::vector<std::shared_ptr<const ArchivesConfig>>& entries);
    void OnItemSelected(ArchivesPanelItem& item);
    void OnKey(const KeyEventData& key);
    void MoveTab(float direction);

    int SelectTypeOf(int tabId) const;
    // Worked out from _curTabId at each call rather than stored, so it can't fall out of step with
    // the chosen tab.
    int CurrentSelectType() const { return SelectTypeOf(_curTabId); }
    engine::Ref<engine::RectTransform> CurrentContainer() const;
    std::shared_ptr<const ArchivesConfig> SelectedEntry() const;
    ArchivesView* ViewOfType(int type) const;

    std::vector<engine::Ref<ArchivesPanelTab>> _tab;
    engine::Ref<UINavigation> _topTab;
    engine::Ref<UINavigation> _iconDataView;
    engine::Ref<engine::RectTransform> _iconDataViewParent;
    engine::Ref<engine::Text> _iconDataPageNumber;
    engine::Ref<engine::SceneObject> _iconPrefab;
    engine::Ref<engine::SceneObject> _treasurePrefab;
    engine::Ref<UINavigation> _selectDataView;
    engine::Ref<engine::RectTransform> _selectDataParent;
    engine::Ref<engine::Text> _selectGroupPageNumber;
    engine::Ref<engine::SceneObject> _selectDataItem;
    engine::Ref<UINavigation> _selectDataView_info;
    engine::Ref<engine::RectTransform> _selectDataParent_info;
    engine::Ref<engine::Text> _selectGroupPageNumber_info;
    engine::Ref<engine::SceneObject> _selectDataItem_info;
    engine::Ref<ArchivesPanelInfo> _archivesPanelInfo;
    engine::Ref<ArchivesPanelImage> _archivesPanelImage;
    engine::Ref<ArchivesPanelRole> _archivesPanelRole;
    engine::Ref<ArchivesPanelPhoto> _archivesPanelPhoto;
    engine::Ref<ArchivesGamePanel> _archivesGamePanel;
    engine::Ref<ArchivesPanelInfo> _treasurePanel;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::UiImage> _bg01;

    std::vector<engine::Ref<ArchivesPanelItem>> items;
    int _curTabId = 0;
    int _curSelectItemId = 0;
    // A row takes its own share of its config in Initialize, so a config outlives its removal from
    // here while a row still shows it.
    std::map<int, std::vector<std::shared_ptr<const ArchivesConfig>>> _tabConfig;
};

}  // namespace game
