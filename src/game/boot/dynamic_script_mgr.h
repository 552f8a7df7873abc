#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/single_script.h"

namespace game {

/// Marks a class as a manager that is made at start-up, those of a lower order first.
struct RegisterManagerAttribute {
    int Order = 0;
};

/// A class that the framework finds by its marks.
struct DynamicScript {
    std::string_view Name;
    std::optional<RegisterManagerAttribute> Manager;
    std::function<void()> InstanceMethod;  ///< Asks for its `Instance`, if it has one.
};

/// The one list of the marked classes.
class DynamicScriptMgr final : public SingleScript<DynamicScriptMgr> {
public:
    void For(const std::function<void(const DynamicScript&)>& action) const;

    std::vector<DynamicScript> AllType;

private:
    void Awake() override;
};

}  // namespace game
