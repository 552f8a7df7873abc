/*
 * Puts up two panels that need little care from their callers: a place's title, filled from a
 * config row, which closes itself once shown, and a mask that is shown and hidden by type, so no
 * reference to it has to be kept.
 */
#include "game/ui/screens/scene_name.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void SceneName::Describe(engine::Type<SceneName>& type) {
    type.Base<AdditiveUI>().Field("_image", &SceneName::_image).Field("_text", &SceneName::_text);
}

engine::Ref<SceneName> SceneName::Show(int config) {
    const auto row = ConfigMgr::Instance().GetConfig<SceneNameConfig>(config);
    // Without a row no panel is opened, so an unknown id never leaves an empty title on screen.
    const engine::Ref<SceneName> panel = row ? GameUI::Show<SceneName>() : nullptr;
    if (panel) {
        panel->_image->SetSprite(GameUtil::GetSprite(row->image_path));
        panel->_image->SetNativeSize();
        panel->_text->SetText(LangMgr::GetValue(row->title));
        // The picture spells the name in English.
        panel->_text->Owner().SetActive(LangMgr::GetCurrentLanguage() != "en");
    }
    return panel;
}

void SceneName::OnShown() {
    AdditiveUI::OnShown();
    // Closing from here lets the title finish appearing first.
    Close(true);
}

void FilmMaskPanel::ShowMask() {
    GameUI::Show<FilmMaskPanel>();
}

void FilmMaskPanel::HideMask() {
    GameUI::Hide<FilmMaskPanel>();
}

}  // namespace game
