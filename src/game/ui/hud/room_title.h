#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// The room's name over the quest list: it shows as the player comes into a room, then fades
/// away after a few seconds, so that it stands over the role and the scenery no longer than it is
/// news. A new name, another room's or the same one in another language, shows it again.
class RoomTitle final : public engine::Component {
public:
    static void Describe(engine::Type<RoomTitle>& type);

private:
    void Awake() override;
    void LateUpdate() override;
    void SetAlpha(float alpha);

    std::vector<engine::Ref<engine::SceneObject>> _together;  ///< Fade with it, its rule below.
    float _seconds = 5.0f;                                    ///< How long a new name stays.
    float _fadeSeconds = 0.8f;                                ///< How long it takes to fade away.

    engine::Ref<engine::Text> _text;
    std::vector<engine::Ref<engine::CanvasGroup>> _groups;  ///< Its own and those of `_together`.
    std::string _shownName;
    float _age = 0.0f;  ///< Seconds since the name shown came.
};

}  // namespace game
