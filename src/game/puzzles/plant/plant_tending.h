#pragma once

#include <vector>

#include "game/core/base_mono.h"

namespace game {

class Plant_PlantingBox;

/// The end of a plant level's tending: once its planting boxes stand sown and watered, it sends
/// its scene event, once a visit. A box that the bag holds no seed for may stay empty, so that
/// seed lost to an earlier visit never leaves the tending without an end; at least one box must
/// be sown.
class PlantTending final : public BaseMono {
public:
    static void Describe(engine::Type<PlantTending>& type);

    /// Whether the boxes stand as the tending asks, with what the bag holds now.
    bool IsTended() const;

private:
    void Update() override;

    std::vector<engine::Ref<Plant_PlantingBox>> _boxes;
    int _eventId = 0;  ///< The scene event sent when the tending is done.
    bool _sent = false;
};

}  // namespace game
