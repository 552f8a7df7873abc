#include "playtest/panels.h"

#include "engine/object/scene.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/focus_ui.h"
#include "game/ui/panels/game_ui.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

Ref<SceneObject> FindBelow(const SceneObject& root, std::string_view path, Inactive inactive) {
    const auto fits = [&](Ref<SceneObject> match) {
        return match && (inactive == Inactive::Include || match->IsActiveInHierarchy());
    };
    Ref<SceneObject> found;
    const bool exists =
        root.Search(inactive, [&](SceneObject& object) { return fits(found = object.Find(path)); });
    return exists ? found : nullptr;
}

std::string ShortestPath(const BaseUI& panel, SceneObject& object) {
    std::string tail;
    for (Ref<SceneObject> it = object; it != Ref(panel.Owner()); it = it->Parent()) {
        tail.insert(0, it->Name()).insert(0, 1, '/');
        if (FindInPanel(panel.UIName() + tail) == Ref(object)) {
            break;
        }
    }
    return panel.UIName() + tail;
}

/// A focus panel while it has the focus; another, such as the developer panel, while it holds the
/// keys for itself.
bool HasTheKeys(const BaseUI& panel) {
    if (const auto* focus = dynamic_cast<const FocusUI*>(&panel)) {
        return focus->Focus();
    }
    return panel.BlocksBelow() && panel.TakesKeys();
}

}  // namespace

namespace {

/// By the name that the panel manager knows it by or, for one that a level put out without a name
/// of its own, by its class.
Ref<BaseUI> FindPanel(std::string_view name) {
    if (const Ref<BaseUI> panel = GameUI::FindUI(name)) {
        return panel;
    }
    for (const Ref<BaseUI>& panel : FindComponents<BaseUI>(Inactive::Include)) {
        if (panel->GetType().Name() == name) {
            return panel;
        }
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> FindInPanel(std::string_view path) {
    // A panel's name may hold slashes of its own.
    for (std::size_t end = path.size(); end != 0 && end != path.npos;
         end = path.rfind('/', end - 1)) {
        if (const Ref<BaseUI> panel = FindPanel(path.substr(0, end))) {
            const std::string_view rest = path.substr(std::min(end + 1, path.size()));
            const Ref<SceneObject> active = FindBelow(panel->Owner(), rest, Inactive::Skip);
            return active ? active : FindBelow(panel->Owner(), rest, Inactive::Include);
        }
    }
    return nullptr;
}

std::string FocusedPath() {
    std::string path;
    // Of nested navigations the innermost counts, and its items come last.
    for (const Ref<UINavigationItem>& item : FindComponents<UINavigationItem>()) {
        const Ref<BaseUI> panel = item->Owner().GetComponentInParent<BaseUI>();
        if (item->IsFocused() && panel && HasTheKeys(*panel)) {
            path = ShortestPath(*panel, item->Owner());
        }
    }
    return path;
}

}  // namespace playtest
