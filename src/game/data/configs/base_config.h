#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class ByteReader;
class ConfigInfo;

/// The value of one field of a table's record.
using ConfigValue = std::variant<int, float, bool, std::string, std::vector<int>>;

/// The base of the record classes: one for each table of the designers' data. A class lists its
/// fields once, in `static ConfigInfo Describe()`, for the game's reader and the packer alike.
class BaseConfig {
public:
    /// Reads the id, then the fields.
    void Serialize(ByteReader& stream);

    /// The field of that name; nothing if the class has none.
    std::optional<ConfigValue> FindValue(std::string_view name) const;

    /// Throws if the field is of another type.
    template <class T>
    T FindValue(std::string_view name, T fallback) const {
        std::optional<ConfigValue> value = FindValue(name);
        return value ? std::get<T>(std::move(*value)) : std::move(fallback);
    }

    /// For the log.
    std::string ToString() const;

    int id = 0;

private:
    friend class ConfigInfo;

    const ConfigInfo& Info() const;

    const ConfigInfo* _info = nullptr;
};

}  // namespace game
