/*
 * Supplies the settings that actions share and the names the log prints for them.
 */
#include "game/scene/actions/base_action.h"

#include "engine/object/describe.h"
#include "engine/text/utf8.h"

namespace game {

void BaseAction::Describe(engine::Type<BaseAction>& type) {
    type.Field("_wait", &BaseAction::_wait)
        .Field("_enabled", &BaseAction::_enabled)
        .Check(&BaseAction::CheckSettings);
}

std::string BaseAction::ToString() const {
    return ActionName().empty() ? ClassName() : std::string(ActionName());
}

std::string BaseAction::GetShortString() const {
    constexpr int kLongest = 40;

    const std::string text = ToString();
    // Counts characters, not bytes: 40 stay whole, while 41 become the first 40 plus three dots.
    return engine::utf8::Length(text) > kLongest
               ? fmt::format("{}...", engine::utf8::Substring(text, 0, kLongest))
               : text;
}

std::string BaseAction::ClassName() const {
    const std::string name = engine::ReadableName(typeid(*this));
    // Keeps what follows the last colon, so "game::Foo" gives "Foo". With no colon, npos + 1 wraps
    // to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace game
