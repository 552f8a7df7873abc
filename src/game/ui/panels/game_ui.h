#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/ui/panels/base_ui.h"

namespace engine {
class Canvas;
class SceneObject;
class Template;
}  // namespace engine

namespace game {

/// The panel manager. It makes panels from "UI/<name>", stacks them in layers, keeps one dim mask
/// under the topmost that wants it, and gives the focus to the topmost that can take it, unless a
/// panel that blocks those below lies over that one.
///
/// The forms that take a class use its name, and give null for a panel of another class.
class GameUI {
public:
    using Panel = engine::Ref<BaseUI>;
    using Prefab = std::shared_ptr<const engine::Template>;
    using Preload = std::function<void(BaseUI&)>;

    static constexpr std::string_view DefaultPath = "UI";
    static constexpr int kLayerCount = 100;

    /// Finds or makes the panel and shows it; `preload` runs just before its `OnShow`. A panel that
    /// is shown already, or is animating either way, is returned as it is.
    static Panel Show(std::string_view name, const Preload& preload = {});
    /// A panel made from a template that is handed in is named after the template's instance id.
    static Panel Show(const Prefab& prefab);
    /// Finds or makes it without showing it.
    static Panel OnlyShow(const Prefab& prefab);

    /// Refused while the panel animates.
    static void Hide(std::string_view name);

    /// Both expect that no such panel exists yet.
    static Panel Create(std::string_view name);
    static Panel Create(const Prefab& prefab);

    /// Unless it exists, makes it hidden and exempt from `DestroyAll`.
    static Panel InitUI(std::string_view name);
    static void DontDestroy(Panel panel);

    /// Only the form by name sends `OnUIHide`.
    static void Destroy(std::string_view name);
    static void Destroy(Panel panel);
    static void DestroyAll();

    /// From the start of its show until the start of its hide.
    static bool IsShown(std::string_view name);
    static Panel FindUI(std::string_view name);
    static int GetHashCode(std::string_view name);
    static Panel GetUI(int key);

    static bool HasPopUI();
    /// Whether a shown panel that blocks those below it lies over this one. A panel that is not
    /// shown is not covered.
    static bool IsCovered(const BaseUI& panel);
    /// Of the panel that the object belongs to, if any.
    static bool IsCovered(const engine::SceneObject& object);
    static bool HasLittleGame();
    /// Closes the topmost pop-up, if that allows it.
    static void AutoClosePopUI(bool useAnimation);

    /// For a panel whose `Layer` has changed.
    static void RefreshLayer(BaseUI& panel);

    /// Logs the shown panels, topmost first.
    static void ShowUIList();
    /// The shown panels, topmost first.
    static std::vector<Panel> ShownPanels();

    /// For an overlay that is no panel: while one or more cover them, every panel's key hints go.
    static void CoverHints(bool covering);
    /// For a panel that is no pop-up: while it covers them, the key hints of every panel below it
    /// go, though not its own.
    static void CoverHints(bool covering, BaseUI& by);
    /// Whether the panel is shown with its key hints gone, under an overlay or an upper panel.
    static bool AreHintsCovered(const BaseUI& panel);
    /// For a card across the foot of the screen, such as a caption: while one or more lie there,
    /// the hints that keep to the foot (`CoveredHints` with `_atFoot`) go.
    static void CoverFootHints(bool covering);
    static bool AreFootHintsCovered();

    /// Both clamp the layer. `CreateLayer` gives the canvas that is there already, if any.
    static engine::Ref<engine::Canvas> FindLayer(int layer);
    static engine::Canvas& CreateLayer(int layer);

    template <std::derived_from<BaseUI> T>
    static engine::Ref<T> Show() {
        return Show(NameOf(typeid(T))).template As<T>();
    }
    template <std::derived_from<BaseUI> T>
    static void Hide() {
        Hide(NameOf(typeid(T)));
    }
    template <std::derived_from<BaseUI> T>
    static engine::Ref<T> Create() {
        return Create(NameOf(typeid(T))).template As<T>();
    }
    template <std::derived_from<BaseUI> T>
    static engine::Ref<T> InitUI() {
        return InitUI(NameOf(typeid(T))).template As<T>();
    }
    template <std::derived_from<BaseUI> T>
    static void Destroy() {
        Destroy(NameOf(typeid(T)));
    }
    template <std::derived_from<BaseUI> T>
    static bool IsShown() {
        return IsShown(NameOf(typeid(T)));
    }
    template <std::derived_from<BaseUI> T>
    static engine::Ref<T> FindUI() {
        return FindUI(NameOf(typeid(T))).template As<T>();
    }

private:
    static std::string_view NameOf(const std::type_info& panelClass);
    static Panel Adopt(engine::Ref<engine::SceneObject> object, std::string name, Prefab prefab);
    static Panel Present(Panel panel, const Preload& preload);
    static void SortUI();
    static void UpdateMaskAndFocus();
    static void OnMaskClick();
};

}  // namespace game
