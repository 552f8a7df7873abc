/*
 * Keeps the list of languages and the current one in a shared `Languages` service and looks up
 * texts by them. GetValue takes the row from the text id and the column from the current
 * language's `lang_name`; the overload with arguments then passes that text through FillIn.
 * Initialize has to run before texts can be found.
 */
#include "game/core/language/lang_mgr.h"

#include <charconv>

#include "game/core/events/event_mgr.h"
#include "game/data/configs/config_mgr.h"

namespace game {
namespace {

struct Languages {
    std::vector<LangMgr::Language> all;
    LangMgr::Language current;
};

Languages& State() {
    return engine::Service<Languages>();
}

LangMgr::Language FindLanguage(const auto& matches) {
    const auto found = std::ranges::find_if(State().all, matches);
    // Null when nothing matches, which ChangeLanguage relies on to ignore an unknown id.
    return found == State().all.end() ? nullptr : *found;
}

/// Takes a placeholder such as "{0}" off the front of the text, if it has an argument.
const std::string* TakeArgument(std::string_view& text, std::span<const std::string> arguments) {
    if (!text.starts_with('{')) {
        return nullptr;
    }
    // For "{1}!" with two arguments this reads 1, leaves "!" in the text and returns the second
    // argument. "{x}", or "{5}" with two arguments, returns null and leaves the text untouched.
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
    const std::string_view rest = text.substr(end - text.data());
    if (error != std::errc() || !rest.starts_with('}') || index >= arguments.size()) {
        return nullptr;
    }
    text = rest.substr(1);
    return &arguments[index];
}

std::string FillIn(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    while (!text.empty()) {
        if (const std::string* argument = TakeArgument(text, arguments)) {
            filled += *argument;
        } else {
            filled += text.front();
            // One brace has been copied, so a doubled one is skipped whole: "{{0}}" comes out as
            // "{0}". Arguments go straight to the result and are not searched for placeholders.
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return filled;
}

}  // namespace

void LangMgr::Initialize() {
    State().all = ConfigMgr::Instance().GetAllConfig<LanguageTitleConfig>();
    // Needs the list filled above, since it looks the id up there.
    ChangeLanguage(kChineseId);
}

void LangMgr::ChangeLanguage(int languageId) {
    if (const Language language = FindConfig(languageId)) {
        // Stored before the event, because listeners such as LangComponent fetch their text again
        // at once.
        State().current = language;
        EventMgr::Send(EventList::OnLanguageChanged);
    }
}

std::string LangMgr::GetValue(int textId) {
    const Language& language = State().current;
    const auto text = language ? ConfigMgr::Instance().GetConfig<LanguageConfig>(textId) : nullptr;
    return text ? text->FindValue(language->lang_name, text->en) : fmt::format("Error:{}", textId);
}

std::string LangMgr::GetValue(int textId, std::span<const std::string> arguments) {
    return FillIn(GetValue(textId), arguments);
}

const std::vector<LangMgr::Language>& LangMgr::AllLanguageConfig() {
    return State().all;
}

LangMgr::Language LangMgr::FindConfig(int languageId) {
    return FindLanguage([&](const Language& language) { return language->id == languageId; });
}

LangMgr::Language LangMgr::FindConfigByName(std::string_view column) {
    return FindLanguage([&](const Language& language) { return language->lang_name == column; });
}

LangMgr::Language LangMgr::CurConfig() {
    return State().current;
}

std::string LangMgr::GetCurrentLanguage() {
    return State().current ? State().current->lang_name : "";
}

std::string LangMgr::GetCurrentLanguageViewName() {
    return State().current ? State().current->view_name : "";
}

}  // namespace game
