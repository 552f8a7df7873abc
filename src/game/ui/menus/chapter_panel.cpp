/*
 * Runs the chapter selection: tabs on one side, a menu of chapters for each tab on the other.
 * OnCreate wires the tabs, fills the menus once from the chapter records and selects the first
 * tab; after that ShowMenu swaps the visible menu, and OnKey steers the tabs and the menu that is
 * shown. Tabs, menus and record groups are matched by position alone, so their order in the scene
 * and in the table must agree.
 */
#include "game/ui/menus/chapter_panel.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "game/core/input/key_event_data.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

using Group = std::vector<std::shared_ptr<const ChapterSeletionConfig>>;

std::map<int, Group> GroupEntries() {
    std::map<int, Group> groups;
    for (const auto& record : ConfigMgr::Instance().GetAllConfig<ChapterSeletionConfig>()) {
        // Records keep the table's order within their group, and FillEntries relies on it to pair
        // them with the menu's children.
        groups[record->group].push_back(record);
    }
    return groups;
}

void SetChildShown(engine::SceneObject& menu, std::string_view name, bool shown) {
    // A menu may lack the child; then nothing happens.
    if (const auto child = menu.Find(name)) {
        child->SetActive(shown);
    }
}

/// Shows the entries of the group that are unlocked, and says whether it showed any.
bool FillEntries(engine::SceneObject& menu, const Group* group, const engine::Object& owner) {
    const engine::Ref<engine::SceneObject> image = menu.Find("Image");
    if (!image) {
        return false;
    }
    bool anyShown = false;
    const auto entries = image->Children();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // The k-th child takes the k-th record. With three children and two records the third
        // child gets none and is hidden, as all are without a group; records beyond the last child
        // are not shown.
        const auto record = group && k < group->size() ? (*group)[k] : nullptr;
        const bool shown = record && GameManager::Instance().IsUnlockChapter(record->id);
        entries[k]->SetActive(shown);
        if (!shown) {
            continue;
        }
        anyShown = true;
        if (const auto button = entries[k]->GetComponent<NavigationButton>()) {
            // The unlock check goes by the record's id, but the world starts by its capter_id. The
            // number is copied into the handler, which outlives the groups that FillMenus builds.
            button->OnClickEvt.Connect(owner, [chapter = record->capter_id] {
                GameManager::Instance().StartWorld(chapter, false);
            });
        }
    }
    return anyShown;
}

}  // namespace

void ChapterPanel::Describe(engine::Type<ChapterPanel>& type) {
    type.Base<PopUI>()
        .Field("_tabMenu", &ChapterPanel::_tabMenu)
        .Field("_itemMenu", &ChapterPanel::_itemMenu)
        .Field("_closeBtn", &ChapterPanel::_closeBtn)
        .Field("_Test", &ChapterPanel::_Test);
}

void ChapterPanel::OnCreate() {
    PopUI::OnCreate();
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Hide(); });
    }
    // The tabs are connected before the first one is selected, so that a click raised by the
    // selection finds ShowMenu listening.
    ConnectTabs();
    FillMenus();
    _tabMenu->SelectFirst();
}

void ChapterPanel::ConnectTabs() {
    const auto tabs = _tabMenu->Owner().GetComponentsInChildren<NavigationButton>();
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->OnClickEvt.Connect(*this, [this, i] { ShowMenu(i); });
    }
}

void ChapterPanel::FillMenus() {
    const std::map<int, Group> groups = GroupEntries();
    for (int i = 0; i < std::ssize(_itemMenu); ++i) {
        if (!_itemMenu[i]) {
            continue;
        }
        engine::SceneObject& menu = _itemMenu[i]->Owner();
        // Groups count from 1 and menus from 0: the first menu shows group 1.
        const auto group = groups.find(i + 1);
        const bool anyShown =
            FillEntries(menu, group == groups.end() ? nullptr : &group->second, *this);
        // Normally a menu shows "Name" if it has an unlocked entry and "Unlock" if it has none.
        // Under _Test the first menu's two labels stay as they are, and the later menus show
        // "Unlock" whatever their entries say.
        if (!_Test) {
            SetChildShown(menu, "Unlock", !anyShown);
            SetChildShown(menu, "Name", anyShown);
        } else if (i > 0) {
            SetChildShown(menu, "Unlock", true);
            SetChildShown(menu, "Name", false);
        }
    }
}

void ChapterPanel::ShowMenu(int index) {
    // ShownMenu goes by _itemIndex, so the old menu must be hidden before the index changes.
    // Choosing the same tab again hides and reopens its menu, which replays the animation.
    if (const auto shown = ShownMenu()) {
        shown->Owner().SetActive(false);
    }
    _itemIndex = index;
    if (const auto menu = ShownMenu()) {
        menu->Owner().SetActive(true);
        if (const auto animator = menu->Owner().GetComponent<engine::Animator>()) {
            animator->Play("open");
        }
        // The first chapter of the tab is ready for the select key, as its hint promises.
        menu->FocusFirst();
    }
}

engine::Ref<UINavigation> ChapterPanel::ShownMenu() const {
    // An index outside the list means no menu. ssize keeps the comparison signed, so a negative
    // index is not turned into a huge one.
    return _itemIndex >= 0 && _itemIndex < std::ssize(_itemMenu) ? _itemMenu[_itemIndex] : nullptr;
}

void ChapterPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) { OnKey(key); });
}

void ChapterPanel::OnKey(const KeyEventData& key) {
    const engine::Ref<UINavigation> menu = ShownMenu();
    // Press counts beside Down, so a held direction goes on moving the focus.
    if (key.KeyId == KeyType::Move &&
        (key.KeyState == KeyState::Down || key.KeyState == KeyState::Press)) {
        if (menu) {
            menu->UseDirectionFocus(key.Value2);
        }
    } else if (key.IsDown(KeyType::Trigger)) {
        if (menu) {
            menu->SelectFocus(false);
        }
    } else if (key.IsDown(KeyType::ArchiveTabMove)) {
        // The key's single value becomes a horizontal direction. If that selects nothing, the
        // first tab is chosen, whichever way the key pointed.
        if (!_tabMenu->UseDirectionSelect({key.Value, 0.0f})) {
            _tabMenu->SelectFirst();
        }
    } else if (key.IsDown(KeyType::CloseExitMenu)) {
        Close(true);
    }
}

void ChapterSeletionItem::Describe(engine::Type<ChapterSeletionItem>& type) {
    type.Field("_chapterSelection", &ChapterSeletionItem::_chapterSelection)
        .Method("DoSelect", &ChapterSeletionItem::DoSelect);
}

void ChapterSeletionItem::DoSelect() {
    // The chapter comes from this component's own field, not from the records that fill the panel.
    GameManager::Instance().StartWorld(_chapterSelection, false);
}

}  // namespace game
