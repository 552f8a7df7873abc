#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/configs/base_config.h"

namespace game {

/// The one description of a record class.
template <class T>
const ConfigInfo& InfoOf();

/// What a field's values lead to, which is checked when packing. 0 and "" stand for nothing.
struct ConfigLink {
    /// For ids: the table that must have such a row.
    const ConfigInfo& (*table)() = nullptr;
    /// For paths, and for ids of texts that are paths: that of the resource.
    std::string_view extension;
    /// Put before the path by the code that loads it, as "UI/" is before a panel's name.
    std::string_view folder;
    /// For names of sound events, which the banks define.
    bool isSoundEvent = false;
};

struct ConfigField {
    template <class Value>
    using Member = Value BaseConfig::*;

    ConfigValue ValueIn(const BaseConfig& record) const;

    std::string_view name;
    std::variant<Member<int>, Member<float>, Member<bool>, Member<std::string>,
                 Member<std::vector<int>>>
        member;
    ConfigLink link;
};

/// A record class: its name, and its fields in the order in which a table stores them.
class ConfigInfo {
public:
    static constexpr std::string_view kFolder = "Configs/";

    /// Begins with the field "id". Names must be literals.
    template <class T>
    static ConfigInfo Of(std::string_view name) {
        return ConfigInfo(name,
                          []() -> std::shared_ptr<BaseConfig> { return std::make_shared<T>(); });
    }

    template <class T, class Value>
    ConfigInfo& Field(std::string_view name, Value T::* member, ConfigLink link = {}) {
        return Add({name, static_cast<ConfigField::Member<Value>>(member), link});
    }

    std::string_view Name() const { return _name; }
    /// Of the table, in the resource store.
    std::string Path() const;

    const std::vector<ConfigField>& Fields() const { return _fields; }
    const ConfigField* FindField(std::string_view name) const;

    std::shared_ptr<BaseConfig> NewRecord() const;

private:
    using Factory = std::shared_ptr<BaseConfig> (*)();

    ConfigInfo(std::string_view name, Factory factory);
    ConfigInfo& Add(const ConfigField& field);

    std::string_view _name;
    Factory _factory;
    std::vector<ConfigField> _fields;
};

template <class T>
const ConfigInfo& InfoOf() {
    static const ConfigInfo info = T::Describe();
    return info;
}

/// Every table of the game.
std::vector<const ConfigInfo*> AllConfigInfos();

}  // namespace game
