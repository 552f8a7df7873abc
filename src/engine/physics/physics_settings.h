#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/types/codecs.h"

namespace engine {

/// What physics starts with. A store without the file gets these defaults.
struct PhysicsSettings {
    static constexpr std::string_view kExtension = ".physics.yaml";
    static constexpr std::string_view kPath = "Settings/Physics";
    static void Describe(Type<PhysicsSettings>& type);

    Vec2 gravity{0.0f, -9.81f};

    /// For a layer, those that it neither collides with nor triggers. It holds both ways.
    std::map<int, std::vector<int>> ignoredLayers;

    std::string FindMistake() const;
};

}  // namespace engine
