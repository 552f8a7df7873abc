/*
 * Shows an item's icon, title and text on a card and calls back when the card goes.
 * `_hideCallback` holds the one waiting caller: `ShowItem` swaps in the new one and answers the
 * old, and `OnHidden` answers whichever is left. The mask, the close button and two keys all close
 * the card through `Hide`.
 */
#include "game/ui/items/item_tips_panel.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void ItemTipsPanel::Describe(engine::Type<ItemTipsPanel>& type) {
    type.Base<PopUI>()
        .Field("_icon", &ItemTipsPanel::_icon)
        .Field("_title", &ItemTipsPanel::_title)
        .Field("_content", &ItemTipsPanel::_content)
        .Field("_mask", &ItemTipsPanel::_mask)
        .Field("_closeBtn", &ItemTipsPanel::_closeBtn);
}

void ItemTipsPanel::ShowItem(int itemId, std::function<void()> hideCallback) {
    const engine::Ref<ItemTipsPanel> card = GameUI::Show<ItemTipsPanel>();
    // Whoever waits for the card that this one replaces must not wait for ever.
    const auto replaced = std::exchange(card->_hideCallback, std::move(hideCallback));
    card->Fill(itemId);
    if (replaced) {
        // Called last because it may show a card of its own. That card's content and callback then
        // stay, where a later `Fill` would overwrite its content with this item.
        replaced();
    }
}

void ItemTipsPanel::OnCreate() {
    PopUI::OnCreate();
    // The template must have both buttons, as neither is tested before use.
    for (const engine::Ref<engine::Button>& button : {_mask, _closeBtn}) {
        button->clicked.Connect(*this, [this] { Hide(); });
    }
}

void ItemTipsPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::Trigger) || key.IsDown(KeyType::CloseLittleGame)) {
            Hide();
        }
    });
}

void ItemTipsPanel::OnHidden() {
    PopUI::OnHidden();
    // Emptied before the call, so that a callback which shows the next card can store a new one
    // here without losing it.
    if (const auto callback = std::exchange(_hideCallback, nullptr)) {
        callback();
    }
}

void ItemTipsPanel::Fill(int itemId) {
    if (const auto item = ConfigMgr::Instance().GetConfig<ItemConfig>(itemId)) {
        _icon->SetSprite(GameUtil::GetSprite(item->icon));
        _title->SetText(LangMgr::GetValue(item->title));
        _content->SetText(LangMgr::GetValue(item->content));
    }
}

}  // namespace game
