#pragma once

#include <string>

#include "engine/object/call_list.h"
#include "game/ui/panels/focus_ui.h"

namespace engine {
class Text;
}

namespace game {

class LangTextMesh;
class NavigationButton;

/// Takes the focus and holds the UI key mode while it is up, so that keys and pads can answer it.
/// It stands above the menus and whatever the play shows, for it stops them.
class NoticePanel : public FocusUI {
public:
    int Layer() const override { return 25; }

protected:
    void OnEnable() override;
    void OnShow() override;
    void OnDisable() override;
};

/// The consent notice of the first start.
class FCMPanelControl_YS final : public NoticePanel {
public:
    static constexpr std::string_view kName = "FCM/FCM_YS";
    static void Describe(engine::Type<FCMPanelControl_YS>& type);

private:
    void OnCreate() override;
    void Agree();

    engine::Ref<NavigationButton> _button;   ///< Agrees.
    engine::Ref<NavigationButton> _button2;  ///< Refuses, and so quits.
    engine::Ref<NavigationButton> _button3;  ///< Opens the privacy policy.
    std::string _policyAddress;
    engine::Ref<LangTextMesh> _noBrowser;  ///< Says where the page is, when it cannot be shown.
};

/// A mobile store has stopped the play: quit, or switch to another account.
class FCMPanelControl_4 final : public NoticePanel {
public:
    static constexpr std::string_view kName = "FCM/FCM_4";
    static void Describe(engine::Type<FCMPanelControl_4>& type);

private:
    void OnCreate() override;
    void SwitchAccount();

    engine::Ref<NavigationButton> _button;   ///< Quits.
    engine::Ref<NavigationButton> _button2;  ///< Switches.
};

/// The PC store's message about time spent playing.
class FCMPanelControl final : public NoticePanel {
public:
    static constexpr std::string_view kName = "FCM_02";
    static void Describe(engine::Type<FCMPanelControl>& type);

    /// With `quit`, its button saves and ends the game.
    void SetText(std::string title, std::string content, bool quit);

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Text> _title;
    engine::Ref<NavigationButton> _button;
    engine::CallList _onDismiss;  ///< What the button does when the game may go on.
    bool IsQuit = false;
};

}  // namespace game
