/*
 * Turns an error code into one of three reasons and shows it in a toast that hides itself. Tell
 * asks ReasonOf, which compares the code with lists of errno values.
 */
#include "game/ui/toasts/save_failed_tips.h"

#include <cerrno>

#include "engine/object/describe.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

constexpr int kDiskFullText = 1001111;
constexpr int kFolderRefusesText = 1001112;
constexpr int kDiskErrorText = 1001113;

bool IsOneOf(std::error_code error, std::initializer_list<int> numbers) {
    // The default condition translates a system code to the generic category where it can, so that
    // it compares with errno numbers; a code that stays in another category does not match.
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() &&
           std::ranges::find(numbers, condition.value()) != numbers.end();
}

int ReasonOf(std::error_code error) {
    if (IsOneOf(error, {ENOSPC, EDQUOT, EFBIG})) {
        return kDiskFullText;
    }
    if (IsOneOf(error, {EROFS, EACCES, EPERM})) {
        return kFolderRefusesText;
    }
    // Whatever is in neither list ends here, an empty error code included.
    return kDiskErrorText;
}

}  // namespace

void SaveFailedTips::Describe(engine::Type<SaveFailedTips>& type) {
    type.Base<AdditiveUI>().Field("_reason", &SaveFailedTips::_reason);
}

void SaveFailedTips::Tell(std::error_code error) {
    if (const auto toast = GameUI::Show<SaveFailedTips>(); toast && toast->_reason) {
        toast->_reason->SetLangId(ReasonOf(error));
    }
}

void SaveFailedTips::OnShown() {
    AdditiveUI::OnShown();
    Hide();
}

}  // namespace game
