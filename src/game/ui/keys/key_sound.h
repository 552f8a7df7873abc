#pragma once

#include "engine/object/component.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/keys/key_direction.h"

namespace game {

/// Plays a sound when the panel that it sits in takes a key.
class KeySound final : public engine::Component {
public:
    static void Describe(engine::Type<KeySound>& type);

private:
    void OnEnable() override;
    void OnKey(const KeyEventData& key) const;

    KeyType _key = KeyType::Move;
    std::string _sound;
    Diection _diection = Diection::Left;
};

}  // namespace game
