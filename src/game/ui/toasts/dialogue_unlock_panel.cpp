/*
 * Writes a fixed caption and the title of a newly opened topic into one rich-text line, and hides
 * the toast once it has been shown. Initialize looks the row up by its id.
 */
#include "game/ui/toasts/dialogue_unlock_panel.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"

namespace game {

void DialogueUnlockPanel::Describe(engine::Type<DialogueUnlockPanel>& type) {
    type.Base<AdditiveUI>().Field("_content", &DialogueUnlockPanel::_content);
}

void DialogueUnlockPanel::Initialize(int configId) {
    constexpr int kNewTopicText = 1280001;
    if (const auto lock = ConfigMgr::Instance().GetConfig<DialogLockConfig>(configId)) {
        _content->SetText(fmt::format("<color=#89FF89>{}</color> <color=#5fffdf>{}</color> ",
                                      LangMgr::GetValue(kNewTopicText),
                                      LangMgr::GetValue(lock->title)));
    } else {
        // A missing row shows in the toast itself: id 5 reads Error:5.
        _content->SetText(fmt::format("Error:{}", configId));
    }
}

void DialogueUnlockPanel::OnShown() {
    AdditiveUI::OnShown();
    Hide();
}

}  // namespace game
