/*
 * Reads, looks up and prints a record's fields without knowing its class. All three go through the
 * ConfigInfo that NewRecord attached, and visit the member pointers it lists.
 */
#include "game/data/configs/base_config.h"

#include "game/data/configs/config_info.h"
#include "game/data/records/serializable_util.h"

namespace game {
namespace {

template <class T>
std::string Show(const T& value) {
    return fmt::to_string(value);
}

// Chosen over the template for lists, which are shown by type only.
std::string Show(const std::vector<int>& /*items*/) {
    return "int[]";
}

}  // namespace

void BaseConfig::Serialize(ByteReader& stream) {
    // The type of each member pointer selects the matching Read. Values are told apart by position
    // alone, so one wrong field shifts all that follow.
    for (const ConfigField& field : Info().Fields()) {
        std::visit(
            [&]<class T>(T BaseConfig::* member) {
                this->*member = SerializableUtil::Read<T>(stream);
            },
            field.member);
    }
}

std::optional<ConfigValue> BaseConfig::FindValue(std::string_view name) const {
    const ConfigField* field = Info().FindField(name);
    return field ? std::optional(field->ValueIn(*this)) : std::nullopt;
}

std::string BaseConfig::ToString() const {
    std::string text;
    for (const ConfigField& field : Info().Fields()) {
        const auto show = [&](auto member) { return Show(this->*member); };
        // Gives "id:3", then each further field on its own line after one space.
        text += fmt::format("{}{}:{}", text.empty() ? "" : "\n ", field.name,
                            std::visit(show, field.member));
    }
    return text;
}

const ConfigInfo& BaseConfig::Info() const {
    // A record made directly, not by NewRecord, has no description to follow.
    if (!_info) {
        throw std::logic_error("the record does not come from a table");
    }
    return *_info;
}

}  // namespace game
