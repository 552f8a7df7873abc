/*
 * Swaps the font of the text on the same object to suit the current language. Awake finds the
 * text, and while the component is enabled a language change leads to UpdateFont, which looks up a
 * font row and loads its font.
 */
#include "game/ui/localized/lang_text_setting.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"

namespace game {

void DescribeEnum(engine::Enum<LangTextSetting::LangType>& type) {
    type.Sequence({"normal", "chapterLoad", "start", "mission"});
}

void LangTextSetting::Describe(engine::Type<LangTextSetting>& type) {
    type.Field("_type", &LangTextSetting::_type);
}

void LangTextSetting::UpdateFont() {
    constexpr int kIdsPerRole = 100;
    const LangMgr::Language language = LangMgr::CurConfig();
    if (!language || !_text) {
        return;
    }
    // Each role has its own block of 100 row IDs, offset by the language's ID: language 2 with
    // mission, whose value is 3, reads row 302. Language IDs must stay below 100, and reordering
    // LangType would shift the blocks.
    const auto row = ConfigMgr::Instance().GetConfig<LangFontConfig>(
        language->id + static_cast<int>(_type) * kIdsPerRole);
    if (const auto font = row ? engine::Resources().Load<engine::Font>(row->font) : nullptr) {
        _text->SetFont(font);
    }
}

void LangTextSetting::Awake() {
    _text = Owner().GetComponent<engine::Text>();
}

void LangTextSetting::OnEnable() {
    AddGlobalEvent(EventList::OnLanguageChanged, [this] { UpdateFont(); }, true);
}

}  // namespace game
