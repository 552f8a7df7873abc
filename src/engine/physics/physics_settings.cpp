/*
 * Describes the stored physics settings and checks them, giving the first mistake as text, or an
 * empty string for none.
 */
#include "engine/physics/physics_settings.h"

#include "engine/object/describe.h"
#include "engine/physics/world/sanity.h"

namespace engine {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity)
        .Field("ignoredLayers", &PhysicsSettings::ignoredLayers)
        .Check(&PhysicsSettings::FindMistake);
}

std::string PhysicsSettings::FindMistake() const {
    const auto isLayer = [](int layer) { return layer >= 0 && layer < kLayerCount; };
    for (const auto& [layer, others] : ignoredLayers) {
        // Both the key and its list are checked, because ContactRules indexes an array by these
        // numbers and shifts by them.
        if (!isLayer(layer) || !std::ranges::all_of(others, isLayer)) {
            return fmt::format("the entry for layer {} names a layer outside 0..31", layer);
        }
    }
    return IsSane(gravity) ? "" : "gravity is too strong";
}

}  // namespace engine
