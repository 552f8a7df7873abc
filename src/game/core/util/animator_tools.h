#pragma once

#include <string_view>
#include <vector>

#include "engine/object/component.h"

namespace game {

/// Lets an animation bring one of some objects to the front.
class AnimatorTools final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorTools>& type);

    /// Takes an index as text, and ignores one that leads to no object.
    void SetTop(std::string_view index);

private:
    std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
};

}  // namespace game
