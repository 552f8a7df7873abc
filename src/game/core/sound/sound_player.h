#pragma once

#include <string_view>

#include "engine/object/component.h"

namespace game {

/// Lets animation events and panels play a sound once, at this object.
class SoundPlayer : public engine::Component {
public:
    static void Describe(engine::Type<SoundPlayer>& type);

    void PlayInstance(std::string_view eventPath);
};

/// The same, for an object on which another component has a `PlayInstance`.
class SoundPlayerCompatible : public engine::Component {
public:
    static void Describe(engine::Type<SoundPlayerCompatible>& type);

    void SoundPlayer_PlayInstance(std::string_view eventPath);
};

}  // namespace game
